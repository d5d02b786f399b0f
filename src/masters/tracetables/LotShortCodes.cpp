/*
 * Links a lot row of the register RTRC with a short code, stored in DTRC. The ticks per column
 * exist in two forms: booleans for the callers and a text of two-character cells in the table.
 * LotCells makes the text and TicksOf reads it back, so the two must agree on the cell width.
 * RegisterTexts only reads the register, and saving touches DTRC alone.
 */
#include "masters/tracetables/LotShortCodes.h"

#include "db/Sql.h"
#include "lots/LotRow.h"
#include "platform/basic/Conversions.h"

namespace talvero::masters::tracetables {

namespace {

LotTicks TicksOf(const basic::Variant& cells)
{
    LotTicks ticks = {};
    if (cells.isNull())
        return ticks;
    const QString text = cells.toString();
    // Column i is read at character 2 * i: "0007" ticks the second column only. Any number above 0
    // is a tick, whichever row it names, and a text that ends early leaves the rest unticked.
    for (int i = 0; i < kLotColumns; ++i)
        ticks[size_t(i)] = basic::Val(text.mid(2 * i, 2)) > 0;
    return ticks;
}

std::optional<QString> TextOf(const basic::Variant& value)
{
    return value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
}

}  // namespace

std::optional<std::array<std::optional<QString>, kLotColumns>> RegisterTexts(const QString& row, bool open)
{
    // Several records can share a RIGA, but only the first is read, so the ORDER BY decides which
    // texts are returned. With `open`, a Null STATUS is left out too, as it does not compare below
    // 10.
    const db::Recordset rs =
        db::Select(db::Sql(open ? "SELECT * FROM RTRC WHERE RIGA = %1 AND STATUS < 10 ORDER BY CODREP, CODGM, rowid"
                                : "SELECT * FROM RTRC WHERE RIGA = %1 ORDER BY CODREP, CODGM, rowid")
                       .number(row));
    if (rs.eof())
        return std::nullopt;
    std::array<std::optional<QString>, kLotColumns> texts;
    for (int i = 0; i < kLotColumns; ++i)
        texts[size_t(i)] = TextOf(rs.field(lots::LotRow::textColumn(i + 1)));
    return texts;
}

std::optional<LotAssociation> LoadLotAssociation(const QString& row)
{
    const db::Recordset rs = db::Select(db::Sql("SELECT * FROM DTRC WHERE LOTTO = %1").number(row));
    if (rs.eof())
        return std::nullopt;
    return LotAssociation{.shortCode = TextOf(rs.field(QStringLiteral("CODBR1"))),
                          .description = TextOf(rs.field(QStringLiteral("DESBR1"))),
                          .normal = TicksOf(rs.field(QStringLiteral("NORMALE"))),
                          .minced = TicksOf(rs.field(QStringLiteral("MACINATO")))};
}

QString LotCells(const QString& row, const LotTicks& ticks)
{
    // Row "7" ticked in columns 1 and 3 gives "070007" and seven times "00", 20 characters in all.
    // The row must lie between 1 and 99: 0 would read back as unticked and three digits would
    // shift the cells.
    const QString cell = row.trimmed().rightJustified(2, QLatin1Char('0'));
    QString cells;
    for (const bool ticked : ticks)
        cells += ticked ? cell : QStringLiteral("00");
    return cells;
}

void SaveLotAssociation(const QString& row, const QString& shortCode, const QString& description,
                        const LotTicks& normal, const LotTicks& minced)
{
    // An empty code counts as 0. Code 12 is stored as CODBR1 12 and CODBR2 62.
    const qint64 code = qint64(basic::Val(shortCode));
    db::SqlRow inserted(QStringLiteral("DTRC"));
    inserted.number(QStringLiteral("CODREP"), 0)
        .number(QStringLiteral("LOTTO"), row)
        .text(QStringLiteral("NORMALE"), LotCells(row, normal), 20)
        .text(QStringLiteral("MACINATO"), LotCells(row, minced), 20)
        .number(QStringLiteral("FLAG"), 0)
        .number(QStringLiteral("CODBR1"), code)
        .text(QStringLiteral("DESBR1"), description, 20)
        .number(QStringLiteral("CODBR2"), code + 50)
        .text(QStringLiteral("DESBR2"), description, 20);
    // The DELETE is given by hand and names LOTTO alone, so records of the lot under any CODREP
    // go, not just those under the 0 written here.
    db::ReplaceRow(db::Sql("DELETE FROM DTRC WHERE LOTTO = %1").number(row), inserted.insert());
}

}  // namespace talvero::masters::tracetables
