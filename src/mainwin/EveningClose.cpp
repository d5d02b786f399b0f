#include "mainwin/EveningClose.h"

#include "commands/Commands.h"
#include "commands/LotCommands.h"
#include "db/Sql.h"
#include "mainwin/CheckSerale.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Dates.h"
#include "platform/clock/Clock.h"
#include "platform/ui/Ui.h"
#include "state/EveningClose.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "transfer/ReadRequests.h"
#include "transfer/TodayReceipts.h"
#include "transfer/TransferBatch.h"

namespace talvero::mainwin {

namespace {

const QString kService = QStringLiteral("Messaggio di servizio");
const QString kWarning = QStringLiteral("Attenzione");

bool ask(const QString& question, const QString& title)
{
    return ui::MsgBox(question, ui::mb::OKCancel | ui::mb::Question, title) == ui::mb::OK;
}

// Every way out of the close leaves the run mode as it found it: later interactive transfers
// report again. The batches give the lock back themselves.
struct CloseScope {
    CloseScope() { Unattended = true; }
    ~CloseScope()
    {
        Unattended = false;
        InChiusuraSerale = 0;
    }
};

// Lock, the six read requests and unlock, in one batch.
void queueDayReads(transfer::CommandSink& batch)
{
    commands::Command2351(batch, settings::setup().NoBloccoBilance);
    transfer::Command411(batch);
    transfer::Command505(batch);
    transfer::Command504(batch);
    transfer::Command404(batch);
    transfer::Command502(batch);
    transfer::Command512(batch);
    commands::Command2350(batch);
}

// Without the online service today's receipts are read again over the stored ones, which give
// way only when the read succeeds.
bool readTheDay(bool online)
{
    if (!online)
        return transfer::RereadTodayReceipts(235, queueDayReads);
    transfer::TransferBatch batch;
    queueDayReads(batch);
    return batch.run(235);
}

void recordTheDay(const QString& dayNumber)
{
    try {
        db::Transaction transaction;
        db::Execute(db::Sql("DELETE FROM CLSSERALE WHERE DATANR = %1").number(dayNumber));
        db::Execute(db::Sql("INSERT INTO CLSSERALE (DATANR) VALUES (%1)").number(dayNumber));
        transaction.commit();
    } catch (const basic::BasicError&) {
        // passed over, as every statement of the close
    }
}

// False when the user keeps the memory.
bool confirmMemoryClear()
{
    for (;;) {
        if (ask(QStringLiteral("Si vuole azzerare la memoria delle bilance?"), kService))
            return true;
        if (ask(QStringLiteral("Sicuri di non voler azzerare la memoria delle bilance"), kWarning))
            return false;
    }
}

bool clearMemory()
{
    transfer::TransferBatch batch;
    commands::Command236(batch);
    return batch.run(236);
}

// The lots after a good clear; no run when nothing was queued, so the clear is not sent twice.
void sendLots()
{
    transfer::TransferBatch batch;
    if (commands::UpdateLotti(3, batch))
        batch.run(270);
}

void failed()
{
    InChiusuraSerale = 0;
    ui::MsgBox(QStringLiteral("La chiusura serale non è terminata con successo.") + QChar(13)
                   + QStringLiteral("Ripetere l'operazione."),
               ui::mb::OKOnly | ui::mb::Critical, QStringLiteral("Errore"));
}

void succeeded()
{
    Unattended = false;
    InChiusuraSerale = 0;
    // The close went through; a retention that failed on the way is said with it, so it does not
    // fail unseen every night while the tables grow.
    QString text = QStringLiteral("Chiusura serale terminata con successo.");
    if (!RetentionFailure.isEmpty())
        text += QChar(13) + QStringLiteral("Conservazione dei dati di vendita non riuscita: ") + RetentionFailure;
    ui::MsgBox(text, ui::mb::OKOnly | ui::mb::Information, kService);
}

}  // namespace

void mnuRapBilCls_Click()
{
    CloseScope scope;
    const settings::Setup& s = settings::setup();
    const QString dayNumber = QString::number(basic::DayNumber(clock::Today()));
    const bool online = basic::Val(basic::Variant(s.Online)) != 0;
    if (!online && CheckSerale(dayNumber)
        && !ask(QStringLiteral("La chiusura serale risulta essere già stata effettuata. Continuare?"), kWarning))
        return;
    if (!ask(QStringLiteral("Si vuole procedere con la chiusura del negozio?"), kService))
        return;
    InChiusuraSerale = 1;
    RetentionFailure.clear();
    if (!readTheDay(online))
        return failed();
    recordTheDay(dayNumber);
    if (!online && (s.NoCancellaBilance != 0 || !confirmMemoryClear()))
        return succeeded();
    if (!clearMemory())
        return failed();
    if (s.UpDateLottiFineGiorno != 0)
        sendLots();
    succeeded();
}

}  // namespace talvero::mainwin
