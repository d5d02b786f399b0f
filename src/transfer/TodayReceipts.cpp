#include "transfer/TodayReceipts.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/clock/Clock.h"
#include "transfer/ReadRequests.h"
#include "transfer/TransferBatch.h"

namespace talvero::transfer {

bool RereadTodayReceipts(int16_t command, const std::function<void(CommandSink& batch)>& requests)
{
    TransferBatch batch;
    db::Transaction transaction;
    const QString today = clock::Today().toString(QStringLiteral("yyyy-MM-dd"));
    try {
        db::Execute(QStringLiteral("DELETE FROM SCONTRINO WHERE DATA = {d '%1'}").arg(today));
        db::Execute(QStringLiteral("DELETE FROM SHORTCODE WHERE DATA = {d '%1'}").arg(today));
    } catch (const basic::BasicError&) {
        return false;  // nothing is read over rows that could not be replaced
    }
    requests(batch);
    if (!batch.run(command))
        return false;
    transaction.commit();
    return true;
}

bool RereadTodayReceipts()
{
    return RereadTodayReceipts(512, [](CommandSink& batch) { Command512(batch); });
}

}  // namespace talvero::transfer
