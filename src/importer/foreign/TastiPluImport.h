#pragma once
#include <QString>

namespace talvero::importer {

class ImportRecord;
struct RecordResult;

// One TASTIPLU record: the article goes on the numbered picture key of its department (scale 0,
// category 0), marked for sending; every taken record marks its key row again, with no compare.
// Empty when taken, else a reject text or "ERROR: " and the error's description.
QString InsTastiPlu(const ImportRecord& record);

// One record as the dispatcher hands it: a blank key number is rejected without a line.
RecordResult ImportTastiPluRecord(const ImportRecord& record);
// Installs the TASTIPLU reader (kind 17) in the dispatcher.
void InstallTastiPluReader();

}  // namespace talvero::importer
