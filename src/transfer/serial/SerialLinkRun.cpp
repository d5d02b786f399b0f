#include "transfer/serial/SerialLinkRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace talvero::transfer {

void EventLoopHost::doEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
}

void EventLoopHost::pause(int ms)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms)
        doEvents();
}

void RunSerialLinkWithoutWindow(serial::SerialPort& port)
{
    EventLoopHost host;
    QtLinkTimer timer;
    SerialExchange(port, timer, host).Activate();
}

}  // namespace talvero::transfer
