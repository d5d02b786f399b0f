// Receiving a day of receipts: an RCMD.TXT of command 512 as the simulated scales write it (each
// receipt's article lines, the lot line after each article sold from a lot, its total line; three
// articles a receipt, the first and the third sold from short code 1 or 2: six lines a receipt)
// read into the demo shop by InterpretRCmd, against its floor: the end state the read leaves (the
// SCONTRINO and SHORTCODE rows) written into a fresh copy of the starting database by raw SQLite,
// one statement a table prepared once, values bound, one transaction, each statement's journal
// in memory. The shop holds the lots the lines sell from, each short code's open lot of its
// department beside the general one and the closed lots before them. Each round also reads the
// file a second time, which must add no row.
// Goal: a ratio of at most 2, the time a line flat over the sizes.
#include "DemoShop.h"
#include "ImportTiming.h"
#include "RawEndState.h"
#include "SaleGenerator.h"
#include "answers/InterpretRCmd.h"
#include "db/Sql.h"
#include "state/ProgramVersion.h"
#include "state/RunMode.h"
#include "state/TransferState.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace db = talvero::db;
namespace scalesim = talvero::scalesim;

namespace {

constexpr int kDepartments = 4, kArticles = 12;  // the demo's, 12 articles at least in each
constexpr int kClosedLots = 20;  // closed lots of each short code in each department

QString digits(qint64 value, int width) { return QString::number(value).rightJustified(width, QLatin1Char('0')); }

// Receipt n: number 1 + n % 9999 of day 1 + n / 9999 from 1 May 2026, department 1 + n % 4, three
// articles of it in turn; weights and amounts as the simulated scales draw them.
scalesim::GeneratedReceipt receiptOf(int n)
{
    scalesim::GeneratedReceipt r;
    r.number = 1 + n % 9999;
    r.department = digits(1 + n % kDepartments, 4);
    r.day = QDate(2026, 5, 1).addDays(n / 9999);
    r.time = digits(9 + r.number % 10, 2) + digits((r.number * 7) % 60, 2);
    for (int i = 0; i < 3; ++i) {
        scalesim::SoldLine l;
        l.department = r.department;
        l.plu = 1 + (n + i) % kArticles;
        l.description = QStringLiteral("ARTICOLO %1").arg(l.plu).leftJustified(20, QLatin1Char(' '));
        l.weight = 200 + (n * 37 + i * 101) % 19800;
        l.amount = l.weight * (5 + (n + i) % 35) / 10;
        l.shortCode = i % 2 == 0 ? 1 + r.number % 2 : 0;
        r.lines << l;
    }
    return r;
}

// The answer file of about `lines` lines; the numbers of article, lot and total lines it holds.
struct Answer {
    QString path;
    int articles = 0, lots = 0, totals = 0;
};
Answer writeAnswer(const QString& folder, int lines)
{
    QList<scalesim::GeneratedReceipt> receipts;
    Answer a;
    a.path = folder + QStringLiteral("/RCMD.TXT");
    for (int n = 0; a.articles + a.lots + a.totals < lines; ++n) {
        receipts << receiptOf(n);
        a.articles += 3;
        a.lots += 2;
        ++a.totals;
    }
    QFile file(a.path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(
        (scalesim::ReceiptAnswerLines(receipts, 1).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    return a;
}

// The lot register: for short codes 1 and 2, in the general department and in each department,
// kClosedLots closed lots and then the open one.
void writeLots()
{
    db::Transaction t;
    int serial = 0;
    for (int code = 1; code <= 2; ++code)
        for (int department = 0; department <= kDepartments; ++department)
            for (int k = 0; k <= kClosedLots; ++k)
                db::Execute(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, IDKEY, SERIALNUMBER, FLAG) "
                                           "VALUES (%1, %2, 0, %3, 'IT%4', %4, 0)")
                                .arg(code)
                                .arg(department)
                                .arg(k < kClosedLots ? 10 : 0)
                                .arg(++serial));
    t.commit();
}

long rows(const char* table)
{
    return db::SelectField(QStringLiteral("SELECT COUNT(*) AS N FROM ") + QLatin1String(table), QStringLiteral("N"))
        ->toLong();
}

double readAnswer(const QString& path)
{
    talvero::mainwin::Unattended = true;
    talvero::transfer::CurrentCommand = 512;
    db::upgrade::VersioneDB() = db::GetVersion();  // as a start leaves it
    const auto start = bench::Clock::now();
    talvero::answers::InterpretRCmd(path);
    const double ms = bench::msSince(start);
    talvero::mainwin::Unattended = false;
    talvero::transfer::CurrentCommand = 0;
    db::upgrade::ResetVersioneDB();
    return ms;
}

void ReceiveReceiptLines(benchmark::State& state)
{
    const int lines = int(state.range(0));
    bench::DemoShop shop(state);
    if (!shop.open)
        return;
    const Answer answer = writeAnswer(shop.copy.dir.path(), lines);
    std::vector<double> again;
    const auto complete = [&] {
        // Every article and total line a SCONTRINO row, every lot line a SHORTCODE row; a second
        // read adds none.
        const auto stored = [&] {
            return rows("SCONTRINO") == answer.articles + answer.totals && rows("SHORTCODE") == answer.lots;
        };
        const bool first = stored();
        again.push_back(readAnswer(answer.path));
        return first && stored();
    };
    bench::RunRawRatio(state, shop.copy,
                       {.start =
                            [] {
                                db::Execute(QStringLiteral("DELETE FROM SCONTRINO"));
                                db::Execute(QStringLiteral("DELETE FROM SHORTCODE"));
                                writeLots();
                            },
                        .import = [&] { return readAnswer(answer.path); },
                        .complete = complete,
                        .goal = 2},
                       "receive receipt lines (article, lot and total)", answer.articles + answer.lots + answer.totals);
    const double perLine = state.counters["import_ms"] / lines;
    // The time a line against the smallest size run before it: 1 is linear.
    static double smallest = 0;
    static int smallestLines = 0;
    if (smallest == 0) {
        smallest = perLine;
        smallestLines = lines;
    }
    state.counters["growth"] = perLine / smallest;
    std::printf("  %d article, %d lot, %d total lines; second read %.0f ms; growth of the time a line against %d"
                " lines: %.2f\n",
                answer.articles, answer.lots, answer.totals, bench::Median(again), smallestLines, perLine / smallest);
}

}  // namespace

BENCHMARK(ReceiveReceiptLines)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
