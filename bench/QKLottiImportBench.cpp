// A QKLOTTI import of new-lot lines (short codes 1 to 99 in turn, each line closing the lot before
// it under its code) by the dispatcher, against the raw floor: the end state the import leaves
// (its new lots and their register rows) written into a fresh copy of the starting database by
// raw SQLite, prepared once, values bound, one transaction. Both start from the same copy; three
// rounds, program and floor alternating, the medians compared. The time a line at each size shows
// whether the import stays linear.
// Goal: a ratio of at most 3, the time a line flat over the sizes.
#include "DemoShop.h"
#include "ImportTiming.h"
#include "RawEndState.h"
#include "db/Sql.h"
#include "importer/shell/LotFileReaders.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace importer = talvero::importer;
namespace db = talvero::db;

namespace {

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

long lots()
{
    return db::SelectField(QStringLiteral("SELECT COUNT(*) AS N FROM RTRC WHERE RIGA > 0"), QStringLiteral("N"))
        ->toLong();
}

void QKLottiNewLots(benchmark::State& state)
{
    const int lines = int(state.range(0));
    bench::DemoShop shop(state);
    if (!shop.open)
        return;
    importer::InstallLotFileReaders();
    const QString path = qklottiFile(shop.copy.dir.path(), lines);
    // The demo's own general lots go first: the import starts from an empty register with its row 0.
    const auto rowZero = [] {
        db::Execute(QStringLiteral("DELETE FROM RTRC_REG WHERE CODREP = 0"));
        db::Execute(QStringLiteral("DELETE FROM RTRC WHERE CODREP = 0"));
        db::Execute(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM) "
                                   "VALUES (0, 0, 0, 0, 0, 0, 0, '0101')"));
    };
    bench::RunRawRatio(state, shop.copy,
                       {.start = rowZero,
                        .import = [&] { return bench::TimedImport(path, 15); },
                        .complete = [lines] { return lots() == lines; }},
                       "QKLOTTI import of new lots", lines);
}

}  // namespace

BENCHMARK(QKLottiNewLots)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
