#pragma once
#include "importer/shell/RecordReader.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace talvero::importer {

// What one MANBIL record gives its article and the rows after it, worked out before any row is
// written.
struct ManBilValues {
    int16_t department = 0;  // D
    int32_t plu = 0;  // P
    int16_t rd = 0, ri = 0;  // description and ingredient lines of D
    QString labelN, useOff, selOff;  // trimmed
    QString description, ingredients;  // the text lines joined by "|"
};

// One MANBIL article record: deletes the article (FLAG 2 on its PLU, ETIPLU, SHCODE and
// INGREDIENTI rows) or writes its article row, then its label, ingredient and short-code rows.
// Empty when imported; "REP 0 SKIPPED", "PLU 0 SKIPPED" or "ERROR: " and the error's description.
QString InsManBil(const ImportRecord& record);

// The description merge: a switched-on line replaces the old line at its place, a switched-off
// line keeps it, old lines beyond rd are dropped; at most 100 characters.
QString MergeDescription(const QString& description, const QString& old, int16_t rd);

// One record of a MANBIL file as the dispatcher hands it: a flag record, a blank record, an article.
RecordResult ImportManBilRecord(const ImportRecord& record);
// Installs the MANBIL reader (kind 6) in the dispatcher.
void InstallManBilReader();

}  // namespace talvero::importer
