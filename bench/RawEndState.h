#pragma once
// The raw floor of the import benchmarks: the end state an import leaves, written into a fresh copy
// of the starting database straight through SQLite, one statement of each kind a table prepared
// once, values bound, one transaction (the new rows inserted, the changed rows updated by rowid,
// the rows gone deleted by rowid). RunRawRatio times an import against it, rounds alternating.
#include "DemoCopy.h"
#include "ImportTiming.h"
#include "Rounds.h"
#include "db/Database.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace bench {

class RawEndState final {
public:
    // What differs from the start in the end file, table by table (both files closed).
    RawEndState(const QString& startFile, const QString& endFile)
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(endFile.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        exec(db, "ATTACH " + quoted(startFile, '\'') + " AS s");
        // The layer's own tables (the change log) are kept by triggers of the others.
        for (const QString& table : texts(db,
                                          "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT "
                                          "LIKE 'sqlite%' AND name NOT LIKE 'talvero$%' AND name IN "
                                          "(SELECT name FROM s.sqlite_master)")) {
            Table t;
            t.name = table;
            t.columns = texts(db, "SELECT name FROM pragma_table_info(" + quoted(table, '\'') + ")");
            const QString q = quoted(table, '"');
            QStringList same;
            for (const QString& c : t.columns)
                same << "m." + quoted(c, '"') + " IS o." + quoted(c, '"');
            read(db, "SELECT rowid, * FROM main." + q + " WHERE rowid NOT IN (SELECT rowid FROM s." + q + ")",
                 t.inserts);
            read(db,
                 "SELECT m.rowid, m.* FROM main." + q + " m JOIN s." + q + " o ON o.rowid = m.rowid WHERE NOT ("
                     + same.join(" AND ") + ")",
                 t.updates);
            read(db, "SELECT rowid FROM s." + q + " WHERE rowid NOT IN (SELECT rowid FROM main." + q + ")", t.deletes);
            if (!t.inserts.empty() || !t.updates.empty() || !t.deletes.empty())
                tables_.push_back(std::move(t));
        }
        sqlite3_close(db);
    }
    ~RawEndState()
    {
        for (Table& t : tables_)
            for (auto* rows : {&t.inserts, &t.updates, &t.deletes})
                for (Row& r : *rows)
                    for (sqlite3_value* v : r)
                        sqlite3_value_free(v);
    }
    RawEndState(const RawEndState&) = delete;
    RawEndState& operator=(const RawEndState&) = delete;

    // "PLU 10000 new, 0 changed, 0 gone; ..."
    QString summary() const
    {
        QStringList parts;
        for (const Table& t : tables_)
            parts << QStringLiteral("%1 %2 new, %3 changed, %4 gone")
                         .arg(t.name)
                         .arg(t.inserts.size())
                         .arg(t.updates.size())
                         .arg(t.deletes.size());
        return parts.join(QStringLiteral("; "));
    }

