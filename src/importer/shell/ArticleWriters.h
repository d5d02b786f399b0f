#pragma once
#include <QString>
#include <optional>

// The writers of the article kinds of 4PLU-SEQ: 01 (article), 02 (prices) and the deletion mark
// of both. Each takes the line's department and article fields as they stand and the data part;
// true when every statement ran.
namespace talvero::importer {

// Kind 01: replaces the article (from 31008 on keeping its PREZZO3E and PREZZO4E), then adds its
// margin-class row unless it has one.
bool InsPLU(const QString& codRep, const QString& codPlu, const QString& desPlu);
// Kinds 01 and 02 of one article on consecutive lines, written as one row: the kind-01 row with
// the kind-02 columns on it as ModPLU would write them, then the margin-class row and FLAG 1 on the
// label row. Gives the kind-02 line's result (the kind-01 line's is true then); none when the joined
// row cannot be stored (the kind-02 record refused, or the row refused as a whole): nothing of the
// pair stays then, and the lines are to be written one by one.
std::optional<bool> InsPLUWithPrices(const QString& codRep, const QString& codPlu, const QString& desPlu,
                                     const QString& prices);
// Adds the margin-class row from the 7 characters of data positions 109-115; false, with the
// stored row kept, when the article has one.
bool InsGleam(const QString& codRep, const QString& codPlu, const QString& margins);
// Kind 02: SAN, tare, prices and quantities; the article and its label row go to the scales again.
bool ModPLU(const QString& codRep, const QString& codPlu, const QString& desPlu);
// Marks the article and its ingredient, label and short-code rows for deletion (FLAG 2).
bool DelPLU(const QString& codRep, const QString& codPlu);

}  // namespace talvero::importer
