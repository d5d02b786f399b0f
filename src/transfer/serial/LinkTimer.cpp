/*
 * Runs the link's tick over a QTimer: both setters store their value and leave starting or
 * stopping to restart().
 */
#include "transfer/serial/LinkTimer.h"

namespace talvero::transfer {

QtLinkTimer::QtLinkTimer()
{
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // onTick is looked up at each tick, so it may be assigned after construction.
        if (onTick)
            onTick();
    });
}

void QtLinkTimer::restart()
{
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

void QtLinkTimer::setInterval(int ms)
{
    interval_ = ms;
    restart();
}

void QtLinkTimer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    restart();
}

}  // namespace talvero::transfer
