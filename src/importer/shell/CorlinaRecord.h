#pragma once
#include "importer/shell/PluSeqLayouts.h"

#include <QString>

// The Corlina chain's 68-byte article record: its import into PLU and the export of the article
// table in the same record.
namespace talvero::importer {

// Replaces the article from the record's fields (cut by PluCorl()); codRep is the record's
// department trimmed. On failure the statement goes to IMPORT.LOG and the stored article stays.
bool InsPLUCorl(const QString& codRep, const QString& codPlu, const Fields& record);

// Writes QKVARIA.EXP in the program folder anew: one record per article not marked deleted. An
// article with a value longer than its field is left out with one IMPORT.LOG line naming it.
// The number of records written.
int32_t ExportCorlina();

}  // namespace talvero::importer
