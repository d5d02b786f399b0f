/*
 * Builds the default ETIPLU row as a list of column and value pairs, which SetDefaultETIPLU puts
 * into a recordset row; the list can also be used without a recordset.
 */
#include "importer/foreign/DefaultRows.h"

#include "db/Recordset.h"

namespace talvero::importer {

QList<ColumnValue> DefaultETIPLU(int16_t nReparto, int32_t nPlu)
{
    using basic::Variant;
    // One 16-bit zero serves all the number columns that start at 0.
    const auto zero = Variant(int16_t(0));
    QList<ColumnValue> row{{QStringLiteral("CODREP"), Variant(nReparto)},
                           {QStringLiteral("CODPLU"), Variant(nPlu)},
                           {QStringLiteral("LABELN"), zero},
                           {QStringLiteral("LFLAG"), Variant(QStringLiteral("0000"))}};
    for (const char* column :
         {"TF1", "TF2", "TF3", "TF4", "INGFONT", "ORGTEXT", "ADVTEXT", "PCKTEXT", "SELTEXT", "USETEXT"})
        row.append({QString::fromLatin1(column), zero});
    row.append({QStringLiteral("DFLAGS"), Variant(QStringLiteral("0000"))});
    row.append({QStringLiteral("DSFLAG"), Variant(QStringLiteral("0"))});
    for (const char* column :
         {"NUTRI", "FIXWHT", "PLSWHT", "MI1WHT", "MI2WHT", "AVELEN", "SPLEN", "LBLPOS", "USEOFF", "SELOFF"})
        row.append({QString::fromLatin1(column), zero});
    row.append({QStringLiteral("FLAG"), Variant(int16_t(1))});
    return row;
}

void SetDefaultETIPLU(int16_t nReparto, int32_t nPlu, db::Recordset& rs_Appoggio)
{
    // This sets every listed column, CODREP and CODPLU included, so it has to run before the
    // record's own fields are set or it would overwrite them.
    for (const auto& [column, value] : DefaultETIPLU(nReparto, nPlu))
        rs_Appoggio.setField(column, value);
}

}  // namespace talvero::importer
