// Receiving a day of receipts: an RCMD.TXT of n article lines of command 512 read into the demo
// shop by InterpretRCmd, against its floor, the same rows inserted with raw SQLite into a plain
// table of SCONTRINO's columns in one transaction, prepared once, values bound. Prints the ratio at
// each size, the growth of the time per line, and checks that a second read adds nothing. Beside
// it, the same raw insert into the shop's own SCONTRINO (its CHECKs, indexes and value trigger):
// what the table alone costs, before the program does anything.
#include "answers/InterpretRCmd.h"
#include "db/Database.h"
#include "settings/LoadSaveSetup.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "state/TransferState.h"

#include "BenchApp.h"
#include "DemoCopy.h"
#include "Rounds.h"

#include <QFile>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int kRounds = 3;

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

QString n(qint64 v, int w) { return QString::number(v).rightJustified(w, QLatin1Char('0')); }

// Line i: receipt 1 + i % 9999 of day 1 + i / 9999 of May 2026, department 1, article 11.
struct Line {
    int receipt, day;
    qint64 weight, amount;
};
Line lineOf(int i) { return {1 + i % 9999, 1 + i / 9999, 100 + i % 900, 250 + i % 1000}; }

QString textOf(const Line& l)
{
    return QStringLiteral("00051200000001") + QStringLiteral("00001") + n(l.receipt, 4) + n(l.day, 2)
        + QStringLiteral("0526") + QStringLiteral("1020") + QStringLiteral("0001") + QStringLiteral("02")
        + QStringLiteral("03") + QStringLiteral("0") + QStringLiteral("10") + n(11, 6) + n(l.weight, 11) + n(l.amount, 11);
}

void writeAnswer(const QString& path, int lines)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray bytes;
    for (int i = 0; i < lines; ++i)
        bytes += textOf(lineOf(i)).toLatin1() + "\r\n";
    file.write(bytes);
}

qint64 count(sqlite3* db, const char* sql)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    const qint64 rows = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    return rows;
}

constexpr const char* kInsertColumns =
    " (SCONTRINO, DATA, ORA, REPARTOSCO, REPARTO, BILANCIA, OPERATORE, TRANSAZIONE,"
    " TIPOTRAN, TIPOPREZZO, PLU, PESOPEZZO, COSTO, MARGINE, TOTALEARTICOLI, TOTALEPESO, TOTALE,"
    " LOTTO, ORANR, GMERCE, COSTOPLU, IMPORTO_NETTO, FLGEXP, OCCORRENZA)"
    " VALUES (?, ?, '1899-12-30 10:20:00', 1, 1, 2, 3, 0, 1, 0, 11, 1, 0, 0, 1, ?, ?, 0, 1020, 1, 0, ?, 0, 1)";

