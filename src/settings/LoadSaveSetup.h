#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace talvero::settings {

// Reads every key of TALVERO.INI into the settings record, in load order, and sets the derived
// fields. A value that cannot be converted leaves its key at the default and the load goes on,
// so a typing error in one key never leaves the later keys at 0 or empty.
void LoadSetup();
// Writes the record back to TALVERO.INI in save order (the keys the dialogs edit). A save that
// fails (a value holding a line break, a read-only file or folder) shows one message naming the
// file and the reason; false then.
bool SaveSetup();

// Applies the translation pairs "from,to;" of TovaEncode to the table: slot 0 the number of ";",
// slot [from] := to. An element without a comma, with codes that are no numbers or a from code
// outside 0..255 fails (basic::BasicError 9 or 13) and leaves the table as it was.
void ApplyTovaEncode(const QString& text, std::array<int16_t, 256>& table);

}  // namespace talvero::settings
