#pragma once
#include <QString>
#include <functional>

namespace talvero::draw {

// The program's draw of uniform fractions in [0, 1), seeded once when the program starts, so
// two runs do not ask for the same codes. Tests put a source of their own in its place.
double Fraction();
using FractionSource = std::function<double()>;
// Replaces the draw and returns the one it replaces; an empty function restores the seeded draw.
FractionSource setFractionSource(FractionSource source);

// A code the user types back to confirm an operation that cannot be undone: a whole number from
// 1 to 1000 drawn anew on every call, as four digits with leading zeros ("0001" to "1000").
QString ConfirmationCode();

}  // namespace talvero::draw
