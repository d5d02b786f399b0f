#pragma once
#include <QString>

// The writers of the article kinds of 4PLU-SEQ: 01 (article), 02 (prices) and the deletion mark
// of both. Each takes the line's department and article fields as they stand and the data part;
// true when every statement ran.
namespace talvero::importer {

// Kind 01: replaces the article (from 31008 on keeping its PREZZO3E and PREZZO4E), then adds its
// margin-class row unless it has one.
bool InsPLU(const QString& codRep, const QString& codPlu, const QString& desPlu);
// Adds the margin-class row from the 7 characters of data positions 109-115; false, with the
// stored row kept, when the article has one.
bool InsGleam(const QString& codRep, const QString& codPlu, const QString& margins);
// Kind 02: SAN, tare, prices and quantities; the article and its label row go to the scales again.
bool ModPLU(const QString& codRep, const QString& codPlu, const QString& desPlu);
// Marks the article and its ingredient, label and short-code rows for deletion (FLAG 2).
bool DelPLU(const QString& codRep, const QString& codPlu);

}  // namespace talvero::importer
