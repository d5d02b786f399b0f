#pragma once
#include "importer/shell/ImportVarno.h"

#include <QStringList>
#include <optional>

namespace talvero::importer {

// The frame's record loop with the records stored in write transactions of many records, each
// record in its own savepoint (a commit per statement would make a file of 100,000 records take
// many minutes). What a record wrote before its writer failed stays, as does every record before
// an error that ends the import. The tables are indexed on CODREP and CODPLU for the time of the
// import, so that looking a record's rows up keeps a long file linear; a table whose own index
// begins with them (PLU's unique key) is looked up through that one.
ImportCounts ReadInBatches(const ImportJob& job, const QStringList& indexedTables, const PerRecord& perRecord,
                           std::optional<records::RecordLayout> layout = std::nullopt);

}  // namespace talvero::importer
