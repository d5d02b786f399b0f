#pragma once
#include "importer/shell/ImportVarno.h"
#include "records/RecordLayout.h"

#include <QString>
#include <array>
#include <cstdint>

// The Lista record of the other firm's LISTA5 (lot texts, one record per short code) and LISTA2
// (ingredient lines, one record per article) files, and the [LISTA5] settings of Impvarno.ini.
namespace talvero::importer {

// 779 bytes from 0-based offsets: REPARTO (2), CODICE (3), CODLUNGO (6), a spare byte, TESTO
// (765, fields separated by the byte 0x1D) and two bytes of record end.
const records::RecordLayout& Lista();
inline constexpr int kListaLength = 779;

// The text area split at every 0x1D: fields 1 to 20 (index 0 is field 1), as they stand; pieces
// after the twentieth are dropped, fields the area does not reach are empty.
std::array<QString, 20> ListaFields(const QString& textArea);

// A whole number of a Lista field (blanks around); a text that is none raises error 13.
long ListaWhole(const QString& field);
// The same as a 16-bit number: one outside that range raises error 13 too.
int16_t ListaShort(const QString& field);

// Reads BancoTracc and Campo01ToCol ... Campo20ToCol of [LISTA5] (defaults 0 and the field's own
// number) into the importer state, each the nearest whole number of its leading number. A value
// outside the 16-bit range raises (error 6) for the caller to handle.
void InizializzoValoriLista_INI();

// How the dispatcher's loop hands a Lista record to a yes/no writer: the header record of a .DAT
// kind (8, 10) is passed over uncounted, a blank department is rejected, the writer's true counts
// imported and false rejected, without a line.
RecordResult ListaRecordTo(const ImportJob& job, const ImportRecord& record, bool (*writer)(const ImportRecord&));

}  // namespace talvero::importer
