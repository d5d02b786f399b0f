#pragma once
#include "importer/shell/RecordReader.h"

#include <QHash>
#include <QString>

// The traceability column files on the 4.x database: each 4TRC-SEQ and 4TRB-SEQ record becomes
// one lot record of department 0 and group 0, written by the lot-row writer.
namespace talvero::importer {

// The values of one lot record as the value readers fill them.
struct LotRecordValues {
    QString TV, St, DD, RE, GM, sc, RL, PS, DH;
};

// The digits of a short code: 2 below MaxShortcode 100, 3 to 999, 4 from 1000.
int ShortCodeWidth();
// The short code of a record in decimal, "0"s in front up to the width; a code that is no whole
// number ("5X", blanks) raises error 13.
QString ShortCodeText(const QString& code);

// A 4TRC-SEQ record (TrcSeq's fields): the row code as the short code, its ten trimmed texts in
// LotColumns; TV "3" when they are all blank. A row code that is no whole number raises error 13.
LotRecordValues getVal4TRCSeq_400(const QHash<QString, QString>& record);
// A 4TRB-SEQ record (TrbSeq's fields): the columns its codes select (in customer mode from
// TrcColumnCache) in LotColumns and TrbNorm; TV "3" when none results, "F" when only the
// description of its short code's lot was changed here.
LotRecordValues getVal4TRBSeq_400(const QHash<QString, QString>& record);

// Imports a whole 4TRC-SEQ or 4TRB-SEQ file (TheCmd) of the 4.x database through InsQKLotti,
// with its own log lines and result line. False for a traceability level other than 1 or a
// record that ended the file (a short code such as "5X"); the import then fails.
bool get4TRSeq_400(const QString& MyFileName, const QString& TheCmd, ImportView* view = nullptr);

}  // namespace talvero::importer
