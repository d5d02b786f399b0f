/*
 * Rebuilds the four sales work tables from SCONTRINO. Each public fill function goes through
 * build(), which picks a WorkTable description, lets fillRows empty the table and insert the
 * grouped sums, and then adds department shares or operator totals where the table has them. Those
 * second passes read the work table back, so they must follow the inserts. One BuildWrites object
 * carries the writes of a build up to its commit, and an exception inside build() is noted and
 * returned as false.
 */
#include "reports/SalesWorkTables.h"

#include "state/CurrentUser.h"
#include "common/lookups/DescriptionLookups.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Dates.h"
#include "platform/ui/Ui.h"
#include "reports/BuildOutcome.h"
#include "reports/BuildWrites.h"

#include <array>
#include <cmath>
#include <optional>

namespace talvero::reports {

namespace {

using basic::Variant;

// The order matters: spec() uses the value as an index into its array.
enum class Table { Reparti, Operatori, Gruppi, Generale };

// What differs between the four builds.
struct WorkTable {
    Table kind;
    QString name;
    QString keys;  // the grouping columns of SCONTRINO
    // With 1, codes 0 and 1 are queried; with 2, code 2 as well.
    int lastCode;  // transaction codes 0 to lastCode
    QString typeFilter;
    bool userDepartments;  // only the lines of the user's departments
};

// The entries must stand in the order of the Table enumerators, since the lookup is by position
// and does not compare the kind stored in the entry.
const WorkTable& spec(Table t)
{
    static const WorkTable tables[] = {
        {Table::Reparti, QStringLiteral("RPREPARTI"), QStringLiteral("REPARTO"), 1, QStringLiteral("TIPOTRAN < 2"), true},
        {Table::Operatori, QStringLiteral("RPOPERATORI"), QStringLiteral("OPERATORE"), 1, QStringLiteral("TIPOTRAN <> 3"), false},
        {Table::Gruppi, QStringLiteral("RPGRUPPI"), QStringLiteral("REPARTO, GMERCE"), 1, QStringLiteral("TIPOTRAN < 2"), false},
        {Table::Generale, QStringLiteral("RPGENERALE"), QStringLiteral("REPARTO, PLU"), 2, QStringLiteral("TIPOTRAN < 2"), false},
    };
    return tables[int(t)];
}

struct Range {
    QString from, to;  // ISO days of the date column's first ten characters
    QString dataIn, dataOut;  // the days as shown (dd/mm/yyyy)
    // Lowest and highest department, then lowest and highest article, in the order in which
    // fillRows binds them; empty for the other three tables.
    std::optional<std::array<int64_t, 4>> generale;  // department and article bounds
};

// Null and empty values count as 0. Others are rounded to the nearest whole number, halves away
// from zero: 2.5 gives 3 and -2.5 gives -3.
int64_t num(const Variant& v) { return v.isNull() || v.isEmpty() ? 0 : int64_t(std::llround(v.toDouble())); }

QString day(int32_t n) { return basic::DateFromDayNumber(n).toString(QStringLiteral("yyyy-MM-dd")); }
QString shown(int32_t n) { return basic::DateFromDayNumber(n).toString(QStringLiteral("dd/MM/yyyy")); }

QString cut(const QString& text, int width) { return text.left(width); }

// One grouped row of a code and kind, turned into the work table's insert.
void insertRow(BuildWrites& writes, const WorkTable& t, const Range& r, int code, int kind, const db::Recordset& rs)
{
    const int64_t lines = num(rs.field(QStringLiteral("ARTICOLI")));
    const int64_t pieces = num(rs.field(QStringLiteral("PEZZI_S")));
    const int64_t weight = num(rs.field(QStringLiteral("PESO_S")));
    const int64_t amount = num(rs.field(QStringLiteral("TOTALE_S")));
    const int64_t margin = num(rs.field(QStringLiteral("MARGINE_S")));
    const int64_t net = num(rs.field(QStringLiteral("IMPNET_S")));
    int64_t cost = num(rs.field(QStringLiteral("COSTO_S")));
    // The test is on the summed amount, so an article whose lines cancel out, such as 500 and
    // -500, gets no row for this code and kind.
    if (t.kind == Table::Generale && amount == 0)
        return;
    // Kinds 3 and 4 are the manual variations, as DesOperazione labels them.
    const bool variation = kind >= 3;
    // Kind 2 is sold by the piece and carries no weight. Variations keep their weight in the
    // department and general tables but show 0 in the operator and group tables.
    int64_t peso = kind == 2 ? 0 : weight;
    if (variation && (t.kind == Table::Operatori || t.kind == Table::Gruppi))
        peso = 0;
    // Pieces are filled for kind 2 alone. The group table counts receipt lines, the others sum
    // TOTALEARTICOLI: two lines of 3 pieces each give 2 there and 6 elsewhere.
    const int64_t pezzi = kind != 2 ? 0 : t.kind == Table::Gruppi ? lines : pieces;
    // In the department table a variation puts its whole amount in the margin column; the other
    // tables keep the summed MARGINE.
    const int64_t margine = variation && t.kind == Table::Reparti ? amount : margin;
    if (t.kind == Table::Operatori)
        cost /= 10;  // toward zero, as the report shows tenths
    QList<Variant> values{Variant(r.dataIn), Variant(r.dataOut)};
    QString columns = QStringLiteral("DATA_IN, DATA_OUT");
    // Appends the column name and its value together, so that the two lists keep the same order
    // and length. A column added by hand to one of them would shift the values after it.
    const auto add = [&](const char* column, const Variant& value) {
        columns += QStringLiteral(", ") + QLatin1String(column);
        values << value;
    };
    // The operator query does not group by REPARTO, so that column is not in its recordset and
    // must not be read.
    const int64_t dep = t.kind == Table::Operatori ? 0 : num(rs.field(QStringLiteral("REPARTO")));
    switch (t.kind) {
    case Table::Operatori: {
        const int64_t oper = num(rs.field(QStringLiteral("OPERATORE")));
        add("OPERATORE", Variant(oper));
        add("DESCRIZIONE", Variant(cut(lookups::GetDesOpe(int16_t(oper)), 20)));
        break;
    }
    case Table::Gruppi: {
        const int64_t group = num(rs.field(QStringLiteral("GMERCE")));
        QString des = lookups::GetDesGM(QString::number(dep), QString::number(group), 0);
        if (des.trimmed().isEmpty())
            des = QStringLiteral("NON CLASSIFICATO");
        add("REPARTO", Variant(dep));
        add("DESCRIZIONE", Variant(cut(lookups::GetDesRep(QString::number(dep), 0), 20)));
        add("GRUPPO", Variant(group));
        add("DESGRUPPO", Variant(cut(des, 20)));
        break;
    }
    case Table::Generale: {
        const int64_t plu = num(rs.field(QStringLiteral("PLU")));
        add("REPARTO", Variant(dep));
        add("DESCRIZIONE", Variant(cut(lookups::GetDesRep(QString::number(dep), 0), 20)));
        add("PLU", Variant(plu));
        add("DESPLU", Variant(cut(lookups::GetDesPlu(int32_t(dep), int32_t(plu)), 100)));
        break;
    }
    case Table::Reparti:
        add("REPARTO", Variant(dep));
        add("DESCRIZIONE", Variant(cut(lookups::GetDesRep(QString::number(dep), 0), 20)));
        break;
    }
    add("TIPO", Variant(int64_t(code)));
    add("OPERAZIONE", Variant(int64_t(kind)));
    add("DESOPERAZIONE", Variant(DesOperazione(kind)));
    add("CLIENTI", Variant(lines));
    add("PESO", Variant(peso));
    add("PEZZI", Variant(pezzi));
    add("TOTALE", Variant(amount));
    add("MARGINE", Variant(margine));
    add("COSTO", Variant(cost));
    add("IMPORTO_NETTO", Variant(net));
    // Starting values for the shares. In the department table departmentShares overwrites all
    // three once the rows are there.
    if (t.kind == Table::Reparti) {
        add("INCREPOPR", Variant(int64_t(0)));
        add("TOTREPARTO", Variant(int64_t(0)));
        add("INCREPARTO", Variant(int64_t(0)));
    } else if (t.kind == Table::Operatori) {
        add("INCREPOPR", Variant(int64_t(0)));
        add("INCOPERATORE", Variant(int64_t(0)));
    }
    // One mark per value, counted from the list itself, because the number of columns differs from
    // table to table.
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    writes.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t.name, columns, marks.join(u',')), values);
}

