#pragma once
#include "commands/CommandBuilder.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace talvero::commands {

// Whether column n (1 to 30) of a NORM or MACI text is in use: its pair of characters, read as a
// number, is above 0 ("AA" and any other pair that is no number count as in use, "00" and an
// empty pair do not).
bool ColumnInUse(const basic::Variant& pairs, int n);

// What the lot commands derive from one RTRC row.
struct LotValues {
    std::array<bool, 31> packed{};  // [1..30]
    std::array<bool, 31> minced{};
    int lastUsed = 1;  // the highest column in use of either kind
    QStringList texts;  // [0..29]: column texts 1 to 30, "@R" replaced, blanked by the lot's kind
    int16_t focus = 1;  // the XML focus field
    QString lotNumber;  // RIGA in the short-code digits of MaxShortcode
};
// The flags are read only for a lot row in P.Q.C. mode; otherwise every column is in use.
LotValues DeriveLot(const Row& row);
// The lot row's FLAG as every builder reads it (Null: changed, 1).
double LotFlag(const Row& row);

// The 7-character weight limit: zeros without a limit (or LimitePeso 0), "0000001" for a lot at
// STATUS 4 or more, else LIMIT1. The zeroLot flag gives zeros for row 0 too.
QString WeightLimitField(const Row& row, bool zeroForRowZero);
// "02" when the weight limit field is above 0, else "00".
QString WeightLimitFlag(const QString& field);

// The row with the values given put over its columns (the lot's derived fields).
Row Overlay(const Row& row, const QHash<QString, basic::Variant>& values);
// The box of a lot command: "<name> Error: ", the number, CR, the description; "DEBUG".
ErrorBox LotCommandBox(const QString& name);
// The short codes a 289 record can hold (three digits); a longer one is logged, not sent.
bool FitsRequest(const Row& row, int16_t command);

// The lot's proof-of-origin types for the XML: Confezionato then Macinato with PQC 2, else the
// one literal type.
QStringList LotTypes();
// Descrizione_Lotto (encoded) followed by the lot number.
QString LotId(const QString& lotNumber);
// The XML deletion of one lot, one element per type.
QString LotDeletionXml(const QString& lotNumber);

}  // namespace talvero::commands
