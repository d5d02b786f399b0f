#include "reports/DepartmentSlots.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"

namespace talvero::reports {

namespace {

using basic::Variant;

double num(const Variant& v) { return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble(); }

int hourOf(const QString& field)
{
    const QString text = field.rightJustified(4, u'0');
    bool ok = false;
    const int h = text.left(2).toInt(&ok);
    if (!ok)
        throw basic::BasicError(13, QStringLiteral("Tipo non corrispondente"));
    return h % 24;
}

QString clockText(int hhmm) { return QStringLiteral("%1:%2").arg(hhmm / 100, 2, 10, u'0').arg(hhmm % 100, 2, 10, u'0'); }

struct Slot {
    int low, high, start, end;  // ORANR bounds; start and end as HHMM
};

QList<Slot> slots(int first, int last, bool halfHours)
{
    QList<Slot> list;
    for (int h = first; h <= last; ++h) {
        if (!halfHours) {
            list.append({h * 100, h * 100 + 99, h * 100, (h + 1) * 100});
            continue;
        }
        list.append({h * 100, h * 100 + 29, h * 100, h * 100 + 30});
        if (h < last)
            list.append({h * 100 + 30, h * 100 + 99, h * 100 + 30, (h + 1) * 100});
    }
    return list;
}

const QString kSlotTotals = QStringLiteral(
    "SELECT REPARTO, SUM(CASE WHEN PESOPEZZO = 0 AND TIPOTRAN IN (0,1) THEN TOTALEPESO END) AS PESO, "
    "SUM(CASE WHEN PESOPEZZO = 2 AND TIPOTRAN IN (0,1) THEN TOTALEARTICOLI END) AS PEZZI, "
    "SUM(CASE WHEN TIPOTRAN IN (0,1) THEN MARGINE END) AS UTILE, SUM(CASE WHEN TIPOTRAN IN (0,1) THEN COSTOPLU END) AS COSTO, "
    "SUM(CASE WHEN TIPOTRAN IN (0,1) THEN IMPORTO_NETTO END) AS IMPNET, SUM(CASE WHEN TIPOTRAN IN (0,1) THEN TOTALE END) AS "
    "IMPORTO, COUNT(DISTINCT CASE WHEN TIPOTRAN = 3 THEN SCONTRINO END) AS NUMCLI, COUNT(DISTINCT CASE WHEN TIPOTRAN = 1 "
    "THEN SCONTRINO END) AS CLIETI, COUNT(CASE WHEN TIPOTRAN IN (0,1) THEN PLU END) AS NUMART FROM SCONTRINO "
    "WHERE substr(DATA,1,10) = ? AND ORANR >= ? AND ORANR <= ? AND REPARTO >= ? AND REPARTO <= ? GROUP BY REPARTO "
    "HAVING COUNT(CASE WHEN TIPOTRAN IN (0,1) THEN 1 END) > 0 ORDER BY REPARTO");

}  // namespace

bool RepFas(const QDate& day, const QString& fromHour, const QString& toHour, bool halfHours, const QString& repDa,
            const QString& repA)
{
    ui::HourglassScope hourglass;
    try {
        const int first = hourOf(fromHour), last = hourOf(toHour);
        db::Execute(QStringLiteral("DELETE FROM REPFAS"));
        const QDate d = day.isValid() ? day : QDate(1899, 12, 30);
        const QString iso = d.toString(QStringLiteral("yyyy-MM-dd"));
        const auto from = Variant(int64_t(basic::Val(Variant(repDa)))), to = Variant(int64_t(basic::Val(Variant(repA))));
        for (const Slot& s : slots(first, last, halfHours)) {
            db::Recordset rs = db::Select(kSlotTotals, {Variant(iso), Variant(int64_t(s.low)), Variant(int64_t(s.high)), from, to});
            for (; !rs.eof(); rs.moveNext()) {
                const Variant dep = rs.field(QStringLiteral("REPARTO"));
                const double amount = num(rs.field(QStringLiteral("IMPORTO")));
                const auto dayTotal = db::SelectField(
                    QStringLiteral("SELECT SUM(TOTALE) AS SOMMA FROM SCONTRINO WHERE substr(DATA,1,10) = '%1' AND REPARTO = %2 "
                                   "AND TIPOTRAN >= 0 AND TIPOTRAN <= 1")
                        .arg(iso)
                        .arg(int64_t(num(dep))),
                    QStringLiteral("SOMMA"));
                const double t = dayTotal ? num(*dayTotal) : 0.0;
                // A day total of 0 against positive slot takings (negative lines) has no share: 0.
                const double share = amount > 0 && t != 0 ? amount / t * 100.0 : 0.0;
                double cost = num(rs.field(QStringLiteral("COSTO")));
                if (cost > 0)
                    cost /= 10.0;
                db::Execute(QStringLiteral("INSERT INTO REPFAS (ORAST,ORAEN,REPARTO,DATA,PESO,IMPORTO,UTILE,INCTOT,PEZZI,COSTO,"
                                           "IMPORTO_NETTO,NUMCLI,NUMART,CLIETI) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                            {Variant(clockText(s.start)), Variant(clockText(s.end)), dep,
                             Variant(d.toString(QStringLiteral("dd/MM/yyyy"))),
                             Variant(int64_t(num(rs.field(QStringLiteral("PESO"))))), Variant(amount),
                             Variant(num(rs.field(QStringLiteral("UTILE")))), Variant(int64_t(basic::Round(Variant(share), 0))),
                             Variant(int64_t(num(rs.field(QStringLiteral("PEZZI"))))),
                             Variant(int64_t(basic::Round(Variant(cost), 0))),
                             Variant(int64_t(num(rs.field(QStringLiteral("IMPNET"))))), rs.field(QStringLiteral("NUMCLI")),
                             rs.field(QStringLiteral("NUMART")), rs.field(QStringLiteral("CLIETI"))});
            }
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace talvero::reports
