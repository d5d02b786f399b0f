#pragma once
#include "records/RecordLayout.h"
#include "state/Bz00VarpState.h"

#include <QList>
#include <QString>
#include <utility>

namespace talvero::importer {

// The BZ00VARP article record: 101 bytes, offsets from 0, CR LF included.
const records::RecordLayout& Bz00Varp();
// The record read with "/XEL": 104 bytes, with a picture-key number and no font fields.
const records::RecordLayout& Bz00VarpXEL();
// The fields of Bz00VarpXEL() copied into Bz00Varp(), as (from, to); the rest is not copied.
const QList<std::pair<QString, QString>>& Bz00VarpXelMap();

// The fields the import reads, by name in the layouts.
namespace bz00 {
inline const QString Articolo = QStringLiteral("Articolo"), Gruppo = QStringLiteral("Gruppo"),
                     Prezzo = QStringLiteral("Prezzo"), Ean = QStringLiteral("Ean"), Font1 = QStringLiteral("Font1"),
                     Font2 = QStringLiteral("Font2"), Riga1 = QStringLiteral("Riga1"), Riga2 = QStringLiteral("Riga2"),
                     UseOff = QStringLiteral("UseOff"), Tara = QStringLiteral("Tara"), Tracc = QStringLiteral("Tracc"),
                     Testo = QStringLiteral("Testo"), Iva = QStringLiteral("Iva"),
                     Prefisso = QStringLiteral("Prefisso"), TipoPrezzo = QStringLiteral("TipoPrezzo"),
                     Tasto = QStringLiteral("Tasto"), Cancella = QStringLiteral("Cancella");
}  // namespace bz00

// The default masks written into an empty mask file.
QString DefaultBz00Mask();
QString DefaultBz00MaskXel();

// The 101-byte record with the fields of a 104-byte one copied in; the font bytes of `record`
// stay as they are.
QString Bz00VarpFromXel(const QString& xel, QString record);
// Puts a record of the file into the buffer of the layout in force ("/XEL": the 104-byte one,
// converted at once into the 101-byte buffer).
void LoadBz00Record(const QString& raw);
// Converts the 104-byte buffer into the 101-byte one.
void Copy_Bz00Varp_from_Bz00VarpXEL();

// The flags of the mask in the buffers: a flag is on when its field holds an S of either case;
// the fonts only without "/XEL", the key only with it.
void sRecordFlagBZ00();
// The flags of a new BZ00VARP file: with DefaultSN 1 from the mask file FileSN of the program
// folder (found in any letter case; written with the default mask of the layout while it is
// empty), else the built-in ones. A mask file that cannot be opened, read or written raises
// (error 75); the import ends before its first record.
void InizializzaRecordFlagBZ00();
// Whether the field of that flag is imported in this file.
bool Bz00On(Bz00Flag flag);

}  // namespace talvero::importer
