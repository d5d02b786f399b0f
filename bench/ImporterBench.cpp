// The importer's two loops against their floors, in the same run: the record reader over 100,000
// MANBIL records against a plain loop that reads and decodes the same records (reader_ratio,
// goal <= 1.5), and "/SQL+" running 50,000 INSERTs against the same statements run through
// db/Sql.h (sqlplus_ratio, goal <= 2). Both sides write to the same kind of table and file.
#include "db/Database.h"
#include "db/Sql.h"
#include "importer/shell/RecordReader.h"
#include "importer/shell/SqlPlus.h"
#include "platform/files/TextFile.h"
#include "platform/files/Windows1252.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace importer = talvero::importer;
namespace db = talvero::db;

namespace {

using Clock = std::chrono::steady_clock;
// Milliseconds with their fraction on a steady clock, so a change of the system time during a run
// does not move the result.
double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

constexpr int kRecords = 100000;
// Bytes of a record with its line end: 663 of text and the CR LF. Both loops depend on this
// length, since the file is cut by count and not by line.
constexpr int kManbil = 665;

// Writes the records into the caller's folder and returns the path. The QFile closes on return, so
// the data is flushed before a loop opens it; the file lasts as long as the QTemporaryDir.
QString manbilFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("MANBIL.DAT"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray record(kManbil - 2, 'M');
    record += "\r\n";
    for (int i = 0; i < kRecords; ++i) {
        // The key is the record number on six digits: 42 becomes 000042. Six bytes replace six, so
        // the record keeps its 665 bytes, and the highest number, 99999, still fits.
        record.replace(0, 6, QByteArray::number(i).rightJustified(6, '0'));
        file.write(record);
    }
    return path;
}

// What a writer looks at first: the key field.
qint64 keyOf(const QString& record) { return record.left(6).toLongLong(); }

// The floor: fixed-length reads, decoding and the key, with nothing else. The first short read
// ends it; the file is a whole number of records, so that read returns nothing.
double plainLoop(const QString& path, qint64& checksum)
{
    // The clock starts before the file is opened, because ReadRecords is given a path and opens
    // the file within its own time.
    const auto start = Clock::now();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    for (;;) {
        const QByteArray bytes = file.read(kManbil);
        if (bytes.size() < kManbil)
            break;
        checksum += keyOf(talvero::files::FromWindows1252(bytes));
    }
    return msSince(start);
}

// Adds up the same keys as plainLoop through ReadRecords, so the difference in time is the
// reader's own work. The callback reports each record as imported and writes nothing.
double readerLoop(const QString& path, qint64& checksum)
{
    const auto start = Clock::now();
    importer::ReadRecords(importer::FormatOf(6), path, [&](const importer::ImportRecord& r) {
        checksum += keyOf(r.raw());
        return importer::RecordResult::imported();
    });
    return msSince(start);
}

void ReadRecords100kManbil(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("TALVERO_HOME", dir.path().toLocal8Bit());
    const QString path = manbilFile(dir);
    double plain = 0, reader = 0;
    // Shared by both sides. A pass adds 0 to 99999, that is 4,999,950,000, which 32 bits would not
    // hold.
    qint64 checksum = 0;
    bool readerFirst = false;  // alternated, so neither side always meets a warmer cache
    for (auto _ : state) {
        if (readerFirst) {
            reader += readerLoop(path, checksum);
            plain += plainLoop(path, checksum);
        } else {
            plain += plainLoop(path, checksum);
            reader += readerLoop(path, checksum);
        }
        readerFirst = !readerFirst;
    }
    // Uses the sum, so the compiler cannot drop the decoding as dead code.
    benchmark::DoNotOptimize(checksum);
    const double n = state.iterations();
    state.counters["plain_ms"] = plain / n;
    state.counters["reader_ms"] = reader / n;
    // Taken from the totals; dividing both by n would give the same ratio.
    state.counters["reader_ratio"] = reader / plain;
    std::printf("ReadRecords over %d MANBIL records: %.1f ms, plain loop %.1f ms, ratio %.2f (goal <= 1.5)\n", kRecords,
                reader / n, plain / n, reader / plain);
}

constexpr int kInserts = 50000;

// The first arg fills both %1: for 123 the row is 123, 'ARTICOLO 123', 23.
QString insertOf(int i)
{
    return QStringLiteral("INSERT INTO BENCH (ID, NAME, QTY) VALUES (%1, 'ARTICOLO %1', %2);").arg(i).arg(i % 100);
}

// A fresh database file with the bench table, the shared connection open on it.
void freshDatabase(const QTemporaryDir& dir, int round)
{
    // A new name for each round, so no round finds the table or rows of an earlier one.
    const QString name = dir.filePath(QStringLiteral("bench%1.db").arg(round));
    db::DbConnection().close();
    db::DbConnection().openFile(name);
    db::DbCommand().setActiveConnection(&db::DbConnection());
    db::DbConnection().execute(QStringLiteral("CREATE TABLE BENCH (ID LONG, NAME TEXT(40), QTY LONG)"));
}

// The time covers reading the script and writing the log and the output file, besides the
// statements.
double sqlPlusRun(const QTemporaryDir& dir, const QString& script)
{
    const auto start = Clock::now();
    if (!importer::ExecSQLPlus(QStringLiteral("/SQL+ /NODATE /IN ") + script + QStringLiteral(" /LOG ")
                               + dir.filePath(QStringLiteral("SCRIPT.LOG")) + QStringLiteral(" /OUT ")
                               + dir.filePath(QStringLiteral("SCRIPT.TXT"))))
        std::fputs("the script runner failed\n", stderr);
    return msSince(start);
}

double sqlRun(const QStringList& statements)
{
    const auto start = Clock::now();
    // One transaction around the rows, as the script has its own BEGIN and COMMIT. Without it each
    // INSERT would commit alone and the floor would be far slower.
    db::Transaction transaction;
    for (const QString& statement : statements)
        db::Execute(statement);
    transaction.commit();
    return msSince(start);
}

void SqlPlus50kInserts(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("TALVERO_HOME", dir.path().toLocal8Bit());
    QStringList statements;
    for (int i = 0; i < kInserts; ++i)
        statements << insertOf(i);
    const QString script = dir.filePath(QStringLiteral("inserts.sql"));
    talvero::files::WriteLines(script, QStringList{QStringLiteral("BEGIN TRANSACTION;")} + statements
                                           + QStringList{QStringLiteral("COMMIT;")});
    double plus = 0, plain = 0;
    int round = 0;
    for (auto _ : state) {
        // Creating the database and checking the rows stay out of the benchmark's own time; the
        // printed figures come from the two run functions.
        state.PauseTiming();
        freshDatabase(dir, round++);
        state.ResumeTiming();
        plus += sqlPlusRun(dir, script);
        state.PauseTiming();
        // Must come before the next freshDatabase, which moves the shared connection to an empty
        // file.
        if (db::SelectField(QStringLiteral("SELECT COUNT(*) AS N FROM BENCH"), QStringLiteral("N"))->toLong() != kInserts)
            state.SkipWithError("the script did not insert every row");
        freshDatabase(dir, round++);
        state.ResumeTiming();
        plain += sqlRun(statements);
    }
    // The shared connection outlives this function, so it is closed before the temporary folder is
    // removed with its files.
    db::DbConnection().close();
    const double n = state.iterations();
    state.counters["sqlplus_ms"] = plus / n;
    state.counters["sql_ms"] = plain / n;
    state.counters["sqlplus_ratio"] = plus / plain;
    std::printf("/SQL+ with %d INSERTs: %.0f ms, the same through db/Sql.h %.0f ms, ratio %.2f (goal <= 2)\n", kInserts,
                plus / n, plain / n, plus / plain);
}

}  // namespace

// An even count, so each side runs first three times.
BENCHMARK(ReadRecords100kManbil)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(SqlPlus50kInserts)->Unit(benchmark::kMillisecond)->Iterations(3);
