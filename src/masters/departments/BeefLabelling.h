#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The beef labelling data of a department: one row of ETINOR (whole cuts) or ETIMAC (minced
// beef) per department, found by CODREP. Nothing sends or prints them.
namespace talvero::masters::departments {

struct BeefLabelColumn {
    QString name;
    int width;  // the column's TEXT width
};

// A table of the beef labelling data: its name and its text columns after CODREP, IDENTIF first.
struct BeefLabelTable {
    QString name;
    std::vector<BeefLabelColumn> columns;
};

const BeefLabelTable& EtinorTable();
const BeefLabelTable& EtimacTable();

// The department code of the department window's field: a whole number from 1 to 9999, else
// nullopt (no statement runs for it).
std::optional<int> BeefLabelDepartment(const QString& text);

// The stored values of the department's row after IDENTIF, in column order (a Null reads as an
// empty text); nullopt when the department has no row. A code that is no department code reads
// nothing. A database error reaches the caller.
std::optional<QStringList> LoadBeefLabel(const BeefLabelTable& table, const QString& department);

// Writes the department's row with one value per column, IDENTIF first (cut to its column's
// width, as the department description it copies): an update when the department has a row, an
// insert otherwise. False, with nothing changed, for a code that is no department code, a wrong
// number of values or a failing statement.
bool SaveBeefLabel(const BeefLabelTable& table, const QString& department, const QStringList& values);

}  // namespace talvero::masters::departments
