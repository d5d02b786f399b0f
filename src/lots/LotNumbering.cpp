#include "lots/LotNumbering.h"

#include "common/ErrorBox.h"
#include "common/ProgramAbort.h"
#include "db/ErrorMap.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "state/LotState.h"
#include "state/Setup.h"
#include "lots/LotUpkeep.h"

#include <optional>

namespace talvero::lots {

namespace {

// The first column of the first row as text; `none` without a row or for Null.
QString firstText(const QString& sql, const QString& none)
{
    db::Recordset rs = db::Select(sql);
    if (rs.eof() || rs.field(0).isNull())
        return none;
    return rs.field(0).toString();
}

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

int16_t shortcode(const QString& column, const QString& department, const QString& group, bool raiseBusy = false)
{
    ui::HourglassScope busy;
    try {
        const auto value = newestRow(column, department, group);
        if (!value || *value > settings::setup().MaxShortcode)
            return 1;
        return static_cast<int16_t>(*value);
    } catch (const basic::BasicError& e) {
        if (raiseBusy && db::IsBusyError(e))
            throw;
        return 1;
    }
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
        QString best = firstText(QStringLiteral("SELECT MAX(SERIALNUMBER) + 1 FROM SHORTCODE"), QStringLiteral("0"));
        for (const auto& [sql, none] :
             {std::pair{QStringLiteral("SELECT MAX(SERIALNUMBER) + 1 FROM RTRC_REG"), QStringLiteral("0")},
              std::pair{QStringLiteral("SELECT MAX(SERIALNUMBER) + 1 FROM RTRC"), QStringLiteral("1")}}) {
            const QString next = firstText(sql, none);
            if (basic::Val(next) > basic::Val(best))
                best = next;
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

int16_t NextShortcodeUnlessBusy(const QString& department, const QString& group)
{
    return shortcode(QStringLiteral("RIGA + 1"), department, group, true);
}

int16_t GetLastRTRCShortcode(const QString& department, const QString& group)
{
    return shortcode(QStringLiteral("RIGA"), department, group);
}

bool isRigaZero(const QString& department, const QString& group)
{
    try {
        return !db::Select(db::Sql("SELECT RIGA FROM RTRC WHERE RIGA = 0 AND CODREP = %1 AND CODGM = %2")
                               .number(department)
                               .number(group))
                    .eof();
    } catch (const basic::BasicError& error) {
        if (db::IsBusyError(error))  // another station holds the database: no answer either way
            throw;
        return false;
    }
}

int16_t seTrasmissione()
{
    if (waitingLots() > 0)
        return 1;
    const settings::Setup& s = settings::setup();
    UpdateRTRCDates(0, s.PrimaSogliaGiorni, s.SecondaSogliaGiorni, 1);
    if (waitingLots() > 0)
        return 1;
    if (ui::MsgBox(QStringLiteral("Non ci sono variazioni, Vuoi fare la trasmissione globale ? "),
                   ui::mb::OKCancel | ui::mb::Question, QStringLiteral("Messaggio di servizio"))
        != ui::mb::OK)
        return 0;
    ChangedLotsOnly = 0;
    return 1;
}

}  // namespace talvero::lots
