#pragma once
#include <QString>
#include <cstdint>

namespace talvero::common {

// Field index (0 = first) of a text whose fields are separated by "|"; "" with a beep when
// there is no such field.
QString SplitStringa(const QString& text, int16_t index);
// The trimmed text padded on the left with the first character of fill to width; "" when the
// trimmed text is longer than width.
QString CReateNumZero(const QString& text, const QString& fill, int32_t width);
// True when the first count characters of text all occur in allowed (positions beyond the end of
// text pass while allowed is not empty); otherwise badPos gets the first bad position.
bool ControlEAN(int16_t& badPos, const QString& allowed, const QString& text, int32_t count);
// Every character of ANSI code from becomes the character of code to (0..255; else unchanged).
QString ReplaceCharCode(const QString& text, int16_t from, int16_t to);
// The codes 128..255 translated by the settings' HighCharTable (slot 0 = number of pairs).
QString TranslateHighChars(const QString& text);

}  // namespace talvero::common