void fillRows(BuildWrites& writes, const WorkTable& t, const Range& r)
{
    // The old content goes first, so a range without sales leaves the table empty and not filled
    // with the previous run's rows.
    writes.execute(QStringLiteral("DELETE FROM ") + t.name);
    // The first ten characters are the day. Comparing the full text would lose sales of the last
    // day: "2024-03-31 18:05:00" sorts after "2024-03-31".
    QString where = QStringLiteral("substr(DATA,1,10) >= ? AND substr(DATA,1,10) <= ?");
    QList<Variant> bounds{Variant(r.from), Variant(r.to)};
    if (r.generale) {
        where += QStringLiteral(" AND (REPARTO >= ? AND REPARTO <= ?) AND (PLU >= ? AND PLU <= ?)");
        for (int64_t b : *r.generale)
            bounds << Variant(b);
    }
    // The department condition is joined as text and has no values of its own in bounds; an empty
    // condition leaves the query unrestricted.
    if (t.userDepartments)
        if (const QString mine = settings::userDepartments().in(QStringLiteral("REPARTO")); !mine.isEmpty())
            where += QStringLiteral(" AND ") + mine;
    // The grouping columns go in twice, in the select list and in GROUP BY. The marks run in the
    // order of the day bounds, the optional department and article bounds, PESOPEZZO, then
    // TRANSAZIONE, and the value list must follow it.
    const QString select = QStringLiteral(
                               "SELECT COUNT(*) AS ARTICOLI, %1, SUM(TOTALEARTICOLI) AS PEZZI_S, SUM(TOTALEPESO) AS PESO_S, "
                               "SUM(TOTALE) AS TOTALE_S, SUM(MARGINE) AS MARGINE_S, SUM(IMPORTO_NETTO) AS IMPNET_S, "
                               "SUM(COSTOPLU) AS COSTO_S FROM SCONTRINO WHERE %2 AND PESOPEZZO = ? AND TRANSAZIONE = ? "
                               "AND %3 GROUP BY %1")
                               .arg(t.keys, where, t.typeFilter);
    // One query per code and kind: 2 x 5 = 10 for most tables, 3 x 5 = 15 for the general one.
    // GROUP BY gives no row where nothing matches, so combinations without sales leave no trace in
    // the table.
    for (int code = 0; code <= t.lastCode; ++code) {
        for (int kind = 0; kind <= 4; ++kind) {
            QList<Variant> values = bounds;
            // Kind before code, as the two last marks of the query stand.
            values << Variant(int64_t(kind)) << Variant(int64_t(code));
            for (db::Recordset rs = db::Select(select, values); !rs.eof(); rs.moveNext())
                insertRow(writes, t, r, code, kind, rs);
        }
    }
}

