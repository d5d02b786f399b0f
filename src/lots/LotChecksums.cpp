/*
 * Computes the lot checksums, a CRC-32 and an older CRC-16, for the entry on screen and for stored
 * RTRC rows. Either way the counting columns are picked first and their texts then go in column
 * order to a shared function, which carries one CRC register from text to text, so the order
 * decides the value. UpdateRTRC_Checksum32 walks the stored rows and hands their new CRC-32 to a
 * ChecksumStore, which may hold writes back until it is flushed.
 */
#include "lots/LotChecksums.h"

#include "common/Crc.h"
#include "common/RowValues.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "state/Setup.h"
#include "lots/LotRow.h"

#include <cmath>

namespace talvero::lots {

using namespace common;

namespace {

// Whether pair n of the flags is other than "00", a pair cut short by the end of the text padded on
// the left with "0" (read in place: the walks ask it thirty times a row).
bool pairSet(const QString& flags, int n)
{
    // A pair wholly past the end of the text comes out empty and counts as not set. With "00015"
    // pair 1 is "00" and not set, pair 2 is "01" and set, and pair 3 is the lone "5", read as "05"
    // and set; a lone "0" would not be.
    const QStringView pair = QStringView(flags).mid(2 * (n - 1), 2);
    if (pair.size() == 2)
        return pair != QLatin1String("00");
    return pair.size() == 1 && pair[0] != QLatin1Char('0');
}

// The stored-row counterpart of CalcChecksum32. Column choice, trimming and the order of the tail
// (day, P.Q.C., department, group) must stay the same in both, or CheckExistRTRC would no longer
// find a stored lot by the checksum of the screen.
QString checksum32(const db::Recordset& rows)
{
    const QString norm = rows.field(QStringLiteral("NORM")).toString();
    const QString maci = rows.field(QStringLiteral("MACI")).toString();
    QStringList selected;
    for (int n = 1; n <= LotRow::kColumns; ++n) {
        // The codes only of a column its flags count (most of a lot's thirty are not).
        if (ColumnCounts(norm, maci, n)
            && ColumnSelected(true, ColumnCode(rows.field(LotRow::codeColumn(n))),
                              ColumnCode(rows.field(LotRow::secondCodeColumn(n)))))
            selected << TrimmedText(rows, LotRow::textColumn(n));
    }
    QStringList tail;
    if (settings::setup().IngresVincoloData != 0)
        tail << DayFirstDate(rows.field(QStringLiteral("DATA_CARICO")));
    for (const char* field : {"PQCCOL", "CODREP", "CODGM"})
        tail << QString::number(LongOr(rows, QLatin1String(field)));
    return LotChecksum32(selected, tail);
}

}  // namespace

long ColumnCode(const basic::Variant& code)
{
    if (code.isNull() || code.isEmpty())
        return 0;
    // In the default rounding mode nearbyint takes a half to the even neighbour, so 2.5 gives 2
    // and 3.5 gives 4. The value is whole by then, and lround just converts it.
    return std::lround(std::nearbyint(basic::Val(code)));
}

bool ColumnSelected(bool flagged, long code, long bcode) { return flagged && code != 99 && bcode != 99; }

QString LotChecksum32(const QStringList& selectedTexts, const QStringList& tail)
{
    // The register starts with all bits set and is inverted at the end. With no selected text it
    // stays -1, whose inverse is 0, hence "00000000"; the tail is left out in that case, so
    // department and day alone give no checksum.
    int32_t reg = -1;
    if (!selectedTexts.isEmpty()) {
        for (const QString& text : selectedTexts)
            reg = CalcCrc32(text, reg);
        for (const QString& part : tail)
            reg = CalcCrc32(part, reg);
    }
    return HexDigits(~static_cast<uint32_t>(reg), 8);
}

QString CalcChecksum32(const LotEntry& entry, const QString& department, const QString& group, const QString& pqc,
                       const QString& loadingDay)
{
    QStringList selected;
    for (const LotColumn& c : entry.columns)
        if (ColumnSelected(c.packaged || c.minced, ColumnCode(c.code), ColumnCode(c.bcode)))
            selected << basic::Trim(c.text);
    QStringList tail;
    if (settings::setup().IngresVincoloData != 0)
        tail << loadingDay;
    // Same order as PQCCOL, CODREP and CODGM in checksum32.
    tail << pqc << department << group;
    return LotChecksum32(selected, tail);
}

QString CalcChecksum(const LotEntry& entry)
{
    // The texts go in as typed because LotChecksum16 trims them. The field codes are not asked
    // here, so a column with code 99 still enters this form, unlike the CRC-32.
    QStringList selected;
    for (const LotColumn& c : entry.columns)
        if (c.packaged || c.minced)
            selected << c.text;
    return selected.isEmpty() ? QString() : LotChecksum16(selected);
}

QString LotChecksum16(const QStringList& texts)
{
    // Starts at 0 and is not inverted at the end, so an empty list gives "0000".
    int16_t reg = 0;
    for (const QString& text : texts)
        reg = CalcCrc16(basic::Trim(text), reg);
    // The unsigned cast keeps a register with its top bit set from being sign-extended when it is
    // widened: -1 goes on as 65535, four digits.
    return HexDigits(static_cast<uint16_t>(reg), 4);
}

QString RowChecksum16(const db::Recordset& row)
{
    const QString norm = row.field(QStringLiteral("NORM")).toString();
    const QString maci = row.field(QStringLiteral("MACI")).toString();
    QStringList selected;
    for (int n = 1; n <= LotRow::kColumns; ++n)
        if (ColumnCounts(norm, maci, n))
            selected << TextOr(row, LotRow::textColumn(n));
    return LotChecksum16(selected);
}

bool ColumnCounts(const QString& norm, const QString& maci, int n) { return pairSet(norm, n) || pairSet(maci, n); }

void StoreChecksum(const db::Recordset& rows, const QString& digits)
{
    // The serial number goes in as the engine reads it: a Null one makes the statement invalid.
    db::Execute(QStringLiteral("UPDATE RTRC SET CHECKSUM = '") + digits + QLatin1Char('\'')
                + QStringLiteral(" WHERE SERIALNUMBER = ") + rows.field(QStringLiteral("SERIALNUMBER")).toString());
}

void ChecksumStore::store(const db::Recordset& rows, const QString& digits)
{
    const basic::Variant serial = rows.field(QStringLiteral("SERIALNUMBER"));
    // Whole-number serials can be matched as keys of the windowed update; the digits wait beside
    // them.
    if (serial.type() == basic::Variant::Type::Long || serial.type() == basic::Variant::Type::Integer) {
        waiting_.add({serial}, {basic::Variant(digits)});
        return;
    }
    // The waiting rows go first, so the writes keep the order of the walk and are already sent if
    // the single statement below raises.
    waiting_.flush();
    StoreChecksum(rows, digits);
}

void UpdateRTRC_Checksum32(bool onlyOpen)
{
    // The columns checksum32 and StoreChecksum read.
    QStringList read{QStringLiteral("NORM"), QStringLiteral("MACI"), QStringLiteral("DATA_CARICO"),
                     QStringLiteral("PQCCOL"), QStringLiteral("CODREP"), QStringLiteral("CODGM"),
                     QStringLiteral("SERIALNUMBER")};
    read << LotRow::textColumns() << LotRow::codeColumns() << LotRow::secondCodeColumns();
    try {
        // Declared ahead of the store, so it is still in place for the writes made during the walk
        // and for the flush after it.
        const db::WalkIndex bySerial(QStringLiteral("RTRC"), QStringLiteral("SERIALNUMBER"));  // StoreChecksum's key
        ChecksumStore checksums;
        db::WalkByRowid(QStringLiteral("SELECT rowid FROM RTRC WHERE RIGA > 0 ")
                            + (onlyOpen ? QStringLiteral(" AND STATUS < 10") : QString())
                            + QStringLiteral(" ORDER BY RIGA, rowid"),
                        QStringLiteral("RTRC"), read,
                        [&](const db::Recordset& row, qint64) { checksums.store(row, checksum32(row)); });
        // Writes the checksums still waiting when the walk ends. It stands inside the try, so a
        // failure here ends the run as quietly as one during the walk.
        checksums.flush();
    } catch (const basic::BasicError&) {
        // Ends silently; the rows done keep their new checksums.
    }
}

}  // namespace talvero::lots
