#include "db/upgrade/ladder/Checksums.h"

#include "common/Crc.h"
#include "db/upgrade/ladder/LadderSql.h"
#include "db/upgrade/ladder/RowValues.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/ui/Ui.h"
#include "settings/Setup.h"

#include <cmath>

namespace talvero::db::upgrade {

using namespace ladder;

namespace {

QString pairOf(const QString& flags, int n)
{
    return flags.mid(2 * (n - 1), 2).rightJustified(2, QLatin1Char('0'));
}

QString riga(int n)
{
    return QStringLiteral("RIGA") + QString::number(n);
}

// CODICEn / BCODICEn as the number their text begins with, to the nearest whole number.
long codeNumber(const Recordset& rows, const QString& field)
{
    const basic::Variant code = rows.field(field);
    if (code.isNull() || code.isEmpty())
        return 0;
    return std::lround(std::nearbyint(basic::Val(code)));
}

void storeChecksum(const Recordset& rows, const QString& digits)
{
    // The serial number goes in as the engine reads it: a Null one makes the statement invalid.
    Exec(QStringLiteral("UPDATE RTRC SET CHECKSUM = '") + digits + QLatin1Char('\'') +
         QStringLiteral(" WHERE SERIALNUMBER = ") + rows.field(QStringLiteral("SERIALNUMBER")).toString());
}

QString checksum16(const Recordset& rows)
{
    const QString norm = rows.field(QStringLiteral("NORM")).toString();
    const QString maci = rows.field(QStringLiteral("MACI")).toString();
    int16_t reg = 0;
    for (int n = 1; n <= 30; ++n)
        if (ColumnCounts(norm, maci, n))
            reg = common::CalcCrc16(TrimmedText(rows, riga(n)), reg);
    return HexDigits(static_cast<uint16_t>(reg), 4);
}

QString checksum32(const Recordset& rows)
{
    const QString norm = rows.field(QStringLiteral("NORM")).toString();
    const QString maci = rows.field(QStringLiteral("MACI")).toString();
    int32_t reg = -1;
    bool taken = false;
    for (int n = 1; n <= 30; ++n) {
        const QString number = QString::number(n);
        if (!ColumnCounts(norm, maci, n) || codeNumber(rows, QStringLiteral("CODICE") + number) == 99 ||
            codeNumber(rows, QStringLiteral("BCODICE") + number) == 99)
            continue;
        reg = common::CalcCrc32(TrimmedText(rows, riga(n)), reg);
        taken = true;
    }
    if (taken) {
        if (settings::setup().IngresVincoloData != 0)
            reg = common::CalcCrc32(DayFirstDate(rows.field(QStringLiteral("DATA_CARICO"))), reg);
        for (const char* field : {"PQCCOL", "CODREP", "CODGM"})
            reg = common::CalcCrc32(QString::number(LongOr(rows, QLatin1String(field))), reg);
    }
    return HexDigits(~static_cast<uint32_t>(reg), 8);
}

}  // namespace

bool ColumnCounts(const QString& norm, const QString& maci, int n)
{
    return pairOf(norm, n) != QLatin1String("00") || pairOf(maci, n) != QLatin1String("00");
}

void InitRTRC_Checksum()
{
    try {
        Recordset rows = Read(QStringLiteral("SELECT * FROM RTRC ") + QStringLiteral(" WHERE RIGA > 0 AND STATUS < ") +
                              QStringLiteral("6") + QStringLiteral(" ORDER BY RIGA"));
        for (; !rows.eof(); rows.moveNext())
            storeChecksum(rows, checksum16(rows));
        rows.close();
    } catch (const basic::BasicError& e) {
        ui::MsgBox(QStringLiteral("InitRTRC_Checksum Error: ") + QString::number(e.number()) + QLatin1Char('\r') +
                       e.description(),
                   ui::mb::Critical, QStringLiteral("DEBUG"));
    }
}

void UpdateRTRC_Checksum32(bool onlyOpen)
{
    try {
        Recordset rows = Read(QStringLiteral("SELECT * FROM RTRC ") + QStringLiteral(" WHERE RIGA > 0 ") +
                              (onlyOpen ? QStringLiteral(" AND STATUS < ") + QStringLiteral("10") : QString()) +
                              QStringLiteral(" ORDER BY RIGA"));
        for (; !rows.eof(); rows.moveNext())
            storeChecksum(rows, checksum32(rows));
        rows.close();
    } catch (const basic::BasicError&) {
        // Ends silently; the rows done keep their new checksums.
    }
}

}  // namespace talvero::db::upgrade
