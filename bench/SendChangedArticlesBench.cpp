// "/SENDVAR" end to end: TalveroClient run on a copy of the demo shop whose articles are all
// changed, each with a label and an ingredient list, against the simulated networks of the
// demo (the Ethernet driver library and the touch-screen transfer program). The floor, on a
// second fresh copy: the same command files written by a plain loop, then both simulators run
// on them. The counter send_ratio is job time / floor time (goal <= 1.5).
#include "BenchApp.h"
#include "DemoCopy.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>
#include "BuildPaths.h"

namespace {

// A copy of the demo program folder, its articles replaced by `articles` changed ones.
struct ShopCopy {
    bench::DemoCopy copy;
    // Bound to the member of copy above, so copy has to stay declared first: members are
    // initialised in declaration order.
    QTemporaryDir& dir = copy.dir;
    bool ok = true;

    explicit ShopCopy(int articles)
    {
        sqlite3* db = nullptr;
        // sqlite3_open creates a file that is missing, so an absent talvero.db shows only at the
        // fill, where the first DELETE finds no table.
        ok = sqlite3_open(dir.filePath(QStringLiteral("talvero.db")).toUtf8().constData(), &db) == SQLITE_OK && ok;
        const QByteArray n = QByteArray::number(articles);
        // The recursive n counts from 1 to `articles`. Article 5 gets department 1 + 5 % 4 = 2,
        // SAN '805' and price 5.5; the prices repeat after 1000 articles. ETIPLU and INGREDIENTI
        // are then filled from PLU itself, so each article has one row in each under the same key.
        // With FLAG 1 in all three tables, 5000 articles make 15000 marked rows, the ones unsent()
        // counts.
        const QByteArray fill =
            "BEGIN;"
            "DELETE FROM PLU; DELETE FROM ETIPLU; DELETE FROM INGREDIENTI;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + n + ") "
            "INSERT INTO PLU (CODREP, CODPLU, DESPLU, CODGM, SAN, CODIVA1, PERIVA1, PREZZO1E, FLAG) "
            "SELECT 1 + i % 4, i, 'ARTICOLO ' || i, 1, '80' || i, '2', 10, (i % 1000) + 0.5, 1 FROM n;"
            "INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, LFLAG, TF1, TF2, TF3, TF4, INGFONT, ORGTEXT, ADVTEXT, "
            "PCKTEXT, SELTEXT, USETEXT, DFLAGS, DSFLAG, SELOFF, USEOFF, NUTRI, FIXWHT, PLSWHT, MI1WHT, MI2WHT, "
            "AVELEN, SPLEN, LBLPOS, FLAG) "
            "SELECT CODREP, CODPLU, 1, '0000', 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, '0000', '0', 0, 1, 1, 0, 0, 0, 0, 0, 0, "
            "0, 1 FROM PLU;"
            "INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) "
            "SELECT CODREP, CODPLU, 'Carne bovina, sale, pepe, aromi naturali ' || CODPLU, 1 FROM PLU;"
            "COMMIT;";
        char* error = nullptr;
        // sqlite3_exec stops at the first statement that fails, so COMMIT is not reached and the
        // close below rolls the whole fill back. The message is allocated by SQLite and must go
        // back through sqlite3_free.
        if (sqlite3_exec(db, fill.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "fill: %s\n", error);
            sqlite3_free(error);
            ok = false;
        }
        sqlite3_close(db);
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    // The child inherits this process's environment, with TALVERO_HOME pointed at this copy; the
    // offscreen platform lets it run without a display.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TALVERO_HOME"), dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }
    // Adds up the rows of the three tables whose FLAG is not 0: 0 once everything is sent, -1 when
    // the query gives no row. The caller accepts only 0, so a database that cannot be read fails
    // the run too.
    int unsent() const
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(dir.filePath(QStringLiteral("talvero.db")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT (SELECT COUNT(*) FROM PLU WHERE FLAG <> 0) + (SELECT COUNT(*) FROM ETIPLU WHERE "
                           "FLAG <> 0) + (SELECT COUNT(*) FROM INGREDIENTI WHERE FLAG <> 0)",
                           -1, &s, nullptr);
        const int count = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
        sqlite3_finalize(s);
        sqlite3_close(db);
        return count;
    }
};

int runIn(const QString& folder, const QString& program, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.start(program, args);
    // No time limit: the default of 30 seconds could end the wait in the middle of a long send.
    p.waitForFinished(-1);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A file that cannot be opened and an empty one both give empty bytes; the caller treats them
// alike.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only if every byte was accepted. The file is closed, and so flushed, on return, before a
// simulator starts to read it.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

void SendChangedArticles(benchmark::State& state)
{
    bench::EnsureApplication();
    const int articles = static_cast<int>(state.range(0));
    double jobMs = 0, floorMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Fresh copies each round: a successful send leaves no row marked, so a second one on the
        // same copy would have nothing to send.
        ShopCopy shop(articles);
        ShopCopy plain(articles);
        if (!shop.ok || !plain.ok) {
            state.SkipWithError("the demo shop copy could not be filled");
            return;
        }
        state.ResumeTiming();
        // The benchmark's own clock adds job and floor together; this timer keeps them apart for
        // the ratio.
        QElapsedTimer timer;
        timer.start();
        const int exit = runIn(shop.dir.path(), QStringLiteral(TALVERO_CLIENT), {QStringLiteral("/SENDVAR")},
                               shop.environment());
        jobMs += timer.nsecsElapsed() / 1e6;
        state.PauseTiming();
        // Counted after the job's time is taken, so the query is not part of it.
        const int left = shop.unsent();
        if (exit != 0 || left != 0) {
            std::printf("exit %d, %d rows still marked\n", exit, left);
            state.SkipWithError("the send did not succeed");
            return;
        }
        // The floor gets the very bytes the job produced, so both sides carry the same load. Empty
        // files would make the floor meaninglessly short.
        const QByteArray text = readAll(shop.file(QStringLiteral("LAVORO/CMD.TXT")));
        const QByteArray xml = readAll(shop.file(QStringLiteral("LAVORO/xmlcmd.xml")));
        if (text.isEmpty() || xml.isEmpty()) {
            state.SkipWithError("the send left no command files");
            return;
        }
        state.ResumeTiming();
        // Restarted before the writes, which belong to the floor along with the two simulator
        // runs, one after the other.
        timer.restart();
        const bool written = writeAll(plain.file(QStringLiteral("RETE104/CMD.TXT")), text)
            && writeAll(plain.file(QStringLiteral("RETE106/xmlcmd.xml")), xml);
        const int textEnd = runIn(plain.file(QStringLiteral("RETE104")), QStringLiteral(SCALESIM_PROGRAM), {},
                                  plain.environment());
        const int xmlEnd = runIn(plain.file(QStringLiteral("RETE106")), plain.file(QStringLiteral("RETE106/TRANSRX5.EXE")),
                                 {}, plain.environment());
        floorMs += timer.nsecsElapsed() / 1e6;
        if (!written || textEnd != 0 || xmlEnd != 0) {
            state.SkipWithError("the floor's simulators did not run");
            return;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["job_s"] = jobMs / 1000 / n;
    state.counters["floor_s"] = floorMs / 1000 / n;
    // A ratio of the sums over all rounds, so n cancels out: 9000 ms of jobs against 6000 ms of
    // floors gives 1.5, just within the goal.
    state.counters["send_ratio"] = jobMs / floorMs;
    state.counters["job_us_per_article"] = jobMs * 1000 / articles / n;
    std::printf("/SENDVAR %d articles: job %.2f s, floor %.2f s, ratio %.2f, %.1f us per article\n", articles,
                jobMs / 1000 / n, floorMs / 1000 / n, jobMs / floorMs, jobMs * 1000 / articles / n);
    // The time an article takes against the smallest size run before it: 1 is linear.
    static double smallest = 0;
    static int smallestArticles = 0;
    // The statics outlive the call, and the sizes run in the order registered, so the first size
    // to get this far becomes the base and has growth 1. A size that was skipped returned earlier
    // and cannot set it. At 1.0 ms an article for the base and 1.2 ms for a later size, growth is
    // 1.2.
    if (smallest == 0) {
        smallest = jobMs / n / articles;
        smallestArticles = articles;
    }
    state.counters["growth"] = jobMs / n / articles / smallest;
    std::printf("  growth of the time an article against %d articles: %.2f\n", smallestArticles,
                jobMs / n / articles / smallest);
}

}  // namespace

// Three runs a size, job and floor alternately: the floor's simulator run alone swings by a third
// from run to run on a shared machine.
BENCHMARK(SendChangedArticles)->Arg(5000)->Arg(15000)->Arg(50000)->Unit(benchmark::kSecond)->Iterations(3);
