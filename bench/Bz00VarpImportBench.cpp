// A BZ00VARP import (built-in mask) of 10,000, 30,000 and 100,000 new articles by the dispatcher
// against the raw floor of the rows it leaves (ratio, goal <= 3), both from the demo shop without
// articles. The articles are shared out over two departments.
#include "DemoShop.h"
#include "ImportRatio.h"
#include "importer/foreign/Bz00VarpImport.h"
#include "importer/shell/ImportVarno.h"
#include "platform/files/TextFile.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace importer = talvero::importer;
namespace db = talvero::db;

namespace {

// Department 1 + (i - 1) / (count / 2) in the first byte, the PLU in the next five.
int departmentOf(int i, int count) { return 1 + (i - 1) / (count / 2); }
int pluOf(int i, int count) { return 1 + (i - 1) % (count / 2); }

QString bz00VarpFile(const QString& folder, int count)
{
    talvero::files::WriteLines(folder + QStringLiteral("/Impvarno.ini"),
                               {QStringLiteral("[BZ00VA]"), QStringLiteral("DefaultSN=0"),
                                QStringLiteral("BncOffSetLen=0,1"), QStringLiteral("PluOffSetLen=1,5")});
    const QString path = folder + QStringLiteral("/BZ00VARP");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (int i = 1; i <= count; ++i) {
        QByteArray r(99, ' ');
        const QByteArray article =
            QByteArray::number(departmentOf(i, count)) + QByteArray::number(pluOf(i, count)).rightJustified(5, '0');
        r.replace(0, 6, article).replace(10, 6, "001250").replace(31, 8, "ARTICOLO");
        r.replace(52, article.size(), article);
        file.write(r + "\r\n");
    }
    return path;
}

void Bz00VarpNewArticles(benchmark::State& state)
{
    bench::DemoShop shop(state);
    if (!shop.open)
        return;
    importer::InstallBz00VarpReader();
    const int count = int(state.range(0));
    const QString path = bz00VarpFile(shop.copy.dir.path(), count);
    bench::RunNewArticles(state, shop.copy, 11, path, count, "BZ00VARP import of new articles");
}

}  // namespace

BENCHMARK(Bz00VarpNewArticles)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
