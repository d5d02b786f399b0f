#pragma once
#include "platform/basic/Variant.h"

#include <QString>
#include <cstdint>

namespace talvero::common {

// Lire per euro, the fixed rate.
inline constexpr double kLirePerEuro = 1936.27;

// b - a in single precision.
float CalcDifferenza(float a, float b);
// Regional text of the percentage change from base a to b; "" for a base of 0.
QString CalcPercentuale(float a, float b);
// a raised by b per cent, single precision; 0 when an argument is not a number.
float AddPercentuale(const basic::Variant& a, const basic::Variant& b);
// Regional text of the price raised by the percentage (two decimals, ties to even); whole lire,
// cut toward zero, while ModoLire is 1. An unreadable price gives "" ("0" in lire mode).
QString ApplicaPercentuale(const QString& price, const QString& percentage);
// Euro of a lire amount, rounded to the cent half away from zero; 0 when it cannot be read.
float LireToEuro(const basic::Variant& lire);
// Lire of a euro amount, rounded down to a multiple of 10; 0 when unreadable or out of range.
int32_t EuroToLire(const basic::Variant& euro);
// The lire column an article's save stores beside a euro price: the price as a single, to lire.
int32_t PriceLire(double euro);
// A cost per kg as regional text read as a number ("," or "." before the decimals); 0 when it is
// not a number.
double CostPerKg(const QString& cost);
// Margin in cents of a receipt line: weight (g), amount (cents), cost per kg (regional text).
QString CalcMargine(const QString& weight, const QString& amount, const QString& cost);

}  // namespace talvero::common