// A SUM over no rows is NULL, which becomes 0 like a missing result.
int64_t sumOf(const QString& text)
{
    const auto v = db::SelectField(text, QStringLiteral("S"));
    return v ? num(*v) : 0;
}

// A share in hundredths of a percent: the percentage to two decimals (half to even), × 100.
int64_t share(int64_t part, int64_t whole)
{
    // Example: a share of 33.333 percent is rounded to 33.33 and stored as 3333. The outer llround
    // keeps a product that falls just under the whole number from losing a hundredth.
    return int64_t(std::llround(basic::Round(Variant(Share(double(part), double(whole))), 2) * 100.0));
}

// Works in two passes over the departments found in the table. The first writes each department's
// total and its share of the grand total; the second writes each line kind's share of its
// department. The keys are collected before updating, so the table is not changed while it is
// being read for them.
void departmentShares(BuildWrites& writes)
{
    const int64_t grand = sumOf(QStringLiteral("SELECT SUM(TOTALE) AS S FROM RPREPARTI"));
    QList<int64_t> departments;
    for (db::Recordset rs = db::Select(QStringLiteral("SELECT DISTINCT REPARTO AS R FROM RPREPARTI")); !rs.eof(); rs.moveNext())
        departments << num(rs.field(QStringLiteral("R")));
    for (int64_t dep : departments) {
        const int64_t total = sumOf(QStringLiteral("SELECT SUM(TOTALE) AS S FROM RPREPARTI WHERE REPARTO = %1").arg(dep));
        writes.execute(QStringLiteral("UPDATE RPREPARTI SET TOTREPARTO = ?, INCREPARTO = ? WHERE REPARTO = ?"),
                    {Variant(total), Variant(share(total, grand)), Variant(dep)});
    }
    // Rows and department totals are committed before window events run. Code run by those events
    // can find INCREPARTO filled while INCREPOPR is still 0; the second pass is committed by
    // build().
    writes.commit();
    ui::DoEvents();
    ui::DoEvents();
    for (int64_t dep : departments) {
        const int64_t total = sumOf(QStringLiteral("SELECT SUM(TOTALE) AS S FROM RPREPARTI WHERE REPARTO = %1").arg(dep));
        QList<int64_t> kinds;
        for (db::Recordset rs = db::Select(QStringLiteral("SELECT DISTINCT OPERAZIONE AS K FROM RPREPARTI WHERE REPARTO = ?"),
                                           {Variant(dep)});
             !rs.eof(); rs.moveNext())
            kinds << num(rs.field(QStringLiteral("K")));
        for (int64_t kind : kinds) {
            // The part covers all transaction codes of the kind, so its rows share one value: 500
            // out of a department total of 2000 is 25 percent, stored as 2500.
            const int64_t part = sumOf(
                QStringLiteral("SELECT SUM(TOTALE) AS S FROM RPREPARTI WHERE REPARTO = %1 AND OPERAZIONE = %2").arg(dep).arg(kind));
            writes.execute(QStringLiteral("UPDATE RPREPARTI SET INCREPOPR = ? WHERE REPARTO = ? AND OPERAZIONE = ?"),
                        {Variant(share(part, total)), Variant(dep), Variant(kind)});
        }
    }
}

