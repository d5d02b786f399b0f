#include "masters/articles/ArticleTransmit.h"

#include "commands/Commands.h"
#include "commands/TraceCommands.h"
#include "transfer/PendingSql.h"
#include "transfer/SendPluWindow.h"
#include "transfer/TransferBatch.h"

namespace talvero::masters::articles {

namespace {
void queueArticleRecords(transfer::TransferBatch& batch)
{
    commands::Command207(batch);
    commands::Command208(batch);
    commands::Command209(batch);
    commands::Command288(batch);
}
}  // namespace

bool TransmitArticles(QWidget* owner)
{
    // InitCommand; the lock goes back on every way out. The work folder is taken once the user
    // has chosen, so no other send waits on this window.
    transfer::TransferBatch batch(transfer::WorkFolder::Later);
    if (transfer::ShowSendPlu(owner) != 1)
        return false;
    batch.takeWorkFolder();
    transfer::WriteToPendingLogFile(QStringLiteral("SENDPLU"));
    queueArticleRecords(batch);
    commands::Command269(batch);
    return batch.run(0);
}

bool TransmitPrices(QWidget* owner)
{
    transfer::TransferBatch batch(transfer::WorkFolder::Later);
    if (transfer::ShowSendPlu(owner) != 1)
        return false;
    batch.takeWorkFolder();
    queueArticleRecords(batch);
    return batch.run(0);
}

}  // namespace talvero::masters::articles
