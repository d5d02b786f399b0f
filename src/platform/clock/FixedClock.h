#pragma once
#include "platform/clock/Clock.h"

namespace talvero::clock {

// Pins Now() to a chosen moment while it lives; the moment can be moved on. The clock it replaced
// comes back when it ends.
class FixedClock final {
public:
    explicit FixedClock(const QDateTime& moment);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    void set(const QDateTime& moment) { moment_ = moment; }
    void advanceSeconds(qint64 seconds) { moment_ = moment_.addSecs(seconds); }

private:
    QDateTime moment_;
    Source previous_;
};

}  // namespace talvero::clock
