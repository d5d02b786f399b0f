/*
 * Looks for duplicates in two places: a lot in RTRC by department, group and checksum, and a
 * scanned label in TRCREAD by its text. SalvaLettura records the readings that CheckExist later
 * searches, and both pass the label through StoredLabelText so that stored and searched texts
 * agree. A database error counts as not found and is not reported to the caller.
 */
#include "trace/lots/LotDuplicates.h"

#include "common/RowValues.h"
#include "db/SqlQuote.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Dates.h"
#include "platform/basic/Strings.h"
#include "platform/clock/Clock.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "trace/lots/LotChecksums.h"

namespace talvero::lots {

namespace {

constexpr int16_t kLabelWidth = 250;

// Val reads the number a text begins with, so an empty row field counts as zero too.
bool rowIsZero(const LotEntry& entry) { return basic::Val(entry.row) == 0; }

QString labelCondition(const QString& text)
{
    QString sql = QStringLiteral(" WHERE RDTEXT = '") + db::QuoteSqlCut(text, kLabelWidth) + QLatin1Char('\'');
    // With this setting a label counts as read only if it was read today; yesterday's reading of
    // the same text is not found.
    if (settings::setup().IngresVincoloData != 0)
        sql += QStringLiteral(" AND DATANR = ") + QString::number(basic::DayNumber(clock::Today()));
    return sql;
}

}  // namespace

std::optional<long> PlaceNumber(const QString& text)
{
    bool ok = false;
    // The whole trimmed text must be a number: " 12 " gives 12, while "12a" and "" give none.
    const long value = basic::Trim(text).toLong(&ok);
    return ok ? std::optional<long>(value) : std::nullopt;
}

bool CheckExistRTRC(const LotEntry& entry, db::Recordset& rs, int32_t serialNumber)
{
    // This exit leaves rs as the caller passed it; the other false results close it.
    if (rowIsZero(entry))
        return false;
    const auto department = PlaceNumber(entry.department);
    const auto group = PlaceNumber(entry.group);
    if (!department || !group) {
        rs.close();
        return false;
    }
    const QString checksum = CalcChecksum32(entry, entry.department, entry.group, entry.pqc ? QStringLiteral("1") : QStringLiteral("0"),
                                            common::DayFirstDate(clock::Today()));
    try {
        // A serial number limits the search to that lot whatever its FLAG and STATUS; with 0, lots
        // with FLAG 2 or STATUS 10 and above are left out. The descending order puts the highest
        // serial number first.
        const QString query = QStringLiteral("SELECT * FROM RTRC WHERE RIGA > 0") +
                        (serialNumber != 0 ? QStringLiteral(" AND SERIALNUMBER = ") + QString::number(serialNumber)
                                           : QStringLiteral(" AND FLAG <> 2 AND STATUS < 10")) +
                        QStringLiteral(" AND CODREP = ") + QString::number(*department) + QStringLiteral(" AND CODGM = ") +
                        QString::number(*group) + QStringLiteral(" AND CHECKSUM = '") + db::QuoteSql(checksum) +
                        QStringLiteral("' ORDER BY SERIALNUMBER DESC");
        rs = db::Select(query);
        // On true, rs stays open on the first match for the caller to read.
        if (!rs.eof())
            return true;
    } catch (const basic::BasicError&) {
    }
    rs.close();
    return false;
}

// Two labels that differ only after character 250 count as the same.
QString StoredLabelText(const QString& label) { return basic::Trim(label).left(kLabelWidth); }

bool CheckExist(const LotEntry& entry, const QString& label)
{
    if (rowIsZero(entry))
        return false;
    const QString text = StoredLabelText(label);
    if (text.isEmpty())
        return false;
    ui::SetHourglass(true);
    bool found = false;
    try {
        const QString query = QStringLiteral("SELECT * FROM TRCREAD") + labelCondition(text);
        found = !db::Select(query).eof();
    } catch (const basic::BasicError&) {
    }
    // Reached after a caught database error as well, so the hourglass does not stay on.
    ui::SetHourglass(false);
    return found;
}

void SalvaLettura(const QString& label)
{
    const QString text = StoredLabelText(label);
    if (text.isEmpty())
        return;
    try {
        // Today's day number is stored with the text because labelCondition may compare it.
        const QString query = QStringLiteral("INSERT INTO TRCREAD (DATANR, RDTEXT) VALUES (") + QString::number(basic::DayNumber(clock::Today())) +
                        QStringLiteral(", '") + db::QuoteSqlCut(text, kLabelWidth) + QStringLiteral("')");
        db::Execute(query);
    } catch (const basic::BasicError&) {
        // A label that cannot be stored is simply not recorded.
    }
}

}  // namespace talvero::lots
