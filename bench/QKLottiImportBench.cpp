// A QKLOTTI import of 20,000 new-lot lines (short codes 1 to 99 in turn, each line closing the
// lot before it under its code) by the dispatcher, against the same statements run on raw
// SQLite: prepared once, values bound, over the same database, the same indexes and the same
// transactions (write transactions of 2,000 records, a savepoint a record and one for the
// writer's transaction).
// Goal: a ratio of at most 3.
#include "DemoShop.h"
#include "ImportTiming.h"
#include "db/Sql.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/LotFileReaders.h"
#include "state/ImporterState.h"

#include <QFile>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace importer = talvero::importer;
namespace db = talvero::db;

namespace {

using bench::Clock;
using bench::msSince;

constexpr int kLines = 20000;
constexpr int kPerCommit = 2000;

int shortCodeOf(int i) { return i % 99 + 1; }
QString firstColumn(int i) { return QStringLiteral("LOTTO %1").arg(i); }
QString secondColumn(int i) { return QStringLiteral("IT%1").arg(i, 10, 10, QLatin1Char('0')); }

QString qklottiFile(const QString& folder)
{
    const QString path = folder + QStringLiteral("/QKLOTTI.CSV");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const QString empty = QString(28, QLatin1Char(','));
    for (int i = 0; i < kLines; ++i)
        file.write(QStringLiteral("1,0,2026-12-20,0,0,%1,0,1500,,%2,%3%4\r\n")
                       .arg(shortCodeOf(i))
                       .arg(firstColumn(i), secondColumn(i), empty)
                       .toLatin1());
    return path;
}

void noLots()
{
    db::Execute(QStringLiteral("DELETE FROM RTRC WHERE RIGA > 0"));
    db::Execute(QStringLiteral("DELETE FROM RTRC_REG"));
}


// A prepared statement of the raw side, finalized when it goes.
class Raw final {
public:
    Raw(sqlite3* db, const QString& sql) { sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt_, nullptr); }
    ~Raw() { sqlite3_finalize(stmt_); }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;
    Raw& bind(int at, qint64 value)
    {
        sqlite3_bind_int64(stmt_, at, value);
        return *this;
    }
    Raw& bind(int at, const QString& value)
    {
        sqlite3_bind_text16(stmt_, at, value.utf16(), int(value.size() * 2), SQLITE_TRANSIENT);
        return *this;
    }
    // Steps through every row; the first column of the last row (0 for none or Null).
    qint64 run()
    {
        qint64 value = 0;
        while (sqlite3_step(stmt_) == SQLITE_ROW)
            value = sqlite3_column_int64(stmt_, 0);
        sqlite3_reset(stmt_);
        return value;
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// The lot row's columns in the order rawLot binds them: the fixed ones, then per column its
// text and its two codes.
QString lotColumns()
{
    QStringList columns = QStringLiteral("FLAG,PQCCOL,DATA_CARICO,CODREP,CODGM,RIGA,REFCOL,IDKEY,DESSHS,CHECKSUM,"
                                         "SERIALNUMBER,NORM,MACI,FLGUPD,CLOSE_LOT,PERSFRIDO,STATUS,LIMIT1,INSMAN,KEYCOL")
                              .split(QLatin1Char(','));
    for (int n = 1; n <= 30; ++n)
        for (const char* prefix : {"RIGA", "CODICE", "BCODICE"})
            columns << QString::fromLatin1(prefix) + QString::number(n);
    return columns.join(QLatin1Char(','));
}

// The writer's statements for one new lot of department 0, group 0.
struct RawLots {
    explicit RawLots(sqlite3* db)
        : rowZero(db, QStringLiteral("SELECT * FROM RTRC WHERE RIGA = 0 AND FLAG < 10 AND CODREP = 0 AND CODGM = 0")),
          open(db, QStringLiteral("SELECT * FROM RTRC WHERE RIGA = ? AND FLAG <> 2 AND STATUS < 10 AND CODREP = 0 AND "
                                  "CODGM = 0 AND CHECKSUM = ? ORDER BY SERIALNUMBER DESC")),
          serialSales(db, QStringLiteral("SELECT MAX(SERIALNUMBER) + 1 FROM SHORTCODE")),
          serialRegister(db, QStringLiteral("SELECT MAX(SERIALNUMBER) + 1 FROM RTRC_REG")),
          serialLots(db, QStringLiteral("SELECT MAX(SERIALNUMBER) + 1 FROM RTRC")),
          validity(db, QStringLiteral("UPDATE RTRC SET DATA_VALID = ? WHERE RIGA = ? AND STATUS < 10 AND CODREP = 0 AND "
                                      "CODGM = 0 AND (DATA_VALID IS NULL OR DATA_VALID > ?)")),
          close(db, QStringLiteral("UPDATE RTRC SET DATA_REPAC = ?, STATUS = 10 WHERE RIGA = ? AND STATUS < 10 AND "
                                   "CODREP = 0 AND CODGM = 0")),
          insertLot(db, QStringLiteral("INSERT INTO RTRC (") + lotColumns() + QStringLiteral(") VALUES (")
                            + QStringList(20 + 90, QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')')),
          insertWeight(db, QStringLiteral("INSERT INTO RTRC_REG (SERIALNUMBER,CODREP,CODGM,RIGA,IDKEY,PQCCOL,TIPOPESO,"
                                          "DESCR,DATAOP,PESOET,PESORL,PESOKB,LORDO,PERSFRIDO,PESOCL) VALUES "
                                          "(?,0,0,?,?,0,1,'INSERIMENTO DA QKLOTTI.CSV',?,1500,0,0,1500,0,1500)"))
    {}
    Raw rowZero, open, serialSales, serialRegister, serialLots, validity, close, insertLot, insertWeight;
};

void rawLot(RawLots& s, int i, const QString& checksum)
{
    const QString loaded = QStringLiteral("2026-12-20 00:00:00");
    const QString today = QStringLiteral("2026-12-27 00:00:00");
    const qint64 code = shortCodeOf(i);
    s.open.bind(1, code).bind(2, checksum).run();
    qint64 serial = s.serialSales.run();
    serial = std::max(serial, s.serialRegister.run());
    serial = std::max({serial, s.serialLots.run(), qint64(1)});
    s.validity.bind(1, today).bind(2, code).bind(3, today).run();
    s.close.bind(1, today).bind(2, code).run();
    Raw& lot = s.insertLot;
    int at = 1;
    const auto put = [&](const auto& value) { lot.bind(at++, value); };
    const QString codeText = QString::number(code);
    for (const qint64 value : {qint64(1), qint64(0)})
        put(value);
    put(loaded);
    for (const qint64 value : {qint64(0), qint64(0), code, qint64(0)})
        put(value);
    put(codeText);
    put(codeText);
    put(checksum);
    put(serial);
    put(QStringLiteral("0101").leftJustified(60, QLatin1Char('0')));
    put(QString(60, QLatin1Char('0')));
    for (int k = 0; k < 7; ++k)
        put(qint64(0));
    for (int n = 1; n <= 30; ++n) {
        put(n == 1 ? firstColumn(i) : n == 2 ? secondColumn(i) : QStringLiteral(" "));
        put(QStringLiteral(" "));
        put(QStringLiteral(" "));
    }
    lot.run();
    s.insertWeight.bind(1, serial).bind(2, code).bind(3, codeText).bind(4, loaded).run();
}

double rawRun(sqlite3* db)
{
    std::vector<QString> checksums;
    for (int i = 0; i < kLines; ++i)
        checksums.push_back(QStringLiteral("%1").arg(uint(qHash(firstColumn(i))), 8, 16, QLatin1Char('0')).toUpper());
    const auto start = Clock::now();
    std::vector<std::unique_ptr<db::WalkIndex>> indexes;  // the import's indexes, made the same way
    for (const char* table : {"SHORTCODE", "RTRC_REG", "RTRC"})
        indexes.push_back(std::make_unique<db::WalkIndex>(QString::fromLatin1(table), QStringLiteral("SERIALNUMBER")));
    RawLots statements(db);
    statements.rowZero.run();
    const auto exec = [db](const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); };
    for (int i = 0; i < kLines; ++i) {
        if (i % kPerCommit == 0)
            exec("BEGIN IMMEDIATE");
        exec("SAVEPOINT step");
        exec("SAVEPOINT lot");
        rawLot(statements, i, checksums[size_t(i)]);
        exec("RELEASE lot");
        exec("RELEASE step");
        if (i % kPerCommit == kPerCommit - 1 || i == kLines - 1)
            exec("COMMIT");
    }
    return msSince(start);
}

void QKLotti20kNewLots(benchmark::State& state)
{
    bench::DemoShop shop(state);
    if (!shop.open)
        return;
    importer::InstallLotFileReaders();
    db::Execute(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM) "
                               "VALUES (0, 0, 0, 0, 0, 0, 0, '0101')"));
    const QString path = qklottiFile(shop.copy.dir.path());
    double imported = 0, raw = 0;
    for (auto _ : state) {
        state.PauseTiming();
        noLots();
        state.ResumeTiming();
        imported += bench::TimedImport(path, 15, 42003);
        state.PauseTiming();
        const auto count = [] {
            return db::SelectField(QStringLiteral("SELECT COUNT(*) AS N FROM RTRC WHERE RIGA > 0"), QStringLiteral("N"))
                ->toLong();
        };
        if (count() != kLines)
            state.SkipWithError("the import did not write every lot");
        noLots();
        state.ResumeTiming();
        raw += rawRun(db::DbConnection().handle());
        state.PauseTiming();
        if (count() != kLines)
            state.SkipWithError("the raw side did not write every lot");
        state.ResumeTiming();
    }
    const double n = state.iterations();
    state.counters["import_ms"] = imported / n;
    state.counters["raw_ms"] = raw / n;
    state.counters["ratio"] = imported / raw;
    std::printf("QKLOTTI import of %d new lots: %.0f ms, the same statements on raw SQLite %.0f ms, ratio %.2f "
                "(goal <= 3)\n",
                kLines, imported / n, raw / n, imported / raw);
}

}  // namespace

BENCHMARK(QKLotti20kNewLots)->Unit(benchmark::kMillisecond)->Iterations(1);
