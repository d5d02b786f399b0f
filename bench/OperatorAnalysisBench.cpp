// The operator analyses (OPESISA, analytic; OPESISAT, grouped) over a day of 5,000 and of 20,000
// receipt lines on the demo shop, against the floor: the same statements run by raw SQLite on a
// connection of its own, each prepared once, values bound, one transaction. Program and floor
// alternate over three rounds; the counters are their medians, ratio = program / floor, and the
// machine's load average over the last minute when the benchmark ended.
#include "DemoShop.h"
#include "ReceiptLines.h"
#include "Rounds.h"
#include "db/Database.h"
#include "platform/basic/BasicError.h"
#include "reports/OperatorAnalysis.h"
#include "state/ReportRange.h"

#include <QHash>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sqlite3.h>

namespace {

using Clock = std::chrono::steady_clock;

// With three rounds the median is the middle one, so a single disturbed round does not set a
// counter.
constexpr int kRounds = 3;

// `lines` sale lines of one day: four to a receipt, eight departments, 200 articles, six
// operators; every tenth line repeats its receipt's department and article.
void fillDay(int lines)
{
    // The placeholders are receipt, operator, department, article, TOTALE, IMPORTO_NETTO and
    // MARGINE. Weight is fixed at 0 and pieces at 1, so rawFloor takes the quantity from the
    // pieces. The fixed date must stay equal to the day in rawFloor and to the range againstFloor
    // sets, or no line is selected.
    bench::ReceiptLines rows(
        "INSERT INTO SCONTRINO (SCONTRINO, DATA, ORA, ORANR, OPERATORE, REPARTO, PLU, PESOPEZZO, TRANSAZIONE, "
        "TIPOTRAN, TOTALEARTICOLI, TOTALEPESO, TOTALE, IMPORTO_NETTO, MARGINE, COSTOPLU, TIPOPREZZO) VALUES "
        "(?, '2026-12-26 00:00:00', '1899-12-30 10:00:00', 1000, ?, ?, ?, 2, 0, 0, 1, 0, ?, ?, ?, 0, 1)");
    sqlite3_stmt* insert = rows.statement();
    for (int i = 0; i < lines; ++i) {
        const int article = i % 10 == 9 ? (i - 1) : i;
        sqlite3_bind_int(insert, 1, 1 + i / 4);
        sqlite3_bind_int(insert, 2, 1 + i % 6);
        sqlite3_bind_int(insert, 3, 1 + article % 8);
        // 200 is a multiple of 8, so an article number stays in one department: indexes 8 and 208
        // both give department 1, article 9. As indexes ending in 9 are replaced, the day has 180
        // different articles.
        sqlite3_bind_int(insert, 4, 1 + article % 200);
        sqlite3_bind_int(insert, 5, 100 + i % 900);
        sqlite3_bind_int(insert, 6, 100 + i % 900);
        sqlite3_bind_int(insert, 7, i % 50);
        rows.step();
    }
}

// The floor's connection and its statements, each prepared once and finalized with it.
class RawBuild {
public:
    // Opens the existing file without the create flag, so a wrong path does not leave a new empty
    // database. Temporary sort data is kept in memory.
    explicit RawBuild(const char* file)
    {
        sqlite3_open_v2(file, &db_, SQLITE_OPEN_READWRITE, nullptr);
        exec("PRAGMA temp_store=MEMORY");
    }
    ~RawBuild()
    {
        // Statements go before the connection: sqlite3_close refuses to close while one is still
        // unfinalized.
        for (sqlite3_stmt* s : statements_)
            sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    // A copy would finalize the same statements and close the same connection a second time.
    RawBuild(const RawBuild&) = delete;
    RawBuild& operator=(const RawBuild&) = delete;

    void exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3_stmt* prepare(const QString& sql)
    {
        sqlite3_stmt* s = nullptr;
        // A statement that does not compile throws with SQLite's message before it is stored. The
        // returned pointer belongs to this object and must not be finalized by the caller.
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
            throw talvero::basic::BasicError(0, QString::fromUtf8(sqlite3_errmsg(db_)));
        statements_.push_back(s);
        return s;
    }
    // Binds the values in order, steps once and resets.
    template <typename... Values>
    void run(sqlite3_stmt* s, Values... values)
    {
        // The comma fold runs from left to right, so the values take the parameters 1, 2, 3 in the
        // order they are passed.
        int at = 1;
        (bind(s, at++, values), ...);
        // One step completes an INSERT or UPDATE. The rows of a query are walked by the caller
        // instead. The reset makes the statement ready for its next values.
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    // The overload picks the SQLite type. A plain int would be ambiguous between double and
    // sqlite3_int64, which is why the callers cast their whole numbers.
    static void bind(sqlite3_stmt* s, int at, double v) { sqlite3_bind_double(s, at, v); }
    static void bind(sqlite3_stmt* s, int at, sqlite3_int64 v) { sqlite3_bind_int64(s, at, v); }
    static void bind(sqlite3_stmt* s, int at, const QByteArray& v)
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary QByteArray may go away
        // after the call.
        sqlite3_bind_text(s, at, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    }

private:
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> statements_;
};

// Two decimals; in the default rounding mode an exact half goes to the even neighbour: 0.125 gives
// 12.5, then 12, then 0.12.
double round2(double v) { return std::nearbyint(v * 100.0) / 100.0; }

// Position of a column by name, whatever its case, or -1 when the result has none. It is needed
// because the SELECT * queries leave the order to the table.
int columnOf(sqlite3_stmt* s, const char* name)
{
    for (int i = 0; i < sqlite3_column_count(s); ++i)
        if (qstricmp(sqlite3_column_name(s, i), name) == 0)
            return i;
    return -1;
}

// The grouped build's averages of one column per department and article.
void rawAverage(RawBuild& raw, const char* column)
{
    sqlite3_stmt* keys = raw.prepare(QStringLiteral("SELECT DISTINCT REPARTO, PLU FROM OPESISAT ORDER BY REPARTO, PLU"));
    sqlite3_stmt* mean = raw.prepare(QStringLiteral("SELECT AVG(%1) FROM OPESISAT WHERE REPARTO = ? AND PLU = ?").arg(QLatin1String(column)));
    sqlite3_stmt* set = raw.prepare(QStringLiteral("UPDATE OPESISAT SET %1 = ? WHERE REPARTO = ? AND PLU = ?").arg(QLatin1String(column)));
    // The keys are collected first, so the query on the table is finished before the updates
    // begin.
    std::vector<std::pair<sqlite3_int64, sqlite3_int64>> all;
    while (sqlite3_step(keys) == SQLITE_ROW)
        all.emplace_back(sqlite3_column_int64(keys, 0), sqlite3_column_int64(keys, 1));
    sqlite3_reset(keys);
    for (const auto& [dep, plu] : all) {
        sqlite3_bind_int64(mean, 1, dep);
        sqlite3_bind_int64(mean, 2, plu);
        // The value is read before the reset, which ends the row. An average over nothing but
        // NULLs reads as 0.
        const double m = sqlite3_step(mean) == SQLITE_ROW ? sqlite3_column_double(mean, 0) : 0;
        sqlite3_reset(mean);
        // The mean replaces the value on all lines of the article: 2.00 and 3.00 both become 2.50.
        raw.run(set, round2(m), dep, plu);
    }
}

// The steps build on one another: the grand total and the department totals are stored on the
// lines, the shares are worked out from them, and the shares are averaged last. It runs inside
// rawFloor's transaction, after the lines are inserted.
void rawTotalsAndShares(RawBuild& raw)
{
    // Serves the searches by department, by department and article, and by these with the receipt,
    // which would otherwise scan the table once per key.
    raw.exec("CREATE INDEX RAW_WALK ON OPESISAT (REPARTO, PLU, SCONTRINO)");
    sqlite3_stmt* grand = raw.prepare(QStringLiteral("SELECT SUM(IMPORTO) FROM OPESISAT"));
    sqlite3_step(grand);
    const double total = sqlite3_column_double(grand, 0);
    sqlite3_reset(grand);
    rawAverage(raw, "SCOST");
    // Puts the grand total on all rows, where the loop over the shares reads it back.
    raw.run(raw.prepare(QStringLiteral("UPDATE OPESISAT SET TOTALE = ?")), total);
    sqlite3_stmt* deps = raw.prepare(QStringLiteral("SELECT DISTINCT REPARTO FROM OPESISAT"));
    sqlite3_stmt* depSum = raw.prepare(QStringLiteral("SELECT SUM(IMPORTO) FROM OPESISAT WHERE REPARTO = ?"));
    sqlite3_stmt* setDep = raw.prepare(QStringLiteral("UPDATE OPESISAT SET TOTREP = ? WHERE REPARTO = ?"));
    std::vector<sqlite3_int64> departments;
    while (sqlite3_step(deps) == SQLITE_ROW)
        departments.push_back(sqlite3_column_int64(deps, 0));
    for (sqlite3_int64 dep : departments) {
        sqlite3_bind_int64(depSum, 1, dep);
        sqlite3_step(depSum);
        const double sum = sqlite3_column_double(depSum, 0);
        sqlite3_reset(depSum);
        raw.run(setDep, sum, dep);
    }
    sqlite3_stmt* rows = raw.prepare(QStringLiteral("SELECT * FROM OPESISAT"));
    sqlite3_stmt* share = raw.prepare(
        QStringLiteral("UPDATE OPESISAT SET PERTOT = ?, PERREP = ? WHERE REPARTO = ? AND PLU = ? AND SCONTRINO = ?"));
    // Looked up once before the loop rather than for each row.
    const int amount = columnOf(rows, "IMPORTO"), all = columnOf(rows, "TOTALE"), dep = columnOf(rows, "TOTREP");
    const int rep = columnOf(rows, "REPARTO"), plu = columnOf(rows, "PLU"), receipt = columnOf(rows, "SCONTRINO");
    while (sqlite3_step(rows) == SQLITE_ROW) {
        const double a = sqlite3_column_double(rows, amount), t = sqlite3_column_double(rows, all);
        const double d = sqlite3_column_double(rows, dep);
        // An amount of 5 in a total of 200 and a department of 50 gives 2.5 and 10 percent; a zero
        // total gives 0 instead of a division by zero. The loop writes PERTOT and PERREP, which it
        // does not read and the index does not hold. An article repeated on a receipt has two rows
        // under the same key, and the update reaches both.
        raw.run(share, round2(t == 0 ? 0 : a / t * 100), round2(d == 0 ? 0 : a / d * 100), sqlite3_column_int64(rows, rep),
                sqlite3_column_int64(rows, plu), sqlite3_column_int64(rows, receipt));
    }
    sqlite3_reset(rows);
    // After the loop, since these averages overwrite the shares of the single lines.
    rawAverage(raw, "PERTOT");
    rawAverage(raw, "PERREP");
    // Dropped before the commit, so the program's next round does not have to maintain it.
    raw.exec("DROP INDEX RAW_WALK");
}

// The build's statements by raw SQLite: the lines, the article's look-up and the insert a line; for the grouped
// table the margins of the period first and the totals, shares and averages after.
double rawFloor(const char* file, bool grouped)
{
    // The time includes opening the connection, preparing the statements and the commit.
    // Finalizing and closing happen after the returned value is computed.
    const auto start = Clock::now();
    RawBuild raw(file);
    const QString table = grouped ? QStringLiteral("OPESISAT") : QStringLiteral("OPESISA");
    raw.exec("BEGIN");
    raw.exec(QStringLiteral("DELETE FROM %1").arg(table).toUtf8().constData());
    const QByteArray day("2026-12-26");
    // Margin sums keyed by operator, department and article. The blanks keep keys apart: 1 12 3
    // and 11 2 3 would otherwise be the same text.
    QHash<QByteArray, double> margins;
    if (grouped) {
        sqlite3_stmt* m = raw.prepare(QStringLiteral(
            "SELECT OPERATORE, REPARTO, PLU, SUM(MARGINE) FROM SCONTRINO WHERE (substr(DATA,1,10) >= ? AND "
            "substr(DATA,1,10) <= ?) AND (TIPOTRAN >= 0 AND TIPOTRAN <= 1) GROUP BY OPERATORE, REPARTO, PLU"));
        RawBuild::bind(m, 1, day);
        RawBuild::bind(m, 2, day);
        while (sqlite3_step(m) == SQLITE_ROW)
            margins.insert(QByteArray::number(sqlite3_column_int64(m, 0)) + ' ' + QByteArray::number(sqlite3_column_int64(m, 1))
                               + ' ' + QByteArray::number(sqlite3_column_int64(m, 2)),
                           sqlite3_column_double(m, 3));
    }
    sqlite3_stmt* lines = raw.prepare(QStringLiteral(
        "SELECT * FROM SCONTRINO WHERE (substr(DATA,1,10) >= ? AND substr(DATA,1,10) <= ?) AND (OPERATORE >= ? AND "
        "OPERATORE <= ?) AND (REPARTO >= ? AND REPARTO <= ?) AND (PLU >= ? AND PLU <= ?) AND (TIPOTRAN >= 0 AND "
        "TIPOTRAN <= 1) ORDER BY SCONTRINO, OPERATORE ASC"));
    RawBuild::bind(lines, 1, day);
    RawBuild::bind(lines, 2, day);
    // Fills the parameter pairs 3-4, 5-6 and 7-8: operators 0 to 99, departments 0 to 9999,
    // articles 0 to 999999. These limits take in all the lines fillDay writes.
    for (int i = 0; i < 3; ++i) {
        sqlite3_bind_int64(lines, 3 + 2 * i, 0);
        sqlite3_bind_int64(lines, 4 + 2 * i, i == 0 ? 99 : i == 1 ? 9999 : 999999);
    }
    sqlite3_stmt* article =
        raw.prepare(QStringLiteral("SELECT PREZZO1E, PREZZO5E, DESPLU FROM PLU WHERE CODREP = ? AND CODPLU = ?"));
    sqlite3_stmt* insert = raw.prepare(QStringLiteral("INSERT INTO %1 (SCONTRINO,OPERATORE,DATA,ORA,REPARTO,PLU,PESO,PREVEN,"
                                                      "IMPORTO,SCOST,UTILE,COSTO,MARPER,PEZZI,IMPORTO_NETTO,DESPLU,PLISTINO) "
                                                      "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                                           .arg(table));
    const int receipt = columnOf(lines, "SCONTRINO"), oper = columnOf(lines, "OPERATORE"), rep = columnOf(lines, "REPARTO");
    const int plu = columnOf(lines, "PLU"), grams = columnOf(lines, "TOTALEPESO"), pieces = columnOf(lines, "TOTALEARTICOLI");
    const int cents = columnOf(lines, "TOTALE"), net = columnOf(lines, "IMPORTO_NETTO"), data = columnOf(lines, "DATA");
    const int ora = columnOf(lines, "ORA");
    while (sqlite3_step(lines) == SQLITE_ROW) {
        const sqlite3_int64 d = sqlite3_column_int64(lines, rep), p = sqlite3_column_int64(lines, plu);
        const sqlite3_int64 o = sqlite3_column_int64(lines, oper);
        // Both prices stay 0 and the description empty when the article is not in PLU; the line is
        // inserted all the same.
        double l = 0, u = 0;
        QByteArray description;
        sqlite3_bind_int64(article, 1, d);
        sqlite3_bind_int64(article, 2, p);
        if (sqlite3_step(article) == SQLITE_ROW) {
            l = sqlite3_column_double(article, 0), u = sqlite3_column_double(article, 1);
            // Copied into the QByteArray before the reset below, after which SQLite's text pointer
            // is no longer valid.
            description = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(article, 2))).trimmed();
        }
        sqlite3_reset(article);
        const double hundredths = l * 100;
        const double w = sqlite3_column_double(lines, grams);
        const double n = w > 0 ? 0 : sqlite3_column_double(lines, pieces);
        // A weight in grams becomes kilos; without one the pieces count. With 250 g at 12.50 the
        // quantity is 0.25 and the value 3.125, rounded to 3.12.
        const double q = w > 0 ? w / 1000 : n, c = u > 0 ? round2(u * q) : u, v = round2(l * q);
        const double a = sqlite3_column_double(lines, cents) / 100;
        // In the grouped table each line carries the margin sum of its operator, department and
        // article, or 0 without an entry; in the analytic one, its own value less cost.
        const double utile = grouped ? margins.value(QByteArray::number(o) + ' ' + QByteArray::number(d) + ' '
                                                     + QByteArray::number(p))
                                     : v - c;
        const QByteArray when = reinterpret_cast<const char*>(sqlite3_column_text(lines, data));
        // Turns 2026-12-26 00:00:00 into 26/12/2026.
        const QByteArray shown = when.mid(8, 2) + '/' + when.mid(5, 2) + '/' + when.left(4);
        // The values follow the column list of the INSERT. With list price 2.00, cost 1.50, one
        // piece and 160 cents taken, the discount is 100 - 1.60 / 2.00 * 100 = 20, the cost 150
        // and the cost's share of the value 75. A value of 0 gives 0 for both percentages.
        raw.run(insert, sqlite3_column_int64(lines, receipt), o, shown,
                QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(lines, ora))).mid(11, 5), d, p,
                sqlite3_int64(w), v, a, v > 0 ? round2(100 - a / v * 100) : 0.0, sqlite3_int64(std::llround(utile)),
                sqlite3_int64(std::llround(c * 100)), sqlite3_int64(v > 0 && c > 0 ? std::llround(c / v * 100) : 0),
                sqlite3_int64(n), sqlite3_column_int64(lines, net), description, sqlite3_int64(hundredths));
    }
    sqlite3_reset(lines);
    if (grouped)
        rawTotalsAndShares(raw);
    // Ends the floor's work within the measured time and makes its rows visible to the program's
    // connection, which counts them afterwards.
    raw.exec("COMMIT");
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs the program's own build over the range in DataInizio and DataFine, which must be set
// before. A build that reports failure throws, so its short time does not enter the medians.
double timedBuild(bool grouped)
{
    const auto start = Clock::now();
    if (!(grouped ? talvero::reports::AnaOpeTot({}) : talvero::reports::AnaOpe({})))
        throw talvero::basic::BasicError(0, QStringLiteral("the operator analysis failed"));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void againstFloor(benchmark::State& state, bool grouped)
{
    bench::DemoShop shop(state);
    if (!shop.open)
        return;
    // Start and end on the one day that fillDay writes.
    talvero::reports::DataInizio = talvero::reports::DataFine = QDate(2026, 12, 26);
    const int lines = int(state.range(0));
    fillDay(lines);
    // The path of the file the program has open, copied so that rawFloor can open a second
    // connection on the same data.
    const QByteArray file = sqlite3_db_filename(talvero::db::DbConnection().handle(), "main");
    bench::RoundMedians m;
    for (auto _ : state)
        m = bench::AlternatingRounds(kRounds, [&] { return timedBuild(grouped); }, [&] { return rawFloor(file.constData(), grouped); });
    // The floor ran last: its table holds a row a line, as the program's did.
    const auto rows = talvero::db::DbConnection()
                          .openRecordset(grouped ? QStringLiteral("SELECT COUNT(*) AS N FROM OPESISAT")
                                                 : QStringLiteral("SELECT COUNT(*) AS N FROM OPESISA"))
                          .field(QStringLiteral("N"))
                          .toLong();
    if (rows != lines)
        state.SkipWithError("the floor did not write a row a line");
    double load[1] = {0};
    // Only the first of the load averages, the one over the last minute, is asked for; a high
    // value warns that other work may have disturbed the times.
    getloadavg(load, 1);
    state.counters["ms"] = m.program;
    state.counters["floor_ms"] = m.floor;
    state.counters["ratio"] = m.ratio();
    state.counters["load"] = load[0];
}

void AnalyticOperatorAnalysis(benchmark::State& state) { againstFloor(state, false); }
void GroupedOperatorAnalysis(benchmark::State& state) { againstFloor(state, true); }

}  // namespace

// One iteration is enough, because the rounds inside it do the repeating.
BENCHMARK(AnalyticOperatorAnalysis)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(GroupedOperatorAnalysis)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
