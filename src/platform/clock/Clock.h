#pragma once
#include <QDate>
#include <QDateTime>
#include <functional>

namespace talvero::clock {

// The program's "now": local date and time to the whole second, as the old Now gave it.
QDateTime Now();
// The date part of Now().
QDate Today();

// Replaces the system clock (tests); an empty function restores it. FixedClock wraps this.
using Source = std::function<QDateTime()>;
void setSource(Source source);

}  // namespace talvero::clock
