#pragma once
#include "db/StepBatch.h"
#include "importer/shell/RecordReader.h"

namespace talvero::importer {

// The counts of an import as its write transactions store them: at each commit the counts so far
// become the stored ones, so a result line tells what the database holds.
class StoredCounts final {
public:
    StoredCounts(db::StepBatch& batch, const ImportCounts& live);
    ~StoredCounts();
    StoredCounts(const StoredCounts&) = delete;
    StoredCounts& operator=(const StoredCounts&) = delete;
    // The reading's end: the last commit (after an error, what the batch keeps of it) and the
    // counts stored. After an error nothing is raised, so the first error is the one told.
    ImportCounts settle(bool failed);
    Settle settler() { return [this](bool failed) { return settle(failed); }; }

private:
    db::StepBatch& batch_;
    const ImportCounts& live_;
    ImportCounts stored_;
};

// One record's end added to the counts.
void Count(ImportCounts& counts, const RecordResult& result);


}  // namespace talvero::importer
