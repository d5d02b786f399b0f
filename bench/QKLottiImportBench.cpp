// A QKLOTTI import of new-lot lines (short codes 1 to 99 in turn, each line closing the lot before
// it under its code) by the dispatcher, against the raw floor: the end state the import leaves
// (its new lots and their register rows) written into a fresh copy of the starting database by
// raw SQLite, prepared once, values bound, one transaction. Both start from the same copy; three
// rounds, program and floor alternating, the medians compared. The time a line at each size shows
// whether the import stays linear.
// Goal: a ratio of at most 3, the time a line flat over the sizes.
#include "DemoShop.h"
#include "EndStateFloor.h"
#include "ImportTiming.h"
#include "db/Sql.h"
#include "importer/shell/LotFileReaders.h"

#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace importer = talvero::importer;
namespace db = talvero::db;

namespace {

constexpr int kRounds = 3;

int shortCodeOf(int i) { return i % 99 + 1; }

QString qklottiFile(const QString& folder, int lines)
{
    const QString path = folder + QStringLiteral("/QKLOTTI.CSV");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const QString empty = QString(28, QLatin1Char(','));
    for (int i = 0; i < lines; ++i)
        file.write(QStringLiteral("1,0,2026-12-20,0,0,%1,0,1500,,LOTTO %2,IT%3%4\r\n")
                       .arg(shortCodeOf(i))
                       .arg(i)
                       .arg(i, 10, 10, QLatin1Char('0'))
                       .arg(empty)
                       .toLatin1());
    return path;
}

long lots() { return db::SelectField(QStringLiteral("SELECT COUNT(*) AS N FROM RTRC WHERE RIGA > 0"), QStringLiteral("N"))->toLong(); }

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void QKLottiNewLots(benchmark::State& state)
{
    const int lines = int(state.range(0));
    bench::DemoShop shop(state);
    if (!shop.open)
        return;
    importer::InstallLotFileReaders();
    db::Execute(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM) "
                               "VALUES (0, 0, 0, 0, 0, 0, 0, '0101')"));
    const QString path = qklottiFile(shop.copy.dir.path(), lines);
    const QString shopFile = QString::fromUtf8(sqlite3_db_filename(db::DbConnection().handle(), "main"));
    const QString start = shop.copy.dir.filePath(QStringLiteral("start.db"));
    const QString floorCopy = shop.copy.dir.filePath(QStringLiteral("floor.db"));
    db::DbConnection().close();
    QFile::copy(shopFile, start);
    std::unique_ptr<bench::EndStateFloor> floor;
    std::vector<double> program, raw;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            QFile::remove(shopFile);
            QFile::copy(start, shopFile);
            if (!bench::DemoCopy::open()) {
                state.SkipWithError("the shop's copy does not open");
                return;
            }
            program.push_back(bench::TimedImport(path, 15, 42004));
            const bool complete = lots() == lines;
            db::DbConnection().close();
            if (!complete) {
                state.SkipWithError("the import did not write every lot");
                return;
            }
            if (!floor)
                floor = std::make_unique<bench::EndStateFloor>(start, shopFile, QStringList{"RTRC", "RTRC_REG"});
            raw.push_back(floor->writeInto(start, floorCopy));
        }
    }
    const double p = median(program), f = median(raw);
    state.counters["import_ms"] = p;
    state.counters["floor_ms"] = f;
    state.counters["ratio"] = p / f;
    std::printf("QKLOTTI import of %d new lots: %.0f ms (%.1f us a line), the end state on raw SQLite %.0f ms "
                "(%lld rows), ratio %.2f (goal <= 3)\n",
                lines, p, p * 1000 / lines, f, static_cast<long long>(floor->added()), p / f);
    std::fflush(stdout);
    bench::DemoCopy::open();  // the shop as the benchmark's end closes it
}

}  // namespace

BENCHMARK(QKLottiNewLots)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

