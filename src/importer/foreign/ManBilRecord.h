#pragma once
#include "records/RecordLayout.h"

#include <QString>
#include <cstdint>

namespace talvero::importer {

class ImportRecord;

// The MANBIL article record: 665 bytes, offsets from 0, CR LF included.
const records::RecordLayout& ManBil();

// The fields the import reads, by name in ManBil().
namespace manbil {
inline const QString Reparto = QStringLiteral("Reparto"), CodAlfa = QStringLiteral("CodAlfa"),
                     Iva = QStringLiteral("Iva"), TipoVendita = QStringLiteral("TipoVendita"),
                     Gruppo = QStringLiteral("Gruppo"), Prezzo = QStringLiteral("Prezzo"),
                     Tara = QStringLiteral("Tara"), NumeroPlu = QStringLiteral("NumeroPlu"),
                     Etichetta = QStringLiteral("Etichetta"), UseOff = QStringLiteral("UseOff"),
                     SelOff = QStringLiteral("SelOff"), Testo = QStringLiteral("Testo"), Ean = QStringLiteral("Ean"),
                     Tracc = QStringLiteral("Tracc");
}  // namespace manbil

// The text lines of the text field are separated by this character.
inline constexpr QChar kGroupSeparator = QChar(0x1D);

// The value of a one-character code, as decimal text: the Windows-1252 byte of its first character
// (not the decoded character): digits 0-9, capitals 10-35, bytes 100-199 0-99; other bytes from
// 91 up as they are, below "0" 0.
QString CodAlfaToNum(const QString& text);
// A three-character code read place by place (only the first may be a letter): "A23" 1023.
int16_t CodAlfa3ToNum(const QString& text);

// The leading number of a field whose blanks count as zeros (price, traceability marker).
double BlanksAsZeros(const QString& field);

// Every presence flag on except the article number's; the default line flags (ten "S", one empty).
void InizializzaRecordFlag();
// Applies the flag record: a field is on when it holds an S of either case; the text field gives
// the line flags when it holds ten separators or more.
void sRecordFlag(const ImportRecord& record);
// Whether the field's presence flag is on (a field without one: always).
bool ManBilOn(const QString& field);
// Whether text line k (from 1) is on; false beyond the last line flag.
bool ManBilLineOn(int k);
int ManBilLineFlagCount();

}  // namespace talvero::importer
