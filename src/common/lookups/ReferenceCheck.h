#pragma once
#include "db/Recordset.h"
#include "state/ReferenceState.h"

#include <QList>
#include <QString>
#include <array>

// The check a master window runs before it deletes a code: which other tables listed in
// TABELLEDB still hold the code.
namespace talvero::lookups {

// The field names (prefixes of column names), their values and how many names make one group.
struct ReferenceFields {
    std::array<QString, 4> names;
    std::array<QString, 4> values;
    int groupSize = 0;
};

// The WHERE clause for one table: columns whose names begin with a field name give one condition
// each, in column order; AND joins the conditions of a group, OR joins complete groups, and what
// follows the last complete group is left out. Once a group is incomplete no later group of the
// table completes. Empty when no group completes. A value for a number column that is no number
// raises error 13.
QString ReferenceCondition(const QList<db::FieldInfo>& columns, const ReferenceFields& fields);

// arguments: 0-3 field names, 4-7 their values, 8 the caller's own table (never scanned),
// 9 unused (ElencoTabelle), 10 the group size as text ("" for 0), 11 unused.
// True when a table holds the code, or when the check failed (after an error box), so that a
// failed check never lets a caller delete without asking.
bool FindField(const std::array<QString, 12>& arguments);

// Before a master window deletes a code: true when no other table holds it, otherwise the
// question made of the tables found, " Elenco tabelle contenenti il codice " + what + ".", CR and
// " Si desidera cancellarlo ugualmente ?", true for Yes.
bool ConfirmDeleteOfCode(const ReferenceFields& fields, const QString& ownTable, const QString& what);

}  // namespace talvero::lookups
