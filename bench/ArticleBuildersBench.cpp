// Building the article commands 207, 208 and 209 for 50,000 changed articles through the builder
// frame, against a plain loop that reads the same rows with raw SQLite calls and writes the same
// bytes by hand; the counter frame_ratio is frame time / plain time (XML off).
#include "commands/Commands.h"
#include "db/Database.h"
#include "common/FlagFilter.h"
#include "transfer/CommandSink.h"

#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int kArticles = 50000;
using Clock = std::chrono::steady_clock;

// Both copies of CMD.TXT in memory, as the frame's sink and the plain loop write them.
class MemorySink final : public talvero::transfer::CommandSink {
public:
    bool WriteCommand(int16_t, const QString& text, int16_t mask) override
    {
        const int copies = ((mask & 1) ? 1 : 0) + ((mask & ~1) ? 1 : 0);
        for (const QString& part : text.split(QLatin1Char('|')))
            if (!part.trimmed().isEmpty())
                for (int i = 0; i < copies; ++i)
                    out += part + QStringLiteral("\r\n");
        return true;
    }
    bool WriteXMLCommand(int16_t, QString& xml) override
    {
        xml.clear();
        return true;
    }
    void PendingCmd_Add(int, const QString&) override {}
    QString out;
};

void fill(talvero::db::Connection& c)
{
    c.execute(QStringLiteral(
        "CREATE TABLE PLU (CODREP LONG, CODPLU LONG, DESPLU TEXT(100), CODGM LONG, SAN TEXT(13), CODTARA LONG, CODPRE "
        "TEXT(4), "
        "PREACQ DOUBLE, CODIVA1 TEXT(2), CODIVA2 TEXT(2), PREVEN1 LONG, PREVEN2 LONG, PRELI1 LONG, PRELI2 LONG, TIPTES "
        "TEXT(4), "
        "CODTES TEXT(3), QTALI1 LONG, QTALI2 LONG, PREZZO1E DOUBLE, PREZZO2E DOUBLE, PREZZO3E DOUBLE, PREZZO4E DOUBLE, "
        "PREZZO5E DOUBLE, PREFIS INTEGER, FLAG INTEGER)"));
    c.execute(QStringLiteral(
        "CREATE TABLE ETIPLU (CODREP LONG,CODPLU LONG,LABELN LONG,LFLAG TEXT(4),TF1 LONG,TF2 LONG,TF3 LONG,TF4 LONG,"
        "INGFONT LONG,ORGTEXT LONG,ADVTEXT LONG,PCKTEXT LONG,SELTEXT LONG,USETEXT LONG,DFLAGS TEXT(16),DSFLAG TEXT(16),"
        "SELOFF LONG,USEOFF LONG,NUTRI LONG,FIXWHT LONG,PLSWHT LONG,MI1WHT LONG,MI2WHT LONG,AVELEN LONG,SPLEN LONG,"
        "LBLPOS LONG,FLAG LONG)"));
    c.execute(QStringLiteral("CREATE TABLE INGREDIENTI (CODREP LONG, CODPLU LONG, LISTA MEMO NULL, FLAG LONG)"));
    sqlite3* db = c.handle();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 1; i <= kArticles; ++i) {
        const QByteArray dep = QByteArray::number(1 + i % 9), plu = QByteArray::number(i);
        sqlite3_exec(db,
                     ("INSERT INTO PLU VALUES (" + dep + "," + plu + ",'Articolo " + plu + "',1,'80000" + plu
                      + "',0,'0',0,'1','2',0,0,NULL,NULL,'1','0',0,0," + QByteArray::number(i % 1000)
                      + ".5,0,NULL,NULL,1,0,1)")
                         .constData(),
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db,
                     ("INSERT INTO ETIPLU VALUES (" + dep + "," + plu
                      + ",1,'0000',1,2,3,4,5,1,2,3,4,5,'0000','0',0,1,1,0,0,0,0,0,0,0,1)")
                         .constData(),
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db,
                     ("INSERT INTO INGREDIENTI VALUES (" + dep + "," + plu + ",'Farina, acqua, sale " + plu + "',1)")
                         .constData(),
                     nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

QString pz(const QString& t, int w) { return t.size() < w ? QString(w - t.size(), QLatin1Char('0')) + t : t.left(w); }
QString pt(const QString& t, int w) { return t.size() < w ? t + QString(w - t.size(), QLatin1Char(' ')) : t.left(w); }
QString col(sqlite3_stmt* s, int i)
{
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(s, i));
    return text ? QString::fromUtf16(text, sqlite3_column_bytes16(s, i) / 2) : QString();
}

// The same records, written by hand for the rows fill() makes.
void plainRun(sqlite3* db, QString& out)
{
    const auto line = [&out](const QString& record) { out += record + QStringLiteral("\r\n"); };
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT CODREP, CODPLU, SAN, DESPLU, PREZZO1E, CODIVA1, CODIVA2, PREZZO5E, CODGM, CODTES FROM PLU "
        "WHERE FLAG <> 2 AND FLAG <> 0 ORDER BY CODREP,CODPLU",
        -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        const QString record = QStringLiteral("000207") + QStringLiteral("0000") + pz(col(s, 0), 4)
            + QStringLiteral("00") + pz(col(s, 1), 6) + pz(col(s, 2), 13) + pt(col(s, 3), 100)
            + pz(QString::number(std::llround(sqlite3_column_double(s, 4) * 100)), 8) + QStringLiteral("00000000")
            + col(s, 5) + col(s, 6) + pz(QString::number(std::llround(sqlite3_column_double(s, 7) * 100)), 8)
            + QStringLiteral("0000") + QString(32, QLatin1Char('0')) + pz(col(s, 8), 4) + QStringLiteral("00")
            + QStringLiteral("0400") + QStringLiteral("000000") + pz(col(s, 9), 3);
        line(record);  // the Norva copy
        line(record);  // the working folder's copy (nothing to translate)
    }
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db, "SELECT * FROM ETIPLU WHERE FLAG <> 2 AND FLAG <> 0 ORDER BY CODREP, CODPLU", -1, &s,
                       nullptr);
    static const int widths[] = {6, 2, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4};
    static const int tail[] = {5, 3, 3, 11, 11, 11, 11, 5, 5, 5};
    static const int tailColumns[] = {18, 16, 17, 19, 20,
                                      21, 22, 23, 24, 25};  // NUTRI, SELOFF, USEOFF, weights, lengths
    while (sqlite3_step(s) == SQLITE_ROW) {
        QString record = QStringLiteral("000208") + QStringLiteral("0000") + pz(col(s, 0), 4) + QStringLiteral("00");
        for (int i = 0; i < 15; ++i)
            record += pz(col(s, i + 1), widths[i]);
        record += QStringLiteral("0000");
        for (int i = 0; i < 10; ++i)
            record += pz(col(s, tailColumns[i]), tail[i]);
        line(record);
        line(record);
    }
    sqlite3_finalize(s);
    sqlite3_prepare_v2(
        db, "SELECT CODREP, CODPLU, LISTA FROM INGREDIENTI WHERE FLAG <> 2 AND FLAG <> 0  ORDER BY CODREP, CODPLU", -1,
        &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        const QString head = QStringLiteral("000209") + QStringLiteral("0000") + pz(col(s, 0), 4) + QStringLiteral("00")
            + pz(col(s, 1), 6);
        for (int copy = 0; copy < 2; ++copy) {
            line(head + QLatin1Char('0') + col(s, 2));
            line(head + QLatin1Char('1'));
        }
    }
    sqlite3_finalize(s);
}

