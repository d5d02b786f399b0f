#include "importer/shell/StoredCounts.h"

namespace talvero::importer {

StoredCounts::StoredCounts(db::StepBatch& batch, const ImportCounts& live) : batch_(batch), live_(live)
{
    batch_.afterCommit([this] { stored_ = live_; });
}

StoredCounts::~StoredCounts() { batch_.afterCommit({}); }

ImportCounts StoredCounts::settle(bool failed)
{
    if (failed)
        batch_.commitBeforeError();
    else
        batch_.commit();
    return stored_;
}

void Count(ImportCounts& counts, const RecordResult& result)
{
    if (result.end == RecordResult::End::Imported)
        ++counts.imported;
    else if (result.end == RecordResult::End::Rejected)
        ++counts.rejected;
}

}  // namespace talvero::importer