    // A fresh copy of the start at `floorFile`, the end state written into it: the ms of the
    // writes (from BEGIN to COMMIT, the statements prepared inside).
    double writeInto(const QString& startFile, const QString& floorFile) const
    {
        QFile::remove(floorFile);
        QFile::copy(startFile, floorFile);
        sqlite3* db = nullptr;
        sqlite3_open_v2(floorFile.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // Each statement's journal in memory, as the imports keep theirs: the triggers ask for one,
        // and once one outgrows the library's spill size it would go to a temporary file for the
        // rest of the transaction, a write a page.
        exec(db, "PRAGMA temp_store=MEMORY");
        const auto start = Clock::now();
        exec(db, "BEGIN");
        for (const Table& t : tables_) {
            const QString q = quoted(t.name, '"');
            QStringList names, marks, sets;
            for (const QString& c : t.columns) {
                names << quoted(c, '"');
                marks << "?";
                sets << quoted(c, '"') + " = ?";
            }
            run(db, "INSERT INTO " + q + " (" + names.join(",") + ") VALUES (" + marks.join(",") + ")", t.inserts,
                false);
            run(db, "UPDATE " + q + " SET " + sets.join(",") + " WHERE rowid = ?", t.updates, true);
            run(db, "DELETE FROM " + q + " WHERE rowid = ?", t.deletes, true);
        }
        exec(db, "COMMIT");
        const double ms = msSince(start);
        sqlite3_close(db);
        QFile::remove(floorFile);
        return ms;
    }

private:
    using Row = std::vector<sqlite3_value*>;  // the rowid first
    struct Table {
        QString name;
        QStringList columns;
        std::vector<Row> inserts, updates, deletes;
    };

    static QString quoted(const QString& name, char mark)
    {
        const QString m(QLatin1Char{mark});
        return m + QString(name).replace(m, m + m) + m;
    }
    static void exec(sqlite3* db, const QString& sql)
    {
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    }
    static sqlite3_stmt* prepare(sqlite3* db, const QString& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "raw floor: %s\n", sqlite3_errmsg(db));
        return stmt;
    }
    static QStringList texts(sqlite3* db, const QString& sql)
    {
        QStringList out;
        sqlite3_stmt* stmt = prepare(db, sql);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        return out;
    }
    static void read(sqlite3* db, const QString& sql, std::vector<Row>& rows)
    {
        sqlite3_stmt* stmt = prepare(db, sql);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            Row row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                row.push_back(sqlite3_value_dup(sqlite3_column_value(stmt, i)));
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
    }
    // Each row's values bound in order (its rowid last when `byRowid`, else left out), one step.
    static void run(sqlite3* db, const QString& sql, const std::vector<Row>& rows, bool byRowid)
    {
        if (rows.empty())
            return;
        sqlite3_stmt* stmt = prepare(db, sql);
        for (const Row& row : rows) {
            int at = 1;
            for (size_t i = 1; i < row.size(); ++i)
                sqlite3_bind_value(stmt, at++, row[i]);
            if (byRowid)
                sqlite3_bind_value(stmt, at, row[0]);
            if (sqlite3_step(stmt) != SQLITE_DONE)
                std::fprintf(stderr, "raw floor: %s\n", sqlite3_errmsg(db));
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
    }

    std::vector<Table> tables_;
};

// One road at one size against its raw floor. `start` gives the shop its starting rows on the
// open connection; `import` runs the import on it (ms); `complete` checks what it wrote.
struct RawRatio {
    std::function<void()> start;
    std::function<double()> import;
    std::function<bool()> complete;
    double goal = 3;  // the ratio the road must stay within
};

// Rounds of the import on a fresh copy of the starting database, each followed by the floor
// written into another; the medians, their ratio and the time a record ("<what> <records>: ...").
inline void RunRawRatio(benchmark::State& state, const DemoCopy& copy, const RawRatio& r, const char* what, int records,
                        int rounds = 3)
{
    namespace db = talvero::db;
    const QString shop = copy.dir.filePath(QStringLiteral("talvero.db"));
    const QString begin = copy.dir.filePath(QStringLiteral("start.db"));
    const QString floorFile = copy.dir.filePath(QStringLiteral("floor.db"));
    r.start();
    db::DbConnection().close();
    QFile::remove(begin);
    QFile::copy(shop, begin);
    std::unique_ptr<RawEndState> end;
    const auto program = [&] {
        QFile::remove(shop);
        QFile::copy(begin, shop);
        DemoCopy::open();
        const double ms = r.import();
        if (!r.complete())
            state.SkipWithError("the import did not write every row");
        db::DbConnection().close();
        return ms;
    };
    const auto floor = [&] {
        if (!end)  // the end state of the first round
            end = std::make_unique<RawEndState>(begin, shop);
        return end->writeInto(begin, floorFile);
    };
    RoundMedians medians;
    for (auto _ : state)
        medians = AlternatingRounds(rounds, program, floor);
    DemoCopy::open();
    const double p = medians.program, f = medians.floor;
    state.counters["import_ms"] = p;
    state.counters["floor_ms"] = f;
    state.counters["ratio"] = p / f;
    std::printf("%s %d: %.0f ms (%.1f us a record), raw floor %.0f ms (%.1f us a record), ratio %.2f (goal <= %g); "
                "medians of %d rounds; floor: %s\n",
                what, records, p, p * 1000 / records, f, f * 1000 / records, p / f, r.goal, rounds,
                qPrintable(end ? end->summary() : QString()));
}

}  // namespace bench
