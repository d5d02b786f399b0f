/*
 * Waits for locks by polling, either through the installed windows or through the quiet base
 * class, which serves when none are installed. Both quiet waits share one loop and differ in their
 * texts and in their end: the network lock's wait aborts the program at the time limit, the work
 * folder's returns false.
 */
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
// Not owned: whoever installs the object keeps it alive until another one or nullptr replaces it.
BatchWindows* installed = nullptr;

void sleepAndLetEventsRun()
{
    QThread::msleep(500);
    // Event handlers may run here while the caller is still inside its wait.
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

// With 0, or a negative setting raised to 0, a wait gives up right after its first failed try,
// without sleeping.
qint32 LockWaitMinutes() { return std::max<qint32>(0, settings::setup().AttesaBloccoMinuti); }

namespace {

// Logged once (`first`); then tries every 500 ms until tryTake() holds (true) or AttesaBloccoMinuti
// by the program clock has passed (false, told by `late`).
bool waitQuietly(const std::function<bool()>& tryTake, const std::function<void()>& sleep, const QString& first,
                 const std::function<QString(qint32 minutes)>& late)
{
    // A lock that is free at once leaves no line in the log.
    if (tryTake())
        return true;
    const auto tell = [](const QString& text) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        files::AppendTransferLog(text);
    };
    tell(first);
    const qint32 minutes = LockWaitMinutes();
    // Widened before the multiplication: 40,000,000 minutes make 2,400,000,000 seconds, more than
    // a qint32 holds.
    const QDateTime end = clock::Now().addSecs(qint64(minutes) * 60);
    do {
        // The limit is checked before the sleep, so a try follows each pause, even one that ends
        // past the limit. With 5 minutes from 12:00:00, a pause begun at 12:04:59.8 ends near
        // 12:05:00.3, and the lock is tried once more before giving up.
        if (clock::Now() >= end) {
            tell(late(minutes));
            return false;
        }
        if (sleep)
            sleep();
        else
            sleepAndLetEventsRun();
    } while (!tryTake());
    return true;
}

}  // namespace

bool BatchWindows::waitForWorkFolder(const std::function<bool()>& tryTake, const QString& holder)
{
    return WaitForWorkFolderQuietly(tryTake, holder);
}

void WaitForLockQuietly(const std::function<bool()>& tryTake, const std::function<void()>& sleep)
{
    // Another computer's job may run long, but not longer than AttesaBloccoMinuti, after which
    // the job fails.
    const QString holder = common::LockHolderText(common::ReadLockOwner(settings::setup().LockFile));
    // The holder was read once, before the first try, so both messages name that one even if the
    // lock changes hands meanwhile.
    if (!waitQuietly(tryTake, sleep, QStringLiteral("Attendere prego. Rete bilance occupata da altro utente") + holder,
                     [&](qint32 minutes) {
                         return QStringLiteral("ERRORE Rete bilance occupata da altro utente%1 da più di %2 minuti: "
                                               "lavoro interrotto, esito ERRORE (SCALES.ERR)")
                             .arg(holder)
                             .arg(minutes);
                     })) {
        // Set before the abort, since nothing after AbortProgram can be counted on to run.
        mainwin::JobOutcome = QStringLiteral("lavoro non eseguito, rete bilance occupata da altro utente%1 da più di %2 minuti")
                                  .arg(holder)
                                  .arg(LockWaitMinutes());
        common::AbortProgram();
    }
}

bool WaitForWorkFolderQuietly(const std::function<bool()>& tryTake, const QString& holder,
                              const std::function<void()>& sleep)
{
    // The program goes on after a false; HoldWorkFolder then marks the batch as failed.
    return waitQuietly(tryTake, sleep, QStringLiteral("Cartella di lavoro in uso da un altro invio%1: attesa").arg(holder),
                       [&](qint32 minutes) {
                           return QStringLiteral("ERRORE Cartella di lavoro in uso da un altro invio%1 da più di %2 "
                                                 "minuti: invio non eseguito")
                               .arg(holder)
                               .arg(minutes);
                       });
}

}  // namespace talvero::transfer
