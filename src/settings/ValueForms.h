#pragma once
#include <QString>
#include <cstdint>

namespace talvero::settings {

// How a key's text becomes its field and back (value forms of TALVERO.INI).
enum class Form {
    Text,  // as read
    Trimmed,  // blanks at both ends removed
    Number,  // leading number, nearest whole (halves to even), 16-bit; outside: error 6
    Long,  // the same with the 32-bit range
    NumberText,  // leading number kept as its shortest text ("01" gives "1")
    Truth,  // a number (0 false) or the words True/False; other text: error 13
};

// The load conversions (the number forms read the leading number, as Val does); they raise basic::BasicError (6 overflow, 13 type mismatch).
int16_t ToNumber(const QString& text);
int32_t ToLongNumber(const QString& text);
QString ToNumberText(const QString& text);
bool ToTruth(const QString& text);

}  // namespace talvero::settings
