// A MANBIL import of 100,000 new articles by the dispatcher against a plain loop inserting the
// same article rows through db/Sql.h (ratio, goal <= 3). Both start from the demo shop without
// articles and store their records in write transactions of 2,000, a savepoint a record.
#include "DemoShop.h"
#include "ImportRatio.h"
#include "db/Sql.h"
#include "importer/foreign/ManBilImport.h"
#include "importer/foreign/ManBilRecord.h"
#include "importer/shell/ImportVarno.h"
#include "platform/files/Windows1252.h"
#include "state/ImporterState.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace importer = talvero::importer;
namespace db = talvero::db;

namespace {

constexpr int kArticles = 100000;

// A record with the fields put in at their places.
QByteArray record(const std::vector<std::pair<QString, QString>>& fields)
{
    QString text(663, QLatin1Char(' '));
    for (const auto& [name, value] : fields) {
        const talvero::records::FieldSpec* spec = importer::ManBil().field(name);
        text.replace(spec->first - 1, value.size(), value);
    }
    return talvero::files::ToWindows1252(text + QStringLiteral("\r\n"));
}

QString manBilFile(const QString& folder)
{
    namespace m = importer::manbil;
    const QString path = folder + QStringLiteral("/MANBIL");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The article number on, so that the PLU numbers go beyond the article code's 3599.
    file.write(record({{m::Reparto, QStringLiteral("S")}, {m::CodAlfa, QStringLiteral("S")},
                       {m::NumeroPlu, QStringLiteral("S")}, {m::Iva, QStringLiteral("S")},
                       {m::TipoVendita, QStringLiteral("S")}, {m::Prezzo, QStringLiteral("S")},
                       {m::Testo, QStringLiteral("S")}}));
    for (int i = 1; i <= kArticles; ++i)
        file.write(record({{m::Reparto, QStringLiteral("1")},
                           {m::CodAlfa, QStringLiteral("001")},
                           {m::NumeroPlu, QString::number(i)},
                           {m::Iva, QStringLiteral("10")},
                           {m::TipoVendita, QStringLiteral("2")},
                           {m::Prezzo, QStringLiteral("  1250")},
                           {m::Testo, QStringLiteral("ARTICOLO") + QChar(0x1D) + QString::number(i)}}));
    return path;
}

// The article row the import writes, inserted as it stands.
void plainArticle(int i)
{
    db::SqlRow row = bench::NewArticleRow(1, i, QStringLiteral("ARTICOLO|") + QString::number(i));
    row.text(QStringLiteral("CODPRE"), QStringLiteral("1"))
        .text(QStringLiteral("CODIVA1"), QStringLiteral("2"))
        .number(QStringLiteral("PERIVA1"), 10);
    db::Execute(row.insert());
}

void ManBil100kArticles(benchmark::State& state)
{
    bench::DemoShop shop(state);
    if (!shop.open)
        return;
    importer::InstallManBilReader();
    const QString path = manBilFile(shop.copy.dir.path());
    bench::RunNewArticles(state, 6, path, kArticles, plainArticle, "MANBIL import of 100000 new articles");
}

}  // namespace

BENCHMARK(ManBil100kArticles)->Unit(benchmark::kMillisecond)->Iterations(1);
