#pragma once
#include <QString>
#include <functional>

namespace talvero::basic {
class BasicError;
}

namespace talvero::masters {

enum class RowSaved {
    NotAsked,  // the query for the row failed: nothing was written
    Failed,  // the row's statement failed or could not be composed: nothing was written
    Inserted,
    Updated,
};

// One save of a row by a query for it: the table at this moment decides between insert and
// update, not the window's caption.
struct RowSave {
    std::function<QString()> query;  // the SELECT of the row; a row found is updated
    // The statement for a row that exists or not; an empty text writes nothing.
    std::function<QString(bool exists)> statement;
    // The box of a failing query; by default the button handler's ("Command2_Click").
    std::function<void(const basic::BasicError&)> queryFailed = {};
    // The box of a failing statement; by default the procedure box of SaveData or ModifyData.
    std::function<void(bool exists, const basic::BasicError&)> writeFailed = {};
    // Further writes, run before the row's statement in one transaction with it.
    std::function<void(bool exists)> before = {};
};
RowSaved SaveRow(const RowSave& save);
inline bool Written(RowSaved saved) { return saved == RowSaved::Inserted || saved == RowSaved::Updated; }

// Composes and runs a delete of rows; false after the procedure box of DeleteData.
bool DeleteRows(const std::function<QString()>& statement);

}  // namespace talvero::masters
