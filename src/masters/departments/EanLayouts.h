#pragma once
#include <QString>

namespace talvero::departments {

// The symbols a receipt barcode layout is written with.
inline constexpr const char* EanSymbols = "0123456789ABCDNPQW";

// A stored layout (12 symbols and the final "C") as the 12-place field shows it.
QString EanLayoutShown(const QString& stored);

enum class EanSaveOutcome { Refused, SymbolRefused, Failed, Done };
// The save of the EAN layouts window: the code is required, the layout needs 12 symbols of the
// set; it is stored in upper case with one final "C", inserted or updated by department and
// code. A refusal shows its message and writes nothing.
EanSaveOutcome SaveEanLayout(const QString& department, const QString& code, const QString& layout);

}  // namespace talvero::departments
