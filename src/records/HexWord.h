#pragma once
#include "platform/basic/Variant.h"

#include <QString>

namespace talvero::records {

// Hex words: sixteen "0"/"1" characters written as four hex digits, and back.

// Four characters "0"/"1" as one upper-case hexadecimal digit ("1010" gives "A"); else "".
QString BinToHex(const QString& bits);
// Sixteen "0"/"1" characters as four hex digits, four by four through BinToHex; "" when the text
// is not sixteen such characters.
QString HexWordOf(const QString& bits);
// The hex digit whose four bits read (as a decimal number) like the text: "0101" and "101"
// give "5"; "" when none does.
QString NibbleToHex(const QString& bits);
// The four bit characters of one hex digit "0".."9", "A".."F"; "" for any other text.
QString HexToNibble(const QString& digit);
// The sixteen bit characters of the first four characters of a word; a character that is no
// hex digit (or one missing from a short word) reads as four off bits in its own place.
QString HexWordBits(const QString& word);

// A stored flag word as four hex digits: the older form of sixteen "0"/"1" characters is packed
// four by four; any other value is its text as stored (Null stays Null).
basic::Variant FlagWord(const basic::Variant& stored);

// The three date-format indexes of a label flag word DFLAGS (bits 0-2 packing, 3-5 sell-by,
// 6-8 best-before). A Null word decodes as "0000".
struct DateFormatIndexes {
    int packing = 0;
    int sellBy = 0;
    int bestBefore = 0;
};
DateFormatIndexes DecodeDateFlags(const basic::Variant& dflags);

}  // namespace talvero::records