// The lines inserted into `table` of `db` in one transaction, one statement prepared once, the
// values bound as the program stores them.
double insertLines(sqlite3* db, const char* table, int lines)
{
    const auto start = Clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, (QByteArray("INSERT INTO ") + table + kInsertColumns).constData(), -1, &ins, nullptr);
    for (int i = 0; i < lines; ++i) {
        const Line l = lineOf(i);
        const QByteArray date = QStringLiteral("2026-05-%1 00:00:00").arg(l.day, 2, 10, QLatin1Char('0')).toLatin1();
        sqlite3_bind_int(ins, 1, l.receipt);
        sqlite3_bind_text(ins, 2, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(ins, 3, l.weight);
        sqlite3_bind_int64(ins, 4, l.amount);
        sqlite3_bind_int64(ins, 5, l.amount * 100 / 122);
        sqlite3_step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return secondsSince(start);
}

// The floor: a plain table with SCONTRINO's columns in a database file of its own beside the
// shop's, the same rows in one transaction.
double rawFloor(sqlite3* shop, const QString& file, int lines)
{
    QStringList columns;
    sqlite3_stmt* info = nullptr;
    sqlite3_prepare_v2(shop, "PRAGMA table_info(SCONTRINO)", -1, &info, nullptr);
    while (sqlite3_step(info) == SQLITE_ROW)
        columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
    sqlite3_finalize(info);
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    sqlite3_exec(db, ("CREATE TABLE RAW (" + columns.join(QLatin1Char(',')).toUtf8() + ")").constData(), nullptr,
                 nullptr, nullptr);
    const double seconds = insertLines(db, "RAW", lines);
    sqlite3_close(db);
    return seconds;
}

void ReceiveReceiptLines(benchmark::State& state)
{
    bench::EnsureApplication();
    const int lines = int(state.range(0));
    std::vector<double> programs, floors, tables, agains;
    qint64 stored = 0, storedAgain = 0;
    for (auto _ : state) {
        // Rounds of the program, the plain floor and the shop's own table, one after the other.
        for (int round = 0; round < kRounds; ++round) {
            bench::DemoCopy demo;
            if (!demo.open()) {
                state.SkipWithError("the demo shop's database does not open");
                return;
            }
            talvero::mainwin::Unattended = true;
            talvero::transfer::CurrentCommand = 512;
            sqlite3* db = talvero::db::DbConnection().handle();
            sqlite3_exec(db, "DELETE FROM SCONTRINO", nullptr, nullptr, nullptr);
            const QString answer = demo.dir.filePath(QStringLiteral("RCMD.TXT"));
            writeAnswer(answer, lines);
            auto start = Clock::now();
            talvero::answers::InterpretRCmd(answer);
            programs.push_back(secondsSince(start));
            stored = count(db, "SELECT COUNT(*) FROM SCONTRINO");
            start = Clock::now();
            talvero::answers::InterpretRCmd(answer);
            agains.push_back(secondsSince(start));
            storedAgain = count(db, "SELECT COUNT(*) FROM SCONTRINO");
            floors.push_back(rawFloor(db, demo.dir.filePath(QStringLiteral("raw.db")), lines));
            sqlite3_exec(db, "DELETE FROM SCONTRINO", nullptr, nullptr, nullptr);
            // The statement journal of each INSERT (the table's trigger asks for one) in memory: in a
            // file it costs a write a page. The program leaves temp_store as it is; its journals stay
            // small, each line in a savepoint of its own, released after it.
            const qint64 tempStore = count(db, "PRAGMA temp_store");
            sqlite3_exec(db, "PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr);
            tables.push_back(insertLines(db, "SCONTRINO", lines));
            sqlite3_exec(db, QByteArray("PRAGMA temp_store=" + QByteArray::number(tempStore)).constData(), nullptr,
                         nullptr, nullptr);
            talvero::db::DbConnection().close();
            talvero::mainwin::Unattended = false;
            talvero::transfer::CurrentCommand = 0;
            if (stored != lines || storedAgain != stored)
                break;
        }
    }
    const double program = bench::Median(programs), floor = bench::Median(floors), table = bench::Median(tables),
                 again = bench::Median(agains);
    state.counters["us_per_line"] = program / lines * 1e6;
    state.counters["floor_us_per_line"] = floor / lines * 1e6;
    state.counters["ratio"] = program / floor;
    state.counters["table_ratio"] = program / table;
    std::printf("receive %d receipt lines (medians of %d rounds): %.3f s (%.1f us a line); second read %.3f s,"
                " rows %lld then %lld\n",
                lines, kRounds, program, program / lines * 1e6, again, static_cast<long long>(stored),
                static_cast<long long>(storedAgain));
    std::printf("  the same raw insert into the shop's own SCONTRINO, its journal in memory: %.3f s; the program"
                " %.2fx that (goal <= 2)\n",
                table, program / table);
    std::printf("  a plain table of its columns: %.3f s; the program %.2fx that, the shop's table %.2fx\n", floor,
                program / floor, table / floor);
    // The time a line takes against the smallest size run before it: 1 is linear.
    static double smallest = 0;
    static int smallestLines = 0;
    if (smallest == 0) {
        smallest = program / lines;
        smallestLines = lines;
    }
    state.counters["growth"] = program / lines / smallest;
    std::printf("  growth of the time a line against %d lines: %.2f\n", smallestLines, program / lines / smallest);
    if (stored != lines || storedAgain != stored)
        state.SkipWithError("the read did not store each line once");
}

}  // namespace

BENCHMARK(ReceiveReceiptLines)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
