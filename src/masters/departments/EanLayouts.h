#pragma once
#include "masters/frame/TableController.h"

#include <QString>
#include <optional>

namespace talvero::departments {

// The symbols a receipt barcode layout is written with.
inline constexpr const char* EanSymbols = "0123456789ABCDNPQW";

// A stored layout (12 symbols and the final "C") as the 12-place field shows it.
QString EanLayoutShown(const QString& stored);

// The EAN layouts window `EAN` over the master frame: the layouts of the department given to the
// controller as its scope, each stored as its 12 symbols in upper case and one final "C".
const masters::MasterTableSpec& EanLayoutsTable();
// What the layouts window adds to the frame: before a save the layout needs 12 symbols of the set
// (a refused symbol also clears the changed-data flag).
void InstallEanParts(masters::TableController& controller);

// The kind of layout a code names in MODEAN, or "Codice non trovato in tabella"; nullopt for a
// code that is no number (nothing is looked up).
std::optional<QString> EanKindText(const QString& code);

}  // namespace talvero::departments
