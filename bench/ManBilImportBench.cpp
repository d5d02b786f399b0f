// A MANBIL import of 10,000, 30,000 and 100,000 new articles by the dispatcher against the raw
// floor of the rows it leaves (ratio, goal <= 3), both from the demo shop without articles. The
// 100,000-record import beside another station that writes while it runs.
#include "DemoShop.h"
#include "ImportRatio.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "importer/foreign/ManBilImport.h"
#include "importer/foreign/ManBilRecord.h"
#include "importer/shell/ImportVarno.h"
#include "platform/basic/BasicError.h"
#include "platform/files/Windows1252.h"
#include "state/ImporterState.h"

#include <QFile>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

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

QString manBilFile(const QString& folder, int articles = kArticles)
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
    for (int i = 1; i <= articles; ++i)
        file.write(record({{m::Reparto, QStringLiteral("1")},
                           {m::CodAlfa, QStringLiteral("001")},
                           {m::NumeroPlu, QString::number(i)},
                           {m::Iva, QStringLiteral("10")},
                           {m::TipoVendita, QStringLiteral("2")},
                           {m::Prezzo, QStringLiteral("  1250")},
                           {m::Testo, QStringLiteral("ARTICOLO") + QChar(0x1D) + QString::number(i)}}));
    return path;
}

void ManBilNewArticles(benchmark::State& state)
{
    bench::DemoShop shop(state);
    if (!shop.open)
        return;
    importer::InstallManBilReader();
    const int count = int(state.range(0));
    const QString path = manBilFile(shop.copy.dir.path(), count);
    bench::RunNewArticles(state, shop.copy, 6, path, count, "MANBIL import of new articles");
}

}  // namespace

BENCHMARK(ManBilNewArticles)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

namespace {

// Another station beside the import: a row written every 100 ms on a connection of its own with
// the program's busy wait; how many went through, how many failed, the longest wait of one.
class StationWriter final {
public:
    explicit StationWriter(const QString& databaseFile)
    {
        connection_.openFile(databaseFile);
        connection_.execute(QStringLiteral("CREATE TABLE BENCH_STATION (NUMERO INTEGER)"));
        thread_ = std::thread([this] { run(); });
    }
    ~StationWriter() { stop(); }
    void stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    int done = 0, failed = 0;
    double longestMs = 0;

private:
    void run()
    {
        auto next = bench::Clock::now();
        for (int n = 0; !stop_; ++n) {
            const auto start = bench::Clock::now();
            try {
                connection_.execute(QStringLiteral("INSERT INTO BENCH_STATION (NUMERO) VALUES (%1)").arg(n));
                ++done;
            } catch (const talvero::basic::BasicError&) {
                ++failed;
            }
            longestMs = std::max(longestMs, bench::msSince(start));
            next += std::chrono::milliseconds(100);
            std::this_thread::sleep_until(next);
        }
    }
    db::Connection connection_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The 100,000-record import alone, then beside another station writing a row every 100 ms: the
// station's writes done, failed and its longest wait, and the import's time against alone's
// (goal: none failed, the longest wait under 1 s, within 1.3x).
void ManBil100kBesideAStation(benchmark::State& state)
{
    bench::DemoShop shop(state);
    if (!shop.open)
        return;
    importer::InstallManBilReader();
    const QString path = manBilFile(shop.copy.dir.path());
    const QString database = shop.copy.dir.filePath(QStringLiteral("talvero.db"));
    for (auto _ : state) {
        db::Execute(QStringLiteral("DELETE FROM PLU"));
        const double alone = bench::TimedImport(path, 6);
        db::Execute(QStringLiteral("DELETE FROM PLU"));
        StationWriter station(database);
        const double beside = bench::TimedImport(path, 6);
        station.stop();
        if (bench::PricedArticles() != kArticles)
            state.SkipWithError("the import did not write every row");
        state.counters["alone_ms"] = alone;
        state.counters["beside_ms"] = beside;
        state.counters["writes_done"] = station.done;
        state.counters["writes_failed"] = station.failed;
        state.counters["longest_wait_ms"] = station.longestMs;
        std::printf("MANBIL import of 100000 beside a station writing every 100 ms: %.0f ms (alone %.0f ms, %.2fx); "
                    "station writes %d done, %d failed, longest wait %.0f ms (goal: 0 failed, < 1000 ms, <= 1.3x)\n",
                    beside, alone, beside / alone, station.done, station.failed, station.longestMs);
    }
}

}  // namespace

BENCHMARK(ManBil100kBesideAStation)->Unit(benchmark::kMillisecond)->Iterations(1);
