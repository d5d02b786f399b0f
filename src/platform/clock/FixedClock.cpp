#include "platform/clock/FixedClock.h"

#include <utility>

namespace talvero::clock {

FixedClock::FixedClock(const QDateTime& moment) : moment_(moment), previous_(setSource([this] { return moment_; })) {}

FixedClock::~FixedClock() { setSource(std::move(previous_)); }

}  // namespace talvero::clock
