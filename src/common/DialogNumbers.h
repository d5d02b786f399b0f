#pragma once
#include <QString>
#include <cstdint>
#include <optional>

namespace talvero::common {

// The number forms of the settings dialogs' fields; nothing when the text does not convert, so
// the caller keeps the setting as it was.
// The whole text as a number (regional settings), to the nearest whole, halves to even, 16-bit.
std::optional<int16_t> WholeNumber(const QString& text);
// The number the text begins with (0 when none), to the nearest whole, halves to even, 16-bit.
std::optional<int16_t> LeadingNumber(const QString& text);
// True when the text is blank, or a number whose nearest whole lies in lowest..highest.
bool NumberFieldAccepted(const QString& text, int lowest, int highest);

}  // namespace talvero::common
