#include "transfer/BatchWindows.h"

#include "common/LockFile.h"
#include "common/ProgramAbort.h"
#include "platform/clock/Clock.h"
#include "platform/files/TransferLog.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "platform/ui/Ui.h"

#include <QThread>
#include <algorithm>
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

qint32 LockWaitMinutes() { return std::max<qint32>(0, settings::setup().AttesaBloccoMinuti); }

void WaitForLockQuietly(const std::function<bool()>& tryTake, const std::function<void()>& sleep)
{
    if (tryTake())
        return;
    // Logged once, naming the holder and since when; another computer's job may run long, but
    // not longer than AttesaBloccoMinuti, after which the job fails.
    const auto tell = [](const QString& text) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        files::AppendTransferLog(text);
    };
    const QString holder = common::LockHolderText(common::ReadLockOwner(settings::setup().LockFile));
    tell(QStringLiteral("Attendere prego. Rete bilance occupata da altro utente") + holder);
    const qint32 minutes = LockWaitMinutes();
    const QDateTime end = clock::Now().addSecs(qint64(minutes) * 60);
    do {
        if (clock::Now() >= end) {
            tell(QStringLiteral("ERRORE Rete bilance occupata da altro utente%1 da più di %2 minuti: lavoro interrotto, "
                                "esito ERRORE (SCALES.ERR)")
                     .arg(holder)
                     .arg(minutes));
            mainwin::JobOutcome = QStringLiteral("lavoro non eseguito, rete bilance occupata da altro utente%1 da più di %2 minuti")
                                      .arg(holder)
                                      .arg(minutes);
            common::AbortProgram();
            return;
        }
        if (sleep)
            sleep();
        else
            sleepAndLetEventsRun();
    } while (!tryTake());
}

}  // namespace talvero::transfer
