#pragma once
#include <QString>

namespace talvero::importer {

class ImportRecord;
struct RecordResult;

// The article record standing in the BZ00VARP buffers, under the file's presence flags: deletes
// the article (FLAG 2 on its PLU, ETIPLU, SHCODE and INGREDIENTI rows) or writes its VAT code,
// tare, article, label and short-code rows, saving the article and label rows only when they
// change; with "/XEL" and the key flag it leaves the article on the one picture key the record
// names. Empty when imported, else a reject text or "ERROR: " and the error's description.
QString InsBZ00Varp();

// One record as the dispatcher hands it, put into the buffers first: a mask record (applied with
// DefaultSN 0, else rejected without a line), a blank article number (rejected without a line),
// an article.
RecordResult ImportBz00VarpRecord(const ImportRecord& record);
// Installs the BZ00VARP reader (kind 11) in the dispatcher.
void InstallBz00VarpReader();

}  // namespace talvero::importer
