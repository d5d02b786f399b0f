#pragma once
#include "importer/shell/RecordReader.h"

#include <QString>

// The readers of the maker's article files: 4PLU-SEQ (kinds 1 and 4), one change per line routed
// by its record-kind code, and the Corlina 68-byte records (kind 5).
namespace talvero::importer {

// One 4PLU-SEQ line: the pre-check, the writer of its code and the count.
RecordResult ImportPluSeqLine(const QString& line);
// One Corlina record: the article, then its short-code row.
RecordResult ImportPluCorlRecord(const ImportRecord& record);

// Installs both readers in the dispatcher.
void InstallNativeArticleReaders();

}  // namespace talvero::importer
