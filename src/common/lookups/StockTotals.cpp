#include "common/lookups/StockTotals.h"

#include "common/lookups/LookupQuery.h"
#include "common/lookups/ServiceError.h"
#include "db/Database.h"
#include "platform/basic/BasicError.h"

#include <QDate>
#include <cmath>

namespace talvero::lookups {

namespace {

// A date as the user types it, day first: "7/3/2024", "07/03/2024", "07-03-24"; two-digit years
// 00-29 are 2000-2029.
QDate userDate(const QString& text)
{
    struct Form {
        const char* pattern;
        bool twoDigitYear;
    };
    static constexpr Form forms[] = {{"d/M/yyyy", false}, {"d-M-yyyy", false}, {"d.M.yyyy", false},
                                     {"d/M/yy", true},    {"d-M-yy", true},    {"d.M.yy", true}};
    const QString t = text.trimmed();
    for (const Form& form : forms) {
        const QDate date = QDate::fromString(t, QString::fromLatin1(form.pattern));
        if (date.isValid())
            return form.twoDigitYear && date.year() < 1930 ? date.addYears(100) : date;
    }
    return {};
}

// The engine reads #a/b/c# month first; year first leaves no doubt.
QString dateLiteral(const QDate& date) { return QLatin1Char('#') + date.toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char('#'); }

double sumOf(const QString& condition, const char* kind)
{
    db::SqlText() = QStringLiteral("SELECT SUM(QTA) AS QTATOT ") + condition + QStringLiteral(" AND CARICO = '")
                    + QLatin1String(kind) + QLatin1Char('\'');
    db::Recordset rows = db::RunSqlText();
    if (rows.eof())
        return 0;
    const basic::Variant total = rows.field(QStringLiteral("QTATOT"));
    return total.isNull() ? 0 : total.toDouble();
}

}  // namespace

QString FormatTotal(double value)
{
    const QString digits = QString::number(std::fabs(value), 'f', 2);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString whole = digits.left(point);
    if (whole == QLatin1String("0"))
        whole.clear();  // the pattern has no zero digit before the decimals
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char('.'));
    const bool negative = value < 0 && digits != QLatin1String("0.00");
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char(',') + digits.mid(point + 1);
}

void TotalForMovements(const QString& store, const QString& department, const QString& article, const QString& dateFrom,
                       const QString& dateTo, QString& loads, QString& unloads, QString& balance)
{
    PointerScope pointer(Pointer::Busy);
    try {
        QString condition = QStringLiteral("FROM MOVIMENTI WHERE CODMAG = ") + requireWholeNumber(store)
                            + QStringLiteral(" AND CODREP = ") + requireWholeNumber(department)
                            + QStringLiteral(" AND CODPLU = ") + requireWholeNumber(article);
        const QDate from = userDate(dateFrom);
        const QDate to = userDate(dateTo);
        if (from.isValid() && to.isValid())
            condition += QStringLiteral(" AND DATA >= ") + dateLiteral(from) + QStringLiteral(" AND DATA <= ") + dateLiteral(to);
        const double loaded = sumOf(condition, "C");
        const double unloaded = sumOf(condition, "S");
        loads = FormatTotal(loaded);
        unloads = FormatTotal(unloaded);
        balance = FormatTotal(loaded - unloaded);
    } catch (const basic::BasicError& e) {
        ShowServiceError(QStringLiteral("TotalForMovements"), e.number(), e.description());
    } catch (const std::exception& e) {
        ShowServiceError(QStringLiteral("TotalForMovements"), 0, QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace talvero::lookups
