#pragma once
#include <cstdint>

namespace talvero::common {

// Digits of a short code from MaxShortcode: 2 up to 99, 3 up to 999, else 4.
int16_t GetShortcodeDigits();
// MaxShortcodeTova, at most 114 with the 400-character direct texts (TestiDirettiCompleti 2).
int16_t GetMaxShortcodeLimit();
// True for the two PQC traceability schemes (PQC 1 or 2).
bool IsPQC();

}  // namespace talvero::common
