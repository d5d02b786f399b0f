#pragma once
#include "transfer/serial/SerialExchange.h"

namespace talvero::transfer {

// The waits of the link on the thread's event loop: pending events run, then a short sleep.
class EventLoopHost : public SerialLinkHost {
public:
    void doEvents() override;
    void pause(int ms) override;
};

// One showing of the link without a window, for unattended runs (no window may block a job):
// the same exchange over `port` for `request`, its ticks on the event loop.
SerialLinkAnswer RunSerialLinkWithoutWindow(serial::SerialPort& port, const SerialLinkTry& request);

}  // namespace talvero::transfer
