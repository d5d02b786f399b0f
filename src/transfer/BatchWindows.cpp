#include "transfer/BatchWindows.h"

#include "common/LockFile.h"
#include "platform/files/TransferLog.h"
#include "state/Setup.h"
#include "platform/ui/Ui.h"

#include <QThread>
#include <cstdio>

namespace talvero::transfer {

namespace {
BatchWindows* installed = nullptr;

void sleepAndLetEventsRun()
{
    QThread::msleep(500);
    ui::DoEvents();
}
}  // namespace

void BatchWindows::waitForLock(const std::function<bool()>& tryTake) { WaitForLockQuietly(tryTake); }

BatchWindows& batchWindows()
{
    static BatchWindows quiet;
    return installed ? *installed : quiet;
}

void setBatchWindows(BatchWindows* windows) { installed = windows; }

void WaitForLockQuietly(const std::function<bool()>& tryTake, const std::function<void()>& sleep)
{
    if (tryTake())
        return;
    // Logged once, naming the holder and since when; the wait itself has no end (another
    // computer's job may run long).
    const QString text = QStringLiteral("Attendere prego. Rete bilance occupata da altro utente")
        + common::LockHolderText(common::ReadLockOwner(settings::setup().LockFile));
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    files::AppendTransferLog(text);
    do {
        if (sleep)
            sleep();
        else
            sleepAndLetEventsRun();
    } while (!tryTake());
}

}  // namespace talvero::transfer
