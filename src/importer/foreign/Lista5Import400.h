#pragma once
#include "importer/shell/RecordReader.h"
#include "importer/shell/TrcColumnFiles400.h"

// The LISTA5 import of the 4.x database: the file read whole, each accepted record one lot record
// for the lot-row writer under the row 0 of its department and group.
namespace talvero::importer {

// The values of a LISTA5 record (Lista's fields) and its texts in LotColumns: TV "3" when no text
// field holds anything; RE "0" below traceability level 2, else the record's department; the
// short code to the width of MaxShortcode; DH the field mapped to 0, else the short code. A code
// that is no whole number, a department that is none, a CampoToCol above 30 met by a text raise.
LotRecordValues getValLista5_400(const QHash<QString, QString>& record);

// Imports a whole LISTA5 file of kind 7 or 8 (its header record counted as record 1 and rejected),
// with its own log lines and result line. False when traceability is off or an error ended the
// file; the import then fails.
bool getLista5_400(const QString& MyFileName, int16_t kind, ImportView* view = nullptr);

}  // namespace talvero::importer