// Puts the operator's total over all codes and kinds on each of the operator's rows: rows of 300
// and 200 both get 500. The insert leaves TOTOPERATORE out, so this pass is what fills it.
void operatorTotals(BuildWrites& writes)
{
    QList<int64_t> operators;
    for (db::Recordset rs = db::Select(QStringLiteral("SELECT DISTINCT OPERATORE AS O FROM RPOPERATORI")); !rs.eof(); rs.moveNext())
        operators << num(rs.field(QStringLiteral("O")));
    for (int64_t oper : operators)
        writes.execute(QStringLiteral("UPDATE RPOPERATORI SET TOTOPERATORE = ? WHERE OPERATORE = ?"),
                    {Variant(sumOf(QStringLiteral("SELECT SUM(TOTALE) AS S FROM RPOPERATORI WHERE OPERATORE = %1").arg(oper))),
                     Variant(oper)});
}

bool build(Table kind, int32_t from, int32_t to, std::optional<std::array<int64_t, 4>> generale = std::nullopt)
{
    const WorkTable& t = spec(kind);
    const Range r{day(from), day(to), shown(from), shown(to), generale};
    try {
        BuildWrites writes;
        fillRows(writes, t, r);
        if (kind == Table::Reparti)
            departmentShares(writes);
        else if (kind == Table::Operatori)
            operatorTotals(writes);
        // Closes the writes of all four builds, including those made after the intermediate commit
        // in departmentShares.
        writes.commit();
        return true;
    } catch (const std::exception& e) {
        NoteBuildError(e);
        return false;
    }
}

}  // namespace

QString DesOperazione(int kind)
{
    static const QString labels[] = {QStringLiteral("PLU (Peso)"), QStringLiteral("Miscellaneo"), QStringLiteral("PLU (Pezzo)"),
                                     QStringLiteral("Var. Manuale +"), QStringLiteral("Var. Manuale -")};
    // The range check guards the array index; a kind outside 0 to 4 gets an empty label.
    return kind >= 0 && kind <= 4 ? labels[kind] : QString();
}

bool FillRPReparti(int32_t from, int32_t to) { return build(Table::Reparti, from, to); }
bool FillRPOperatori(int32_t from, int32_t to) { return build(Table::Operatori, from, to); }
bool FillRPGruppi(int32_t from, int32_t to) { return build(Table::Gruppi, from, to); }

bool FillRPGenerale(int32_t from, int32_t to, const QString& repDa, const QString& repA, const QString& pluDa,
                    const QString& pluA)
{
    // The four bounds are converted before build() is entered, so its own handler cannot catch a
    // bad field. Braces evaluate from left to right, so the first field that fails, starting from
    // "Da Reparto", is the one reported.
    try {
        return build(Table::Generale, from, to,
                     std::array<int64_t, 4>{NumberOfField(repDa, QStringLiteral("Da Reparto")), NumberOfField(repA, QStringLiteral("A Reparto")),
                                            NumberOfField(pluDa, QStringLiteral("Da PLU")), NumberOfField(pluA, QStringLiteral("A PLU"))});
    } catch (const basic::BasicError& e) {
        NoteBuildError(e);
        // build() never reached its own delete here, so the table is emptied now; otherwise the
        // rows of an earlier range would remain.
        db::Execute(QStringLiteral("DELETE FROM RPGENERALE"));
        return false;
    }
}

}  // namespace talvero::reports
