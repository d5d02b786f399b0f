#pragma once
#include <QString>
#include <cstdint>
#include <vector>

namespace talvero::sendreceive {

// One line of the article send window: a department that has articles, with the largest count of
// changed (FLAG 1) and of deleted (FLAG 2) rows over PLU, INGREDIENTI, ETIPLU and SHCODE.
struct SendPluDepartment {
    int32_t code = 0;
    QString text;  // "0012 - MACELLERIA"
    int32_t changed = 0;
    int32_t deleted = 0;
};
// ShowData's rows: the departments of PLU, within the user's departments when the user has any,
// in the order the query gives them. An error reaches the caller with the lines read so far kept.
void LoadSendPluDepartments(std::vector<SendPluDepartment>& lines);
// The department code of a line text: its first four characters as a number.
int32_t LineDepartment(const QString& text);

// SetFilterCondition: FlagFilter from the window's state (the changed rows, db::FlagChanged, with only changed rows,
// empty otherwise), narrowed to the ticked departments; true when a department is ticked. A user
// with departments of their own is always narrowed, also with every line ticked, so no article of
// a department the user may not see goes out.
struct TickedDepartment {
    int32_t code;
    bool ticked;
};
bool SetFilterCondition(const std::vector<TickedDepartment>& lines, bool onlyChanged);

// The flag reset of the changed rows of these departments (not the deletions), listed as
// " 1, 3"; a failing table is passed over.
QString FlagResetList(const std::vector<int32_t>& codes);
void ResetChangedFlags(const std::vector<int32_t>& codes);

}  // namespace talvero::sendreceive
