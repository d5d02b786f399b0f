#include "trace/lots/LotChecksums.h"

#include "common/Crc.h"
#include "db/Database.h"
#include "platform/basic/Conversions.h"
#include "platform/clock/Clock.h"
#include "settings/Setup.h"

#include <exception>

namespace talvero::lots {

namespace {

constexpr int kColumns = 30;
constexpr int16_t kLeftOutCode = 99;

QString textOf(const basic::Variant& v) { return v.isNull() ? QString() : basic::CStr(v); }

// Characters 2n-1 and 2n of a layout, padded on the left with "0" when the text is shorter.
QString pairOf(const QString& layout, int n) { return layout.mid(2 * n - 2, 2).rightJustified(2, u'0'); }

// The number a code text begins with, to the nearest whole; Null, empty or no number give 0.
double codeOf(const basic::Variant& v) { return v.isNull() ? 0 : basic::roundHalfEven(basic::Val(v)); }

QString wholeText(const basic::Variant& v) { return v.isNull() ? QStringLiteral("0") : QString::number(basic::CLng(v)); }

// The checksum of the current row, or nothing fed when no column counts.
QString rowChecksum(const db::Recordset& rs)
{
    const QString norm = basic::CStr(rs["NORM"]);
    const QString maci = basic::CStr(rs["MACI"]);
    int32_t crc = -1;
    bool counted = false;
    for (int n = 1; n <= kColumns; ++n) {
        const QString index = QString::number(n);
        const bool counts = pairOf(norm, n) != u"00" || pairOf(maci, n) != u"00";
        if (!counts || codeOf(rs[QStringLiteral("CODICE") + index]) == kLeftOutCode
            || codeOf(rs[QStringLiteral("BCODICE") + index]) == kLeftOutCode)
            continue;
        crc = common::CalcCrc32(textOf(rs[QStringLiteral("RIGA") + index]).trimmed(), crc);
        counted = true;
    }
    if (counted) {
        if (settings::setup().IngresVincoloData != 0) {
            const basic::Variant loaded = rs["DATA_CARICO"];
            const QDate date = loaded.isNull() ? clock::Today() : basic::CDate(loaded).date();
            crc = common::CalcCrc32(date.toString(QStringLiteral("dd/MM/yyyy")), crc);
        }
        for (const char* column : {"PQCCOL", "CODREP", "CODGM"})
            crc = common::CalcCrc32(wholeText(rs[QString::fromLatin1(column)]), crc);
    }
    return QStringLiteral("%1").arg(static_cast<uint32_t>(~crc), 8, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

void UpdateRTRC_Checksum32(bool onlyOpen)
{
    try {
        db::SqlText() = QStringLiteral("SELECT * FROM RTRC ") + QStringLiteral(" WHERE RIGA > 0 ")
                        + (onlyOpen ? QStringLiteral(" AND STATUS < ") + QStringLiteral("10") : QString())
                        + QStringLiteral(" ORDER BY RIGA");
        db::Recordset rs = db::RunSqlText();
        while (!rs.eof()) {
            const QString checksum = rowChecksum(rs);
            db::SqlText() = QStringLiteral("UPDATE RTRC SET CHECKSUM = '") + checksum + u'\''
                            + QStringLiteral(" WHERE SERIALNUMBER = ") + QString::number(basic::CLng(rs["SERIALNUMBER"]));
            db::DbConnection().execute(db::SqlText());
            rs.moveNext();
        }
    } catch (const std::exception&) {
        // ends the run without a message; rows done keep their new checksum
    }
}

}  // namespace talvero::lots
