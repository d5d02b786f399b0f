#pragma once
#include <QString>
#include <cstdint>

namespace talvero::departments {

// Copies a department with the rows of its dependent tables to the new code (the new code's own
// rows there are replaced) in one transaction: a failure anywhere leaves the database as it was.
// The new REPARTI row has FLAG 0; copied rows keep the source's FLAG. Refused (false, nothing
// changed): a code of 0 or less, equal codes, a source without a department, a code outside the
// user's departments. Shows no message.
bool CopiaReparti(int16_t source, int16_t target, const QString& description);
// The window's fields: an empty code, or one that is no whole number from 1 to 9999, is refused
// before anything changes.
bool CopyDepartment(const QString& sourceText, const QString& targetText, const QString& description);

// The tables copied after REPARTI, in order, with their department column.
struct CopiedTable {
    const char* table;
    const char* column;
};
extern const CopiedTable CopiedTables[13];

}  // namespace talvero::departments
