#include "importer/shell/BatchedRecords.h"

#include "db/StepBatch.h"
#include "db/TempInMemory.h"
#include "importer/shell/StoredCounts.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace talvero::importer {

namespace {
// The hold (200 ms) ends a transaction long before this count: each commit waits for the disk
// and leaves the lock free a moment, so fewer of them is the larger part of an import's speed.
constexpr int kRecordsPerCommit = 10000;

// Runs the work in one transaction on an open connection (the indexes of an import are made and
// dropped together: a commit each would wait for the disk each time), else as it stands.
void together(const std::function<void()>& work)
{
    if (!db::SharedConnection().isOpen()) {
        work();
        return;
    }
    db::Transaction transaction;
    work();
    transaction.commit();
}
}  // namespace

ImportCounts ReadInBatches(const ImportJob& job, const QStringList& indexedTables, const PerRecord& perRecord,
                           std::optional<records::RecordLayout> layout)
{
    std::vector<std::unique_ptr<db::WalkIndex>> indexes;
    together([&] {
        for (const QString& table : indexedTables)
            indexes.push_back(std::make_unique<db::WalkIndex>(
                table, QStringList{QStringLiteral("CODREP"), QStringLiteral("CODPLU")}, db::WalkIndex::Existing::Serves));
    });
    const db::TempInMemory journals;  // a savepoint a record
    db::StepBatch batch(kRecordsPerCommit, db::StepBatch::kImportHold);
    ImportCounts live;  // counted in each record's step, so a commit stores its count with it
    StoredCounts stored(batch, live);
    bool taken = false;  // the record before took this one: it is stored already
    const ImportCounts counts = job.read(
        [&](const ImportRecord& r) {
            RecordResult result;
            const auto work = [&] {
                result = perRecord(r);
                Count(live, result);
            };
            std::exchange(taken, false) ? batch.stepStored(work) : batch.step(work);
            taken = r.followingTaken();
            return result;
        },
        std::move(layout), stored.settler());
    together([&] { indexes.clear(); });
    return counts;
}

}  // namespace talvero::importer
