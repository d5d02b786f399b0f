#pragma once
#include <QString>

namespace talvero::importer {

// Kind 05 of 4PLU-SEQ: merges the label record into the article's ETIPLU row under the field
// mask of [4PLU] SNRec05, the deletion text IgnoraRec05 and the marker files DITIPER and DITEXT.
// True when the record was merged or nothing was to be written.
bool InsETI(const QString& codRep, const QString& codPlu, const QString& desEti);

// The suffix DITEXT adds to the description of an article whose sale text asks for it.
inline constexpr const char* kPreparatoIn = " Preparato in:ITALIA";

}  // namespace talvero::importer
