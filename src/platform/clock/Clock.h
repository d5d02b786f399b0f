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

// Where TZ is not set, sets it to the system's own zone file (":/etc/localtime"), so that the C
// library reads the zone once rather than looking at its file again at each conversion to local
// time: a QDateTime in local time converts as it is made (7 us each, 0.5 us once pinned), and
// the imports, the upgrade and the receive road make one or more a row. The zone stays the
// system's; a TZ already set, even empty, is left as it is. For the start of a program.
void PinSystemTimeZone();

}  // namespace talvero::clock
