#pragma once
#include <QDate>
#include <QDateTime>
#include <functional>

namespace talvero::clock {

// The program's "now": local date and time to the whole second, as the old Now gave it.
QDateTime Now();
// The date part of Now().
QDate Today();

// Replaces the system clock (tests) and returns the source it replaces; an empty function is the
// system clock. FixedClock wraps this.
using Source = std::function<QDateTime()>;
Source setSource(Source source);
// True while no source replaces the system clock.
bool UsesSystemClock();

}  // namespace talvero::clock
