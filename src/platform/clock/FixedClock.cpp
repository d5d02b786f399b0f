#include "platform/clock/FixedClock.h"

namespace talvero::clock {

FixedClock::FixedClock(const QDateTime& moment) : moment_(moment)
{
    setSource([this] { return moment_; });
}

FixedClock::~FixedClock() { setSource({}); }

}  // namespace talvero::clock