void frameRun(talvero::transfer::CommandSink& sink)
{
    talvero::commands::Command207(sink);
    talvero::commands::Command208(sink);
    talvero::commands::Command209(sink);
}

// Both sides group their lines by command and copy alike only after sorting; compare that way.
QString sorted(const QString& text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

void Build207208209For50k(benchmark::State& state)
{
    QTemporaryDir dir;
    auto& c = talvero::db::DbConnection();
    c.openFile(dir.filePath(QStringLiteral("bench.db")));
    talvero::db::DbCommand().setActiveConnection(&c);
    fill(c);
    talvero::common::SetFlagFilter(1);
    double frameMs = 0, plainMs = 0;
    bool same = true;
    for (auto _ : state) {
        MemorySink sink;
        QString plain;
        auto start = Clock::now();
        frameRun(sink);
        frameMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        start = Clock::now();
        plainRun(c.handle(), plain);
        plainMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (same && sorted(sink.out) != sorted(plain)) {
            same = false;
            const QStringList a = sorted(sink.out).split(QLatin1Char('\n')), b = sorted(plain).split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
                if (a[i] != b[i]) {
                    std::printf("frame: %s\nplain: %s\n", qPrintable(a[i]), qPrintable(b[i]));
                    break;
                }
        }
    }
    c.close();
    if (!same)
        state.SkipWithError("the frame and the plain loop wrote different bytes");
    const double ratio = frameMs / plainMs;
    state.counters["frame_us_per_article"] = frameMs * 1000 / kArticles / state.iterations();
    state.counters["plain_us_per_article"] = plainMs * 1000 / kArticles / state.iterations();
    state.counters["frame_ratio"] = ratio;
    std::printf("frame/plain ratio: %.2f (frame %.1f us, plain %.1f us per article)\n", ratio,
                frameMs * 1000 / kArticles / state.iterations(), plainMs * 1000 / kArticles / state.iterations());
}

}  // namespace

BENCHMARK(Build207208209For50k)->Unit(benchmark::kMillisecond)->Iterations(3);
