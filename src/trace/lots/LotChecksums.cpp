/*
 * Recomputes the stored checksums of lot rows: the update walks RTRC in RIGA order, builds each
 * row's digits from its counting columns and closing fields, and writes them back by serial
 * number. CheckExistRTRC finds duplicate lots by comparing CHECKSUM, so the inputs and their order
 * here must agree with the checksum it computes.
 */
#include "trace/lots/LotChecksums.h"

#include "common/Crc.h"
#include "common/RowValues.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "state/Setup.h"

#include <cmath>

namespace talvero::lots {

using namespace common;

namespace {

QString pairOf(const QString& flags, int n)
{
    // Pair n starts at character 2 * (n - 1): in "0110", pair 2 is "10". Past the end of the text
    // the pair is empty and becomes "00", so a short or Null flag text leaves the later columns
    // uncounted.
    return flags.mid(2 * (n - 1), 2).rightJustified(2, QLatin1Char('0'));
}

// CODICEn / BCODICEn as the number their text begins with, to the nearest whole number.
long codeNumber(const db::Recordset& rows, const QString& field)
{
    const basic::Variant code = rows.field(field);
    if (code.isNull() || code.isEmpty())
        return 0;
    // nearbyint takes a half to the even neighbour under the default rounding mode, so 98.5 gives
    // 98 and not 99; lround then only converts the type.
    return std::lround(std::nearbyint(basic::Val(code)));
}

QString checksum32(const db::Recordset& rows)
{
    const QString norm = rows.field(QStringLiteral("NORM")).toString();
    const QString maci = rows.field(QStringLiteral("MACI")).toString();
    // The register starts with all bits set and passes from call to call, so the same texts in
    // another order give another checksum.
    int32_t reg = -1;
    bool taken = false;
    for (int n = 1; n <= 30; ++n) {
        const QString number = QString::number(n);
        if (!ColumnCounts(norm, maci, n) || codeNumber(rows, QStringLiteral("CODICE") + number) == 99 ||
            codeNumber(rows, QStringLiteral("BCODICE") + number) == 99)
            continue;
        reg = CalcCrc32(TrimmedText(rows, RigaField(n)), reg);
        taken = true;
    }
    // With no column taken the register is still -1 and its complement is 0, so such a lot gets
    // the checksum of zero whatever its department or group.
    if (taken) {
        if (settings::setup().IngresVincoloData != 0)
            reg = CalcCrc32(DayFirstDate(rows.field(QStringLiteral("DATA_CARICO"))), reg);
        for (const char* field : {"PQCCOL", "CODREP", "CODGM"})
            reg = CalcCrc32(QString::number(LongOr(rows, QLatin1String(field))), reg);
    }
    return HexDigits(~static_cast<uint32_t>(reg), 8);
}

}  // namespace

bool ColumnCounts(const QString& norm, const QString& maci, int n)
{
    return pairOf(norm, n) != QLatin1String("00") || pairOf(maci, n) != QLatin1String("00");
}

QString RigaField(int n)
{
    return QStringLiteral("RIGA") + QString::number(n);
}

void StoreChecksum(const db::Recordset& rows, const QString& digits)
{
    // The serial number goes in as the engine reads it: a Null one makes the statement invalid.
    db::Execute(QStringLiteral("UPDATE RTRC SET CHECKSUM = '") + digits + QLatin1Char('\'') +
                QStringLiteral(" WHERE SERIALNUMBER = ") + rows.field(QStringLiteral("SERIALNUMBER")).toString());
}

void UpdateRTRC_Checksum32(bool onlyOpen)
{
    try {
        const db::WalkIndex bySerial(QStringLiteral("RTRC"), QStringLiteral("SERIALNUMBER"));  // StoreChecksum's key
        db::Recordset rows = db::Select(QStringLiteral("SELECT * FROM RTRC ") + QStringLiteral(" WHERE RIGA > 0 ") +
                        (onlyOpen ? QStringLiteral(" AND STATUS < ") + QStringLiteral("10") : QString()) +
                        QStringLiteral(" ORDER BY RIGA"));
        // Each row is stored before the next is read, so a failure midway leaves earlier rows
        // updated and later ones as they were.
        for (; !rows.eof(); rows.moveNext())
            StoreChecksum(rows, checksum32(rows));
        rows.close();
    } catch (const basic::BasicError&) {
        // Ends silently; the rows done keep their new checksums.
    }
}

}  // namespace talvero::lots
