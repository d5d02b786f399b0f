#include "importer/shell/BatchedRecords.h"

#include "db/StepBatch.h"

#include <memory>
#include <vector>

namespace talvero::importer {

namespace {
constexpr int kRecordsPerCommit = 2000;
}

ImportCounts ReadInBatches(const ImportJob& job, const QStringList& indexedTables, const PerRecord& perRecord,
                           std::optional<records::RecordLayout> layout)
{
    std::vector<std::unique_ptr<db::WalkIndex>> indexes;
    for (const QString& table : indexedTables)
        indexes.push_back(
            std::make_unique<db::WalkIndex>(table, QStringList{QStringLiteral("CODREP"), QStringLiteral("CODPLU")}));
    db::StepBatch batch(kRecordsPerCommit, db::StepBatch::kImportHold);
    ImportCounts counts;
    try {
        counts = job.read(
            [&](const ImportRecord& r) {
                RecordResult result;
                batch.step([&] { result = perRecord(r); });
                return result;
            },
            std::move(layout));
    } catch (...) {
        batch.commit();
        throw;
    }
    batch.commit();
    return counts;
}

}  // namespace talvero::importer
