/*
 * Turns the sale lines of SCONTRINO into analysis rows that compare list value, amount charged and
 * cost. Both builds go through run(), which owns the writes and reports a failure, and
 * buildLines(), which empties the table and calls insertLine() per line. The margins pointer
 * selects the rules: null for OPESISA, set for OPESISAT. The grouped build then runs
 * totalsAndShares(), whose steps read back what earlier steps wrote, so their order matters. The
 * period comes from the shared DataInizio and DataFine.
 */
#include "reports/OperatorAnalysis.h"

#include "common/ErrorBox.h"
#include "state/CurrentUser.h"
#include "db/ErrorMap.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Dates.h"
#include "platform/basic/Strings.h"
#include "platform/ui/Ui.h"
#include "reports/BuildOutcome.h"
#include "reports/BuildWrites.h"
#include "state/ReportRange.h"

#include <QDateTime>
#include <QHash>
#include <array>
#include <cmath>

namespace talvero::reports {

namespace {

using basic::Variant;

double num(const Variant& v) { return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble(); }
double round2(double v) { return basic::Round(Variant(v), 2); }
int64_t whole(double v) { return int64_t(basic::Round(Variant(v), 0)); }

// An unset date becomes 1899-12-30, day zero of Basic dates, so the query gets a comparable day
// text in either case.
QString isoDay(const QDate& d) { return (d.isValid() ? d : QDate(1899, 12, 30)).toString(QStringLiteral("yyyy-MM-dd")); }

// The period and ranges bound into the selection of the sale lines.
QList<Variant> selectionValues(const OperatorRange& r)
{
    const auto bound = [](const QString& text, const char* caption) {
        return Variant(NumberOfField(text, QString::fromLatin1(caption)));
    };
    // The order follows the question marks in linesQuery(): days, operators, departments,
    // articles, each as from and to. A place added there needs its value at the same position
    // here.
    return {Variant(isoDay(DataInizio)),        Variant(isoDay(DataFine)),          bound(r.operFrom, "Da operatore"),
            bound(r.operTo, "A operatore"),     bound(r.repFrom, "Da Reparto"),     bound(r.repTo, "A Reparto"),
            bound(r.pluFrom, "Da PLU"),         bound(r.pluTo, "A PLU")};
}

// The sale lines of the period and ranges; the grouped build takes the user's departments alone.
QString linesQuery(bool grouped)
{
    // The department limit goes in as text without a place, so the same eight values serve both
    // builds.
    const QString mine = grouped ? settings::userDepartments().in(QStringLiteral("REPARTO")) : QString();
    return QStringLiteral("SELECT * FROM SCONTRINO WHERE (substr(DATA,1,10) >= ? AND substr(DATA,1,10) <= ?) AND (OPERATORE >= ? "
                          "AND OPERATORE <= ?) AND (REPARTO >= ? AND REPARTO <= ?) AND (PLU >= ? AND PLU <= ?) AND (TIPOTRAN "
                          ">= 0 AND TIPOTRAN <= 1)%1 ORDER BY SCONTRINO, OPERATORE ASC")
        .arg(mine.isEmpty() ? QString() : QStringLiteral(" AND ") + mine);
}

// The margin of each operator, department and article over the period, read in one pass.
struct MarginKey {
    int64_t oper, dep, plu;
    bool operator==(const MarginKey&) const = default;
};
size_t qHash(const MarginKey& k, size_t seed = 0) { return qHashMulti(seed, k.oper, k.dep, k.plu); }
using Margins = QHash<MarginKey, double>;

Margins marginsOfPeriod()
{
    // Only the period and TIPOTRAN limit these sums, not the ranges for operator, department and
    // article; sums outside the ranges are simply not looked up.
    Margins margins;
    for (db::Recordset rs = db::Select(QStringLiteral("SELECT OPERATORE, REPARTO, PLU, SUM(MARGINE) AS SOMMA FROM SCONTRINO WHERE "
                                                      "(substr(DATA,1,10) >= ? AND substr(DATA,1,10) <= ?) AND (TIPOTRAN >= 0 "
                                                      "AND TIPOTRAN <= 1) GROUP BY OPERATORE, REPARTO, PLU"),
                                       {Variant(isoDay(DataInizio)), Variant(isoDay(DataFine))});
         !rs.eof(); rs.moveNext())
        margins.insert({int64_t(num(rs.field(QStringLiteral("OPERATORE")))), int64_t(num(rs.field(QStringLiteral("REPARTO")))),
                        int64_t(num(rs.field(QStringLiteral("PLU"))))},
                       num(rs.field(QStringLiteral("SOMMA"))));
    return margins;
}

struct Article {
    double list = 0, cost = 0;
    QString description;
    int64_t cents = 0;
};

// The article's prices, description and list price in hundredths, read in one look-up of its row.
Article articleOf(int64_t dep, int64_t plu)
{
    Article a;
    try {
        db::Recordset rs = db::Select(QStringLiteral("SELECT PREZZO1E, PREZZO5E, DESPLU FROM PLU WHERE CODREP = ? AND CODPLU = ?"),
                                      {Variant(dep), Variant(plu)});
        if (rs.eof())
            return a;
        a.list = num(rs.field(QStringLiteral("PREZZO1E")));
        a.cost = num(rs.field(QStringLiteral("PREZZO5E")));
        const Variant description = rs.field(QStringLiteral("DESPLU"));
        a.description = description.isNull() ? QString() : basic::Trim(description.toString());
        a.cents = Variant(a.list * 100).toLong();
    } catch (const basic::BasicError& e) {
        // A lookup error counts as a missing article; a database held by another station is the
        // build's error: a missing article would be a made-up price.
        if (db::IsBusyError(e))
            throw;
        // Starts afresh, so an error halfway through the reading cannot leave a list price without
        // its cost.
        a = Article();
    } catch (const std::exception&) {
        a = Article();
    }
    return a;
}

QString timeText(const Variant& v)
{
    const QString t = v.isNull() ? QString() : v.toString();
    // Sixteen characters or more are taken as a day with a time: "2024-03-05 14:30:00" gives
    // "14:30" from position 11. Shorter text is taken as a time alone, so "14:30:00" gives its
    // first five characters.
    return t.size() >= 16 ? t.mid(11, 5) : t.left(5);
}

QString dateText(const Variant& v)
{
    return v.isNull() ? QString() : basic::parseRegionalDate(v.toString()).date().toString(QStringLiteral("dd/MM/yyyy"));
}

// One sale line made into its row; with `margins` it follows the grouped build's rules.
void insertLine(BuildWrites& writes, const QString& table, const db::Recordset& line, const Margins* margins)
{
    const bool grouped = margins != nullptr;
    const int64_t dep = int64_t(num(line.field(QStringLiteral("REPARTO"))));
    const int64_t plu = int64_t(num(line.field(QStringLiteral("PLU"))));
    const int64_t oper = int64_t(num(line.field(QStringLiteral("OPERATORE"))));
    const Article a = articleOf(dep, plu);
    double w = num(line.field(QStringLiteral("TOTALEPESO")));
    double n = num(line.field(QStringLiteral("TOTALEARTICOLI")));
    const double t = num(line.field(QStringLiteral("TOTALE")));
    const double net = num(line.field(QStringLiteral("IMPORTO_NETTO")));
    const bool weighed = w > 0;
    // The price is per 1000 of weight, so 1250 gives a quantity of 1.25. With list price 8.00,
    // cost 5.00, TOTALE 900 and a price type other than 6, the value is 10.00, the cost 6.25, the
    // amount 9.00 and the deviation 100 - 90 = 10.
    const double q = weighed ? w / 1000.0 : n;
    if (weighed)
        n = 0;
    const double c = a.cost > 0 ? round2(a.cost * q) : a.cost;
    const Variant priceType = line.field(QStringLiteral("TIPOPREZZO"));
    double v;
    // Without a price type, or with type 6, the list price is not used: the value is the line's
    // net amount and the weight is stored as 0. The quantity was fixed before this, so the cost
    // still follows the real weight.
    if (priceType.isNull() || priceType.isEmpty() || num(priceType) == 6) {
        w = 0;
        v = net / 100.0;
    } else {
        // A line with neither weight nor pieces is worth one list price in the plain build and 0
        // in the grouped one.
        v = weighed ? a.list * q : (grouped || n > 0) ? a.list * n : a.list;
    }
    v = round2(v);
    const double amount = t / 100.0;
    // Keeps the divisions below away from a value of 0; the grouped build leaves out negative
    // values too.
    const bool hasValue = grouped ? v > 0 : v != 0;
    const double deviation = hasValue ? round2(100.0 - amount / v * 100.0) : 0.0;
    double utile = v - c;
    // This sum covers the whole period for the operator, department and article, so rows with the
    // same key repeat it; adding UTILE over those rows would count it more than once.
    if (grouped)
        utile = margins->value({oper, dep, plu}, 0.0);
    const double costo = c * 100.0;
    const double marper = hasValue && c > 0 ? round2((grouped ? costo : c) / v * 100.0) : 0.0;
    writes.execute(QStringLiteral("INSERT INTO %1 (SCONTRINO,OPERATORE,DATA,ORA,REPARTO,PLU,PESO,PREVEN,IMPORTO,SCOST,UTILE,"
                               "COSTO,MARPER,PEZZI,IMPORTO_NETTO,DESPLU,PLISTINO) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                    .arg(table),
                {line.field(QStringLiteral("SCONTRINO")), Variant(oper), Variant(dateText(line.field(QStringLiteral("DATA")))),
                 Variant(timeText(line.field(QStringLiteral("ORA")))), Variant(dep), Variant(plu), Variant(whole(w)),
                 Variant(v), Variant(amount), Variant(deviation), Variant(whole(utile)), Variant(whole(costo)),
                 Variant(whole(marper)), Variant(whole(n)), Variant(whole(net)), Variant(a.description.left(100)),
                 Variant(a.cents)});
}

void buildLines(BuildWrites& writes, const QString& table, const OperatorRange& range, bool grouped)
{
    writes.execute(QStringLiteral("DELETE FROM ") + table);
    db::Recordset rs = db::Select(linesQuery(grouped), selectionValues(range));
    const Margins margins = grouped ? marginsOfPeriod() : Margins();
    for (; !rs.eof(); rs.moveNext())
        insertLine(writes, table, rs, grouped ? &margins : nullptr);
}

// Each department's articles, for the averages of the grouped build.
QList<std::pair<int64_t, int64_t>> departmentArticles()
{
    QList<std::pair<int64_t, int64_t>> keys;
    for (db::Recordset rs = db::Select(QStringLiteral("SELECT DISTINCT REPARTO, PLU FROM OPESISAT ORDER BY REPARTO, PLU"));
         !rs.eof(); rs.moveNext())
        keys.append({int64_t(num(rs.field(QStringLiteral("REPARTO")))), int64_t(num(rs.field(QStringLiteral("PLU"))))});
    return keys;
}

// Replaces the column in each row by the mean of its department and article: deviations of 10 and
// 20 both become 15. The single values are gone afterwards, so a step that needs them has to run
// first. The column is put into the text because a name cannot be bound.
void average(BuildWrites& writes, const QString& column)
{
    for (const auto& [dep, plu] : departmentArticles()) {
        const auto mean = db::SelectField(
            QStringLiteral("SELECT AVG(%1) AS MEDIA FROM OPESISAT WHERE REPARTO = %2 AND PLU = %3").arg(column).arg(dep).arg(plu),
            QStringLiteral("MEDIA"));
        // The mean is null when the column holds only nulls for this article; its rows then stay
        // as they are.
        if (mean && !mean->isNull())
            writes.execute(QStringLiteral("UPDATE OPESISAT SET %1 = ? WHERE REPARTO = ? AND PLU = ?").arg(column),
                        {Variant(round2(num(*mean))), Variant(dep), Variant(plu)});
    }
}

void totalsAndShares(BuildWrites& writes)
{
    // Department and article (averages), and with the receipt each row's shares: looked up per key.
    const db::WalkIndex byKey(QStringLiteral("OPESISAT"),
                              QStringList{QStringLiteral("REPARTO"), QStringLiteral("PLU"), QStringLiteral("SCONTRINO")});
    const auto grand = db::SelectField(QStringLiteral("SELECT SUM(IMPORTO) AS TOTALEN FROM OPESISAT"), QStringLiteral("TOTALEN"));
    average(writes, QStringLiteral("SCOST"));
    // TOTALE here and TOTREP below have to be written before the share loop, which reads both from
    // each row.
    writes.execute(QStringLiteral("UPDATE OPESISAT SET TOTALE = ?"), {Variant(grand ? num(*grand) : 0.0)});
    QList<int64_t> departments;
    for (db::Recordset rs = db::Select(QStringLiteral("SELECT DISTINCT REPARTO AS MREP FROM OPESISAT")); !rs.eof(); rs.moveNext())
        departments << int64_t(num(rs.field(QStringLiteral("MREP"))));
    for (int64_t dep : departments) {
        const auto sum = db::SelectField(QStringLiteral("SELECT SUM(IMPORTO) AS TOTALEN FROM OPESISAT WHERE REPARTO = %1").arg(dep),
                                         QStringLiteral("TOTALEN"));
        writes.execute(QStringLiteral("UPDATE OPESISAT SET TOTREP = ? WHERE REPARTO = ?"), {Variant(sum ? num(*sum) : 0.0), Variant(dep)});
    }
    for (db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM OPESISAT")); !rs.eof(); rs.moveNext()) {
        const double amount = num(rs.field(QStringLiteral("IMPORTO")));
        const double total = num(rs.field(QStringLiteral("TOTALE"))), dep = num(rs.field(QStringLiteral("TOTREP")));
        writes.execute(QStringLiteral("UPDATE OPESISAT SET PERTOT = ?, PERREP = ? WHERE REPARTO = ? AND PLU = ? AND SCONTRINO = ?"),
                    {Variant(round2(Share(amount, total))), Variant(round2(Share(amount, dep))),
                     rs.field(QStringLiteral("REPARTO")), rs.field(QStringLiteral("PLU")), rs.field(QStringLiteral("SCONTRINO"))});
    }
    // These come last, since the shares they average are written by the loop above.
    average(writes, QStringLiteral("PERTOT"));
    average(writes, QStringLiteral("PERREP"));
}

template <typename Steps>
bool run(Steps steps)
{
    ui::HourglassScope hourglass;
    try {
        BuildWrites writes;
        steps(writes);
        writes.commit();
        return true;
    } catch (const std::exception& e) {
        // Noted first, because the box takes its text from LastBuildError(). The hourglass was set
        // outside the try block, so it lasts until this function returns.
        NoteBuildError(e);
        common::Show(common::ErrorBoxForm::PlainDescription(), LastBuildError());
        return false;
    }
}

}  // namespace

bool AnaOpe(const OperatorRange& range)
{
    return run([&](BuildWrites& writes) { buildLines(writes, QStringLiteral("OPESISA"), range, false); });
}

bool AnaOpeTot(const OperatorRange& range)
{
    return run([&](BuildWrites& writes) {
        buildLines(writes, QStringLiteral("OPESISAT"), range, true);
        totalsAndShares(writes);
    });
}

}  // namespace talvero::reports
