// Time of WriteCommand as a builder uses it: 50,000 article records, one call each, into both
// copies of CMD.TXT, against a plain loop that writes the same bytes to two files.
#include "platform/files/Windows1252.h"
#include "state/Setup.h"
#include "state/RunMode.h"
#include "transfer/CommandFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRecords = 50000;

struct CommandFilesFixture {
    QTemporaryDir dir;
    QString work = dir.filePath(QStringLiteral("work"));
    QString norva = dir.filePath(QStringLiteral("norva"));
    std::vector<QString> records;  // each ended by the record separator, as the builders hand them

    CommandFilesFixture()
    {
        QDir().mkpath(work);
        QDir().mkpath(norva);
        qputenv("TALVERO_HOME", dir.path().toLocal8Bit());
        auto& s = talvero::settings::setup();
        s.CartellaLavoro = work;
        s.Norva = 1;
        s.NorvaPercorso = norva;
        talvero::mainwin::Unattended = true;
        // An article record: header, codes, description, prices and flags (about 170 characters).
        for (int i = 0; i < kRecords; ++i)
            records.push_back(
                QStringLiteral("0002070000%1%2").arg(i % 100, 4, 10, QLatin1Char('0')).arg(i, 6, 10, QLatin1Char('0'))
                + QStringLiteral("PROSCIUTTO CRUDO DI PARMA STAGIONATO 24 MESI    ") + QStringLiteral("00001250")
                + QStringLiteral("00000990") + QString(60, QLatin1Char('0'))
                + QStringLiteral("A1B2C3D4E5F6 caff\u00E8|"));
    }
    void removeFiles() const
    {
        QFile::remove(work + QStringLiteral("/CMD.TXT"));
        QFile::remove(norva + QStringLiteral("/CMD.TXT"));
    }
};

CommandFilesFixture& fixture()
{
    static CommandFilesFixture f;
    return f;
}

void BM_WriteCommandBothCopies(benchmark::State& state)
{
    auto& f = fixture();
    for (auto _ : state) {
        f.removeFiles();
        for (const QString& record : f.records)
            talvero::transfer::WriteCommand(207, record, 4095);
        talvero::transfer::CloseCommandFiles();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_WriteCommandBothCopies)->Unit(benchmark::kMillisecond);

// The same bytes: each record encoded, its separator replaced by CR LF, written to both files.
void BM_PlainLoopBothCopies(benchmark::State& state)
{
    auto& f = fixture();
    for (auto _ : state) {
        f.removeFiles();
        QFile norva(f.norva + QStringLiteral("/CMD.TXT"));
        QFile work(f.work + QStringLiteral("/CMD.TXT"));
        norva.open(QIODevice::WriteOnly | QIODevice::Append);
        work.open(QIODevice::WriteOnly | QIODevice::Append);
        for (const QString& record : f.records) {
            QByteArray line = talvero::files::ToWindows1252(record);
            line.chop(1);
            line += "\r\n";
            norva.write(line);
            work.write(line);
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_PlainLoopBothCopies)->Unit(benchmark::kMillisecond);

}  // namespace
