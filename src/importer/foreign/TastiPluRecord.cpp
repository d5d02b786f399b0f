/*
 * Builds, once at the first call, the layout of the key record: 3 + 6 + 2 bytes make 11.
 */
#include "importer/foreign/TastiPluRecord.h"

#include "importer/foreign/Bz00VarpRecord.h"

namespace talvero::importer {

const records::RecordLayout& TastiPlu()
{
    static const records::RecordLayout layout = records::RecordLayout::fromOffsets(
        QStringLiteral("TastiPlu"), 11,
        {{bz00::Tasto, 0, 3}, {bz00::Articolo, 3, 6}, {QStringLiteral("CrLf"), 9, 2}});
    return layout;
}

}  // namespace talvero::importer
