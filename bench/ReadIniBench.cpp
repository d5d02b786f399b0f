// Time of ReadIni as the settings load uses it: one key per call on a large settings file.
#include "common/IniAccess.h"
#include "platform/inifile/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSections = 100;
constexpr int kKeysPerSection = 19;  // with the header line, 2,000 lines

struct SettingsFixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("TALVERO.INI"));
    std::vector<std::pair<QString, QString>> keys;  // section, key

    SettingsFixture()
    {
        QByteArray text;
        for (int s = 0; s < kSections; ++s) {
            const QString section = QStringLiteral("Sezione%1").arg(s);
            text += "[" + section.toLatin1() + "]\r\n";
            for (int k = 0; k < kKeysPerSection; ++k) {
                const QString key = QStringLiteral("Chiave%1").arg(k);
                text += key.toLatin1() + "=valore della chiave " + QByteArray::number(s * 100 + k) + "\r\n";
                keys.emplace_back(section, key);
            }
        }
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
};

SettingsFixture& fixture()
{
    static SettingsFixture f;
    return f;
}

// 1,000 keys spread over the file, one ReadIni per iteration.
void BM_ReadIniOneKeyPerCall(benchmark::State& state)
{
    auto& f = fixture();
    std::vector<std::pair<QString, QString>> wanted;
    for (size_t i = 0; i < 1000; ++i)
        wanted.push_back(f.keys[(i * 7) % f.keys.size()]);
    size_t i = 0;
    for (auto _ : state) {
        const auto& [section, key] = wanted[i++ % wanted.size()];
        benchmark::DoNotOptimize(talvero::common::ReadIni(f.path, section, key, QStringLiteral("x")));
    }
    state.SetLabel("time per call");
}
BENCHMARK(BM_ReadIniOneKeyPerCall);

// The same call when the file must be parsed again each time: what the cache saves.
void BM_ReadIniReparsedEachCall(benchmark::State& state)
{
    auto& f = fixture();
    size_t i = 0;
    for (auto _ : state) {
        talvero::inifile::clearCache();
        const auto& [section, key] = f.keys[(i++ * 7) % f.keys.size()];
        benchmark::DoNotOptimize(talvero::common::ReadIni(f.path, section, key, QStringLiteral("x")));
    }
    state.SetLabel("time per call, no cache");
}
BENCHMARK(BM_ReadIniReparsedEachCall)->Unit(benchmark::kMicrosecond);

// The settings load of the start-up: about 150 keys from a file not read before.
void BM_StartupSettingsLoad(benchmark::State& state)
{
    auto& f = fixture();
    for (auto _ : state) {
        talvero::inifile::clearCache();
        for (size_t i = 0; i < 150; ++i) {
            const auto& [section, key] = f.keys[(i * 13) % f.keys.size()];
            benchmark::DoNotOptimize(talvero::common::ReadIni(f.path, section, key, QStringLiteral("x")));
        }
    }
    state.SetLabel("150 keys, cold");
}
BENCHMARK(BM_StartupSettingsLoad)->Unit(benchmark::kMillisecond);

}  // namespace
