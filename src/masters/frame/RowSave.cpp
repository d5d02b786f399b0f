/*
 * Saves or deletes a row through statements the caller composes on demand, and turns a database
 * error into a message box and a result. SaveRow asks for the row first; the answer picks the
 * statement, the error box and the result.
 */
#include "masters/frame/RowSave.h"

#include "common/ErrorBox.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"

#include <optional>

namespace talvero::masters {

RowSaved SaveRow(const RowSave& save)
{
    bool exists = false;
    try {
        exists = !db::Select(save.query()).eof();
    } catch (const basic::BasicError& e) {
        if (save.queryFailed)
            save.queryFailed(e);
        else
            common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("Command2_Click"), e);
        return RowSaved::NotAsked;
    }
    const auto failed = [&](const basic::BasicError& e) {
        if (save.writeFailed)
            save.writeFailed(exists, e);
        else
            common::Show(common::ErrorBoxForm::ProcedureError(), exists ? QStringLiteral("ModifyData") : QStringLiteral("SaveData"), e);
        return RowSaved::Failed;
    };
    QString statement;
    try {
        // Composed before the transaction opens, so a bad value ends the save before any of the
        // further writes has run.
        statement = save.statement(exists);
    } catch (const basic::BasicError& e) {  // a value that is no number: nothing is written
        return failed(e);
    }
    std::optional<db::Transaction> together;
    if (save.before) {
        together.emplace();
        save.before(exists);
    }
    if (!statement.isEmpty()) {
        try {
            db::Execute(statement);
        } catch (const basic::BasicError& e) {
            // Returns without the commit below, so the further writes are not committed either.
            return failed(e);
        }
    }
    if (together)
        together->commit();
    return exists ? RowSaved::Updated : RowSaved::Inserted;
}

bool DeleteRows(const std::function<QString()>& statement)
{
    try {
        // Composing happens inside the try as well: a key that is no number gets the same box.
        db::Execute(statement());
        return true;
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("DeleteData"), e);
        return false;
    }
}

}  // namespace talvero::masters
