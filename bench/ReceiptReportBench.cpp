// The receipt report (RAPSCO.RPT) of a day of 10,000, 30,000 and 100,000 receipt lines on the demo
// shop, written to PDF, against the floor: a plain QPdfWriter/QPainter loop over the same laid-out
// rows, one line per row, in the same run. Counters: ratio_N = report / floor at N lines,
// growth = time at 100,000 / time at 10,000 (10 when linear), peak_mib = the peak resident memory
// (VmHWM) of a child that builds and writes the 100,000-line report, base_mib its size before.
#include "DemoShop.h"
#include "ReceiptLines.h"
#include "db/Database.h"
#include "reports/ReportControl.h"
#include "reports/forms/ReportPrinter.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
namespace reports = talvero::reports;

// `lines` article lines of 26/12/2026, four to a receipt, with the receipts' own total lines
// (TIPOTRAN 3, left out by the report) beside them.
void fillDay(int lines)
{
    bench::ReceiptLines day("INSERT INTO SCONTRINO (SCONTRINO, DATA, ORA, REPARTO, BILANCIA, OPERATORE, PLU, TRANSAZIONE, "
                            "TIPOTRAN, TOTALEARTICOLI, TOTALEPESO, TOTALE) VALUES (?, '2026-12-26 00:00:00', ?, ?, ?, ?, ?, "
                            "?, ?, 1, ?, ?)");
    sqlite3_stmt* insert = day.statement();
    const auto line = [&](int receipt, int i, int kind, int grams, int cents) {
        const QByteArray time = QStringLiteral("1899-12-30 %1:%2:00")
                                    .arg(8 + receipt % 12, 2, 10, QLatin1Char('0'))
                                    .arg(receipt % 60, 2, 10, QLatin1Char('0'))
                                    .toLatin1();
        sqlite3_bind_int(insert, 1, receipt);
        sqlite3_bind_text(insert, 2, time.constData(), int(time.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 3, 1 + i % 8);
        sqlite3_bind_int(insert, 4, 1 + receipt % 4);
        sqlite3_bind_int(insert, 5, 1 + receipt % 6);
        sqlite3_bind_int(insert, 6, 1 + i % 200);
        sqlite3_bind_int(insert, 7, i);
        sqlite3_bind_int(insert, 8, kind);
        sqlite3_bind_int(insert, 9, grams);
        sqlite3_bind_int(insert, 10, cents);
        day.step();
    };
    for (int i = 0; i < lines; ++i) {
        line(1 + i / 4, i, 1, 100 + i % 900, 150 + i % 2000);
        if (i % 4 == 3)
            line(1 + i / 4, i, 3, 0, 0);
    }
}

reports::RenderedReport buildReport(const bench::DemoCopy& demo)
{
    reports::ReportControl& spool = reports::SPOOL();
    spool.Reset();
    spool.ReportFileName = demo.dir.filePath(QStringLiteral("RAPSCO.RPT"));
    spool.SelectionFormula = QStringLiteral("{SCONTRINO.DATA} = Date(2026,12,26)");
    spool.Destination = reports::ReportControl::ToFile;
    reports::RenderedReport r = spool.Build();
    r.shopName = QStringLiteral("Macelleria Demo");
    return r;
}

// The floor: every laid-out row drawn as its cells in equal columns, a fixed number of rows a page.
void plainLoop(const reports::RenderedReport& r, const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                     QPageLayout::Millimeter));
    QPainter p(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.5);
    p.setFont(font);
    const QRect page = writer.pageLayout().paintRectPixels(writer.logicalDpiX());
    const qreal rowH = QFontMetricsF(font, &writer).height() * 1.4;
    const int perPage = int(page.height() / rowH);
    int onPage = 0;
    for (const reports::RenderedSection& s : r.sections) {
        const qreal w = page.width() / qreal(qMax<qsizetype>(1, s.headers.size()));
        for (const reports::RenderedRow& row : s.rows) {
            if (onPage == perPage) {
                writer.newPage();
                onPage = 0;
            }
            for (qsizetype c = 0; c < row.cells.size(); ++c)
                p.drawText(QRectF(c * w, onPage * rowH, w, rowH), Qt::AlignLeft | Qt::AlignVCenter, row.cells[c]);
            ++onPage;
        }
    }
}

template <class Write>
double timed(Write write)
{
    const auto start = Clock::now();
    write();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double statusMib(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& l : status.readAll().split('\n'))
        if (l.startsWith(key))
            return l.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// The peak resident memory of a child that builds and writes the report of the lines in the table.
double childPeakMib(const bench::DemoCopy& demo, const QString& path)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        reports::WriteReportPdf(buildReport(demo), path);
        const double peak = statusMib("VmHWM:");
        [[maybe_unused]] const auto n = write(fds[1], &peak, sizeof peak);
        _exit(0);
    }
    close(fds[1]);
    double peak = -1;
    if (read(fds[0], &peak, sizeof peak) != sizeof peak)
        peak = -1;
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return peak;
}

void ReceiptReportPdf10kTo100k(benchmark::State& state)
{
    bench::DemoShop shop(state);
    if (!shop.open)
        return;
    const QString pdf = shop.copy.dir.filePath(QStringLiteral("rapsco.pdf"));
    const int sizes[] = {10000, 30000, 100000};
    // The child starts from a process that has not yet built a report.
    fillDay(sizes[2]);
    state.counters["base_mib"] = statusMib("VmRSS:");
    state.counters["peak_mib"] = childPeakMib(shop.copy, pdf);
    double report[3] = {}, floor[3] = {};
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            fillDay(sizes[i]);
            const reports::RenderedReport r = buildReport(shop.copy);
            report[i] += timed([&] { reports::WriteReportPdf(r, pdf); });
            floor[i] += timed([&] { plainLoop(r, pdf); });
        }
    }
    const double n = double(state.iterations());
    for (int i = 0; i < 3; ++i) {
        const std::string size = std::to_string(sizes[i]);
        state.counters["ms_" + size] = report[i] / n;
        state.counters["floor_ms_" + size] = floor[i] / n;
        state.counters["ratio_" + size] = report[i] / floor[i];
    }
    state.counters["growth"] = report[2] / report[0];
}

}  // namespace

BENCHMARK(ReceiptReportPdf10kTo100k)->Unit(benchmark::kMillisecond)->Iterations(1);
