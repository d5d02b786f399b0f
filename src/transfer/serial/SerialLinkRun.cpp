/*
 * Runs a serial exchange without a window by pumping the Qt event loop during its waits.
 */
#include "transfer/serial/SerialLinkRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace talvero::transfer {

void EventLoopHost::doEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Keeps the polling loop in pause from spinning at full load when no events are pending.
    QThread::msleep(2);
}

void EventLoopHost::pause(int ms)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms)
        doEvents();
}

SerialLinkAnswer RunSerialLinkWithoutWindow(serial::SerialPort& port, const SerialLinkTry& request)
{
    // The exchange keeps references to host and timer, so both are declared first and outlive it.
    EventLoopHost host;
    QtLinkTimer timer;
    SerialExchange exchange(port, timer, host, request);
    exchange.Activate();
    return exchange.answer();
}

}  // namespace talvero::transfer
