#pragma once
#include "records/RecordLayout.h"

#include <QString>

// The two exchange files of the older traceability software, one layout each for the readers
// (cut) and the export (compose). Field names are the columns the export reads them from.
namespace talvero::importer {

// 4TRC-SEQ, 204 bytes: row code RIGA (2), the texts RIGA1 to RIGA10 (20 each), CR LF.
const records::RecordLayout& TrcSeq();
// 4TRB-SEQ, 245 bytes: short code CODSHS (3), DESSHS (20), then per column k the code COLk (2)
// and the text RIGAk (20), CR LF.
const records::RecordLayout& TrbSeq();

// The name of column k's text (RIGAk) and code (COLk), k from 1 to 10.
QString TextField(int k);
QString CodeField(int k);

// The 200 characters of a 4TRC-SEQ record after its row code.
QString TrcSeqTexts(const QString& record);

}  // namespace talvero::importer
