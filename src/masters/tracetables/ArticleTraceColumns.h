#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The traceability columns of an article (PLUTRC): for each of the ten columns the row number
// (RIGA) chosen for it, two digits each in TRCDIR. The department and the article are parsed as
// numbers before any statement runs: a blank or non-number raises error 13 and writes nothing.
namespace talvero::masters::tracetables {

inline constexpr int kTraceColumns = 10;

// "" gives "00", "5" gives "05"; longer entries stay as they are.
QString TwoDigitEntry(const QString& entry);
// The ten entries of a TRCDIR as stored (a shorter text gives shorter or empty entries).
QStringList EntriesOf(const QString& trcdir);

// TRCDIR of the article's row not marked deleted; nullopt when it has none.
std::optional<QString> LoadTrcDir(const QString& department, const QString& article);
// Replaces every row of the article by one with FLAG 1 in one transaction; returns the ten
// entries as stored (two digits each). An entry of more than two characters fails (error 13).
QStringList SaveTrcDir(const QString& department, const QString& article, const QStringList& entries);
// Marks every row of the article deleted (FLAG 2).
void MarkTrcDirDeleted(const QString& department, const QString& article);

}  // namespace talvero::masters::tracetables
