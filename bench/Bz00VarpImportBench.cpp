// A BZ00VARP import of 100,000 new articles by the dispatcher against a plain loop inserting the
// same article rows through db/Sql.h (ratio, goal <= 3). Both start from the demo shop without
// articles and store their records in write transactions of 2,000, a savepoint a record.
#include "DemoShop.h"
#include "ImportRatio.h"
#include "db/Sql.h"
#include "importer/foreign/Bz00VarpImport.h"
#include "importer/shell/ImportVarno.h"
#include "platform/files/TextFile.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace importer = talvero::importer;
namespace db = talvero::db;

namespace {

constexpr int kArticles = 100000;
constexpr int kPerDepartment = kArticles / 2;

// Department 1 + (i - 1) / 50,000 in the first byte, the PLU in the next five.
int departmentOf(int i) { return 1 + (i - 1) / kPerDepartment; }
int pluOf(int i) { return 1 + (i - 1) % kPerDepartment; }

QString bz00VarpFile(const QString& folder)
{
    talvero::files::WriteLines(folder + QStringLiteral("/Impvarno.ini"),
                               {QStringLiteral("[BZ00VA]"), QStringLiteral("DefaultSN=0"),
                                QStringLiteral("BncOffSetLen=0,1"), QStringLiteral("PluOffSetLen=1,5")});
    const QString path = folder + QStringLiteral("/BZ00VARP");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (int i = 1; i <= kArticles; ++i) {
        QByteArray r(99, ' ');
        const QByteArray article = QByteArray::number(departmentOf(i)) + QByteArray::number(pluOf(i)).rightJustified(5, '0');
        r.replace(0, 6, article).replace(10, 6, "001250").replace(31, 8, "ARTICOLO");
        r.replace(52, article.size(), article);
        file.write(r + "\r\n");
    }
    return path;
}

// The article row the import writes, inserted as it stands.
void plainArticle(int i)
{
    const QString article = QString::number(departmentOf(i)) + QString::number(pluOf(i)).rightJustified(5, QLatin1Char('0'));
    db::SqlRow row = bench::NewArticleRow(departmentOf(i), pluOf(i), QStringLiteral("ARTICOLO|") + article);
    row.text(QStringLiteral("CODPRE"), QStringLiteral("0"))
        .number(QStringLiteral("CODIVA1"), 0)
        .number(QStringLiteral("PERIVA1"), 0)
        .text(QStringLiteral("CODTES"), QStringLiteral("0"))
        .text(QStringLiteral("TIPTES"), QStringLiteral("0"));
    db::Execute(row.insert());
}

void Bz00Varp100kArticles(benchmark::State& state)
{
    bench::DemoShop shop(state);
    if (!shop.open)
        return;
    importer::InstallBz00VarpReader();
    const QString path = bz00VarpFile(shop.copy.dir.path());
    bench::RunNewArticles(state, 11, path, kArticles, plainArticle, "BZ00VARP import of 100000 new articles");
}

}  // namespace

BENCHMARK(Bz00Varp100kArticles)->Unit(benchmark::kMillisecond)->Iterations(1);
