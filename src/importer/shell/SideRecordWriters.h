#pragma once
#include <QString>

// The 4PLU-SEQ kinds that hang off an article or stand beside it. True when every statement ran.
namespace talvero::importer {

// Kind 07: writes or marks (data position 116 "A") the picture key of the line's article.
bool InsPKey(const QString& codRep, const QString& codPlu, const QString& desPKey);
// Kinds 11 (fRecordType11) to 19: the article's ingredient text, part by part.
bool InsIng(const QString& codRep, const QString& codPlu, const QString& desPlu, bool fRecordType11);
// Kind 20: replaces one date text; the line's department and article are not used. A failure logs
// its statement to IMPORT.LOG.
bool InsData(const QString& codRep, const QString& codPlu, const QString& desTxt);

}  // namespace talvero::importer
