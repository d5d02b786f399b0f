#include "common/lookups/StockTotals.h"

#include "common/lookups/LookupQuery.h"
#include "common/ErrorBox.h"
#include "db/Sql.h"
#include "db/ErrorMap.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/StepRunner.h"

#include <QDate>
#include <optional>

namespace talvero::lookups {

namespace {

// A date as the user types it (day first, "07/03/2024"); nullopt when the text is no date.
std::optional<QDate> userDate(const QString& text)
{
    const basic::Variant value(text.trimmed());
    if (value.toString().isEmpty() || !basic::IsDate(value))
        return std::nullopt;
    return basic::CDate(value).date();
}

// The engine reads #a/b/c# month first; year first leaves no doubt.
QString dateLiteral(const QDate& date)
{
    return QLatin1Char('#') + date.toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char('#');
}

double sumOf(const QString& condition, const char* kind)
{
    db::Recordset rows = db::Select(QStringLiteral("SELECT SUM(QTA) AS QTATOT ") + condition
                                    + QStringLiteral(" AND CARICO = '") + QLatin1String(kind) + QLatin1Char('\''));
    if (rows.eof())
        return 0;
    const basic::Variant total = rows.field(QStringLiteral("QTATOT"));
    return total.isNull() ? 0 : total.toDouble();
}

// Grouped thousands and two decimals; the pattern writes no "0" before the comma (",50").
QString FormatTotal(double value) { return basic::Format(basic::Variant(value), QStringLiteral("###,###,###,###.#0")); }

}  // namespace

void TotalForMovements(const QString& store, const QString& department, const QString& article, const QString& dateFrom,
                       const QString& dateTo, QString& loads, QString& unloads, QString& balance)
{
    PointerScope pointer(Pointer::Busy);
    try {
        QString condition = QStringLiteral("FROM MOVIMENTI WHERE CODMAG = ") + requireWholeNumber(store)
            + QStringLiteral(" AND CODREP = ") + requireWholeNumber(department) + QStringLiteral(" AND CODPLU = ")
            + requireWholeNumber(article);
        const auto from = userDate(dateFrom);
        const auto to = userDate(dateTo);
        if (from && to)
            condition += QStringLiteral(" AND DATA >= ") + dateLiteral(*from) + QStringLiteral(" AND DATA <= ")
                + dateLiteral(*to);
        // An object that is not there or no longer valid skips its statement, as elsewhere.
        basic::StepRunner steps({db::err::ObjectNotSet, db::err::ObjectInvalid});
        double loaded = 0, unloaded = 0;
        steps.run([&] { loaded = sumOf(condition, "C"); });
        steps.run([&] { unloaded = sumOf(condition, "S"); });
        loads = FormatTotal(loaded);
        unloads = FormatTotal(unloaded);
        balance = FormatTotal(loaded - unloaded);
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("TotalForMovements"), e);
    } catch (const std::exception& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("TotalForMovements"), 0, QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace talvero::lookups
