#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The direct texts of a department (TXTDIR): rows 0 to 99 of ten cells, row 0 the column titles.
// The department and the row are parsed as numbers before any statement runs: a blank or
// non-number raises error 13 and writes nothing.
namespace talvero::masters::tracetables {

inline constexpr int kDirectTextColumns = 10;

// The ten texts of a row, whatever its FLAG; a missing cell or a Null text gives nullopt.
std::vector<std::optional<QString>> DirectTextRow(const QString& department, const QString& row);
// Replaces the row's cells by ten cells with FLAG 1, in one transaction (an empty text is stored
// empty, every text cut to 20 characters).
void SaveDirectTextRow(const QString& department, const QString& row, const QStringList& texts);
// Marks the row's cells deleted (FLAG 2).
void MarkDirectTextRowDeleted(const QString& department, const QString& row);
// The row number of the line at `position` (1 for the first) of the list of a column's texts
// (rows above 0 not deleted, by row number); 0 when there is none.
int DirectTextRowAt(const QString& department, int column, int position);

// "&Trasmetti": the department's direct texts (270) in one batch; false when the builder failed,
// after its own box (no transfer then runs).
bool SendDirectTexts(const QString& department);

}  // namespace talvero::masters::tracetables
