// A 4PLU-SEQ import of 100,000 lines (kinds 01 and 02 of 50,000 articles) by the dispatcher
// against a plain loop that runs the same statements through db/Sql.h (ratio, goal <= 3). Both
// start from the demo shop without articles; both store their lines in write transactions of
// 2,000 lines, a savepoint a line.
#include "DemoShop.h"
#include "ImportRatio.h"
#include "db/Sql.h"
#include "db/StepBatch.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/NativeArticleReaders.h"
#include "platform/files/Windows1252.h"
#include "state/ImporterState.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace importer = talvero::importer;
namespace db = talvero::db;

namespace {

constexpr int kArticles = 50000;

QString line(int plu, const char* kind, const QString& data)
{
    return QStringLiteral("0001%1").arg(plu, 6, 10, QLatin1Char('0')) + QString::fromLatin1(kind)
        + data.leftJustified(116, QLatin1Char(' '));
}

QString pluSeqFile(const QString& folder)
{
    const QString path = folder + QStringLiteral("/4PLU-SEQ");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const QString article = QStringLiteral("ARTICOLO").leftJustified(100) + QStringLiteral("00031127A005010");
    const QString prices = QStringLiteral("0000000012345010000125000000000000000000000000000000000000000000")
        + QString(11, QLatin1Char(' ')) + QStringLiteral("00000900");
    for (int i = 1; i <= kArticles; ++i)
        file.write(talvero::files::ToWindows1252(line(i, "01", article) + QStringLiteral("\r\n") + line(i, "02", prices)
                                                 + QStringLiteral("\r\n")));
    return path;
}

void noArticles()
{
    for (const char* table : {"PLU", "GLEAM", "ETIPLU"})
        db::Execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
}

// The statements the writers run for one article, composed and run the same way.
void plainArticle(int i)
{
    const QString plu = QString::number(i);
    const auto where = [&](const char* pattern) {
        return db::Sql(pattern).number(QStringLiteral("1")).number(plu).sql();
    };
    {
        db::Recordset stored = db::Select(where("SELECT * FROM PLU WHERE CODREP = %1 AND CODPLU = %2"));
    }
    const auto iva = [](const char* code) {
        return db::SelectField(db::Sql("SELECT * FROM IVA WHERE CODIVA = %1").number(QString::fromLatin1(code)),
                               QStringLiteral("PERIVA"));
    };
    const auto iva1 = iva("1");
    const auto iva2 = iva("2");
    db::SqlRow row(QStringLiteral("PLU"));
    row.key(QStringLiteral("CODREP"), QStringLiteral("1"), db::KeyKind::Number)
        .key(QStringLiteral("CODPLU"), plu, db::KeyKind::Number)
        .text(QStringLiteral("DESPLU"), QStringLiteral("ARTICOLO"), 100)
        .number(QStringLiteral("CODPRE"), QStringLiteral("1"))
        .number(QStringLiteral("CODGM"), QStringLiteral("3"))
        .number(QStringLiteral("CODIVA1"), 1)
        .number(QStringLiteral("PERIVA1"), iva1 ? iva1->toDouble() : 0.0)
        .number(QStringLiteral("CODIVA2"), 2)
        .number(QStringLiteral("PERIVA2"), iva2 ? iva2->toDouble() : 0.0)
        .number(QStringLiteral("PREFIS"), 7)
        .number(QStringLiteral("FLAG"), 1)
        .null(QStringLiteral("PREZZO3E"))
        .null(QStringLiteral("PREZZO4E"));
    db::ReplaceRow(row);
    {
        db::Recordset margins = db::Select(where("SELECT * FROM GLEAM WHERE CODREP = %1 AND CODPLU = %2"));
    }
    db::Execute(
        db::Sql("INSERT INTO GLEAM (CODREP,CODPLU,CODCOL,MARGI1,MARGI2) VALUES (1,%1,'A','005','010')").number(plu));
}

void plainPrices(int i)
{
    const QString plu = QString::number(i);
    {
        db::Recordset stored = db::Select(db::Sql("SELECT * FROM PLU WHERE CODREP = 1 AND CODPLU = %1").number(plu));
    }
    db::Execute(db::Sql("UPDATE PLU SET SAN = '12345',CODTARA = 1,PREZZO1E = 12.5,PREZZO2E = 0,QTALI1 = 0,QTALI2 = 0,"
                        "PREZZO5E = 9,PREACQ = 9,FLAG = 1 WHERE CODREP = 1 AND CODPLU = %1")
                    .number(plu));
    db::Execute(db::Sql("UPDATE ETIPLU SET FLAG = 1 WHERE CODREP = 1 AND CODPLU = %1").number(plu));
}

// In the importer's write transactions of 2,000 lines, a savepoint a line, over the same
// indexes the import makes for its time.
double plainRun()
{
    const auto start = bench::Clock::now();
    const QStringList key{QStringLiteral("CODREP"), QStringLiteral("CODPLU")};
    db::WalkIndex gleam(QStringLiteral("GLEAM"), key), etiplu(QStringLiteral("ETIPLU"), key);
    db::StepBatch batch(2000);
    for (int i = 1; i <= kArticles; ++i) {
        batch.step([i] { plainArticle(i); });
        batch.step([i] { plainPrices(i); });
    }
    batch.commit();
    return bench::msSince(start);
}

void PluSeq100kLines(benchmark::State& state)
{
    bench::DemoShop shop(state);
    if (!shop.open)
        return;
    importer::InstallNativeArticleReaders();
    const QString path = pluSeqFile(shop.copy.dir.path());
    bench::RunImportRatio(state,
                          {.clear = noArticles,
                           .import = [&] { return bench::TimedImport(path, 1, 31008); },
                           .complete = [] { return bench::PricedArticles() == kArticles; },
                           .plain = plainRun},
                          "4PLU-SEQ import of 100000 lines", "the same statements through db/Sql.h");
}

}  // namespace

BENCHMARK(PluSeq100kLines)->Unit(benchmark::kMillisecond)->Iterations(1);
