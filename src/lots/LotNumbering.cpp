#include "lots/LotNumbering.h"

#include "common/ErrorBox.h"
#include "common/lookups/LookupQuery.h"
#include "common/ProgramAbort.h"
#include "db/ErrorMap.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "lots/LotUpkeep.h"

#include <optional>

namespace talvero::lots {

namespace {

// The given column of the newest row (greatest serial number) of the department and group.
std::optional<long> newestRow(const QString& column, const QString& department, const QString& group)
{
    // The column is the code's own ("RIGA", "RIGA + 1"); department and group go in as numbers.
    db::Recordset rs = db::Select(db::Sql(QStringLiteral("SELECT ") + column
                                          + QStringLiteral(" FROM RTRC WHERE SERIALNUMBER = (SELECT MAX(SERIALNUMBER) "
                                                           "FROM RTRC WHERE CODREP = %1 AND CODGM = %2)"))
                                      .number(department)
                                      .number(group));
    if (rs.eof() || rs.field(0).isNull())
        return std::nullopt;
    return basic::CLng(rs.field(0));
}

// The newest row's column read as a short code: 1 with no row, above MaxShortcode and on an error
// of the read; the database held by another station is raised (1 may be a row with a live lot).
int16_t shortcode(const QString& column, const QString& department, const QString& group)
{
    ui::HourglassScope busy;
    return lookups::lookup<int16_t>(
        lookups::Pointer::Untouched, 1,
        [&] {
            const auto value = newestRow(column, department, group);
            return !value || *value > settings::setup().MaxShortcode ? int16_t(1) : static_cast<int16_t>(*value);
        });
}

std::function<void(const QString&)>& serialNumberFailure()
{
    static std::function<void(const QString&)> failure;
    return failure;
}

long waitingLots()
{
    const QString query =
        QStringLiteral("SELECT COUNT(*) AS NUM FROM RTRC WHERE RIGA > 0 AND (FLAG > 0 OR FLGUPD > 0) AND STATUS < ")
        + QStringLiteral("10");
    return basic::CLng(db::Select(query).field(QStringLiteral("NUM")));
}

}  // namespace

QString GetNextRTRCSerialNumber()
{
    try {
        // The next number of each of the three tables, read by one statement (an import asks for
        // one a line): the greatest wins, the first of equal ones.
        static const QString next = QStringLiteral(
            "SELECT (SELECT MAX(SERIALNUMBER) + 1 FROM SHORTCODE), (SELECT MAX(SERIALNUMBER) + 1 FROM RTRC_REG), "
            "(SELECT MAX(SERIALNUMBER) + 1 FROM RTRC)");
        db::Recordset rs = db::Select(next);
        const auto text = [&](int column, const QString& none) {
            const basic::Variant value = rs.eof() ? basic::Variant::null() : rs.field(column);
            return value.isNull() ? none : value.toString();
        };
        QString best = text(0, QStringLiteral("0"));
        for (const auto& [column, none] : {std::pair{1, QStringLiteral("0")}, std::pair{2, QStringLiteral("1")}}) {
            const QString candidate = text(column, none);
            if (basic::Val(candidate) > basic::Val(best))
                best = candidate;
        }
        return best;
    } catch (const basic::BasicError& e) {
        if (serialNumberFailure()) {
            serialNumberFailure()(e.description());
            return {};
        }
        if (db::IsBusyError(e))  // another station holds the database: no lot, no doubtful number
            throw;
        ShowSerialNumberFailure(e.description());
        common::AbortProgram();
        return {};
    }
}

void SetSerialNumberFailure(std::function<void(const QString& description)> failure)
{
    serialNumberFailure() = std::move(failure);
}

void ShowSerialNumberFailure(const QString& description)
{
    common::Show(common::ErrorBoxForm::Description().titled(QStringLiteral("FATAL ERROR in GetNextRTRCSerialNumber()")),
                 description);
}

int16_t GetNextRTRCShortcode(const QString& department, const QString& group)
{
    // Past the highest short code the numbering starts again at 1.
    return shortcode(QStringLiteral("RIGA + 1"), department, group);
}

int16_t GetLastRTRCShortcode(const QString& department, const QString& group)
{
    return shortcode(QStringLiteral("RIGA"), department, group);
}

bool isRigaZero(const QString& department, const QString& group)
{
    return lookups::lookup<bool>(
        lookups::Pointer::Untouched, false,
        [&] {
            return !db::Select(db::Sql("SELECT RIGA FROM RTRC WHERE RIGA = 0 AND CODREP = %1 AND CODGM = %2")
                                   .number(department)
                                   .number(group))
                        .eof();
        });
}

bool LotsWaiting()
{
    if (waitingLots() > 0)
        return true;
    const settings::Setup& s = settings::setup();
    UpdateRTRCDates(0, s.PrimaSogliaGiorni, s.SecondaSogliaGiorni, 1);
    return waitingLots() > 0;
}

}  // namespace talvero::lots
