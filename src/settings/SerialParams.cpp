#include "settings/SerialParams.h"

#include "common/IniAccess.h"
#include "platform/basic/BasicError.h"
#include "settings/SettingsFile.h"
#include "settings/SetupKeys.h"

#include <array>
#include <utility>

namespace talvero::settings {

namespace {

// Option texts by index, as the dialogs number them; the first list gives the index -> text way.
struct ParameterTexts {
    const char* parameter;
    std::vector<const char*> texts;
    std::vector<std::pair<const char*, int>> moreTexts;  // other texts read as an index
};

const std::array<ParameterTexts, 4> kParameters = {{
    {"BaudRate", {"300", "600", "1200", "2400", "4800", "9600"}, {}},
    {"Parity", {"N", "ODD", "EVEN", "MARK", "SPACE"}, {{"NONE", 0}}},
    {"BitsPerByte", {"5", "6", "7", "8"}, {}},
    {"StopBit", {"1", "2"}, {}},
}};

constexpr const char* kPW72Keys[] = {"PW72ComPort", "PW72BaudRate", "PW72Parity", "PW72BitsPerByte", "PW72StopBit"};
constexpr const char* kScannerKeys[] = {"ScannerComPort", "ScannerBaudRate", "ScannerParity", "ScannerBitsPerByte",
                                        "ScannerStopBit"};
constexpr const char* kW6Suffixes[] = {"ComPort", "BaudRate", "Parity", "BitsPerByte", "StopBit", "ReceiveTimeOut"};

template <std::size_t N>
void loadDeviceKeys(const char* const (&keys)[N])
{
    for (const char* name : keys) {
        const SetupKey* key = FindSetupKey(QString::fromLatin1(name));
        const QString text = common::ReadIni(SettingsFilePath(), QString::fromLatin1(key->section),
                                             QString::fromLatin1(key->key), QStringLiteral("1"));
        try {
            StoreKeyText(*key, setup(), text);
        } catch (const basic::BasicError&) {
            // passed over: the field keeps its value
        }
    }
}

template <std::size_t N>
void saveDeviceKeys(const char* const (&keys)[N])
{
    QStringList names;
    for (const char* name : keys)
        names << QString::fromLatin1(name);
    SaveKeys(names);
}

}  // namespace

void ConvSerialParam(QString& value, const QString& parameter, bool toIndex)
{
    for (const ParameterTexts& p : kParameters) {
        if (parameter != QLatin1String(p.parameter))
            continue;
        for (std::size_t i = 0; i < p.texts.size(); ++i) {
            const QString text = QString::fromLatin1(p.texts[i]);
            const QString index = QString::number(i);
            if (value == (toIndex ? text : index)) {
                value = toIndex ? index : text;
                return;
            }
        }
        for (const auto& [text, index] : p.moreTexts)
            if (toIndex && value == QLatin1String(text))
                value = QString::number(index);
        return;
    }
}

void SaveW6LineSetup(const QString& line)
{
    if (line != u"1" && line != u"2")
        return;
    QStringList names;
    for (const char* suffix : kW6Suffixes)
        names << QStringLiteral("TovaW6-") + line + QString::fromLatin1(suffix);
    SaveKeys(names);
}

void LoadPW72Setup() { loadDeviceKeys(kPW72Keys); }
void SavePW72Setup() { saveDeviceKeys(kPW72Keys); }
void LoadScannerSetup() { loadDeviceKeys(kScannerKeys); }
void SaveScannerSetup() { saveDeviceKeys(kScannerKeys); }

}  // namespace talvero::settings
