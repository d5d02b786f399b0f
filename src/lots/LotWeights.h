#pragma once
#include <QDate>
#include <QString>
#include <cstdint>

namespace talvero::lots {

// Widths of the lot register's text columns.
inline constexpr int kColumnTextWidth = 100;
inline constexpr int kIdKeyWidth = 100;
inline constexpr int kDescrWidth = 30;
inline constexpr int kAlibiWidth = 20;

// A weight field's text as whole grams: its leading number, 0 when there is none or when it lies
// outside what 32 bits hold (no weight is that heavy; it is never converted).
int32_t Grams(const QString& text);
// A waste percentage field's text as a number: its leading number, 0 when there is none.
double Percent(const QString& text);
// A day as the date filler takes it (yyyy/mm/dd, read the same whatever the regional settings).
QString SqlDay(const QDate& day);

}  // namespace talvero::lots
