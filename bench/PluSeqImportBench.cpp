// A 4PLU-SEQ import of kinds 01 and 02 of 10,000, 30,000 and 100,000 articles (two lines each) by
// the dispatcher against the raw floor of the rows it leaves (ratio, goal <= 3), both from the demo
// shop without articles, margin-class and label rows.
#include "DemoShop.h"
#include "ImportRatio.h"
#include "db/Sql.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/NativeArticleReaders.h"
#include "platform/files/Windows1252.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace importer = talvero::importer;
namespace db = talvero::db;

namespace {

QString line(int plu, const char* kind, const QString& data)
{
    return QStringLiteral("0001%1").arg(plu, 6, 10, QLatin1Char('0')) + QString::fromLatin1(kind)
        + data.leftJustified(116, QLatin1Char(' '));
}

QString pluSeqFile(const QString& folder, int articles)
{
    const QString path = folder + QStringLiteral("/4PLU-SEQ");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const QString article = QStringLiteral("ARTICOLO").leftJustified(100) + QStringLiteral("00031127A005010");
    const QString prices = QStringLiteral("0000000012345010000125000000000000000000000000000000000000000000")
        + QString(11, QLatin1Char(' ')) + QStringLiteral("00000900");
    for (int i = 1; i <= articles; ++i)
        file.write(talvero::files::ToWindows1252(line(i, "01", article) + QStringLiteral("\r\n") + line(i, "02", prices)
                                                 + QStringLiteral("\r\n")));
    return path;
}

void noArticles()
{
    for (const char* table : {"PLU", "GLEAM", "ETIPLU"})
        db::Execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
}

void PluSeqArticles(benchmark::State& state)
{
    bench::DemoShop shop(state);
    if (!shop.open)
        return;
    importer::InstallNativeArticleReaders();
    const int count = int(state.range(0));
    const QString path = pluSeqFile(shop.copy.dir.path(), count);
    bench::RunRawRatio(state, shop.copy,
                       {.start = noArticles,
                        .import = [&] { return bench::TimedImport(path, 1); },
                        .complete = [count] { return bench::PricedArticles() == count; }},
                       "4PLU-SEQ import of kinds 01 and 02 of articles", count);
}

}  // namespace

BENCHMARK(PluSeqArticles)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
