#include "settings/LoadSaveSetup.h"

#include "common/IniAccess.h"
#include "common/XmlEntities.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Variant.h"
#include "state/Setup.h"
#include "settings/SettingsFile.h"
#include "settings/SetupKeys.h"
#include "settings/ValueForms.h"
#include "state/LotState.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace talvero::settings {

namespace {

// Before the entity table is loaded (the first load of the start-up) only "|" is replaced.
QString encodeDenomination(const QString& text) { return common::EncodeXmlText(basic::Variant(text)); }

// The steps that follow a key of the load order, hooked on the key's name.
struct AfterKey {
    const char* key;
    void (*step)(Setup&);
};

const AfterKey kAfterKeys[] = {
    // A drive root ("C:\") keeps its drive only: users append "\" and the template.
    {"LogComandi",
     [](Setup& s) {
         if (s.CartellaRapporti.size() == 3)
             s.CartellaRapporti.truncate(2);
     }},
    {"NoDeclassamentoPQC", [](Setup&) { lots::ChangedLotsOnly = 1; }},
    {"Online", [](Setup& s) { s.XmlScalesOn = s.RX5; }},
    {"Macinato",
     [](Setup& s) {
         s.Confezionato = encodeDenomination(s.ConfezionatoRaw);
         s.Macinato = encodeDenomination(s.MacinatoRaw);
     }},
    {"talvero_time_server_sem",
     [](Setup& s) { s.talvero_time_server_sem = std::max<int16_t>(s.talvero_time_server_sem, 1); }},
    // A wait that is no number ("abc", which the number form reads as 0) is the key's default,
    // and its text is kept for the batch's log.
    {"AttesaBloccoMinuti",
     [](Setup& s) {
         const SetupKey& key = *FindSetupKey(QStringLiteral("AttesaBloccoMinuti"));
         const QString text = common::ReadIni(SettingsFilePath(), QString::fromLatin1(key.section),
                                              QString::fromLatin1(key.key), QString::fromLatin1(key.defaultValue));
         bool number = false;
         text.trimmed().toDouble(&number);
         s.AttesaBloccoMinutiRefused = number ? QString() : text;
         if (!number)
             StoreKeyText(key, s, QString::fromLatin1(key.defaultValue));
     }},
    {"TovaEncode",
     [](Setup& s) {
         if (s.TovaEncode.isEmpty())
             return;
         try {
             ApplyTovaEncode(s.TovaEncode, s.HighCharTable);
         } catch (const basic::BasicError&) {
             // As the key's empty default: the table stays as it was.
         }
     }},
};

void afterKey(const SetupKey& key, Setup& s)
{
    for (const AfterKey& after : kAfterKeys)
        if (std::strcmp(after.key, key.key) == 0)
            after.step(s);
}

}  // namespace

void ApplyTovaEncode(const QString& text, std::array<int16_t, 256>& table)
{
    std::array<int16_t, 256> result = table;
    const QStringList elements = text.split(u';');
    result[0] = basic::CInt(static_cast<int32_t>(elements.size() - 1));
    for (qsizetype i = 0; i + 1 < elements.size(); ++i) {
        const QString& element = elements.at(i);
        if (element.isEmpty())
            continue;
        const QStringList codes = element.split(u',');
        const int32_t from = basic::CLng(codes.at(0));
        if (from <= 0)
            continue;
        if (codes.size() < 2 || from > 255)
            throw basic::BasicError(basic::err::SubscriptOutOfRange,
                                    QStringLiteral("Indice non compreso nell'intervallo"));
        result[from] = basic::CInt(codes.at(1));
    }
    table = result;
}

void LoadSetup()
{
    Setup& record = setup();
    for (const SetupKey& key : SetupKeys()) {
        LoadKey(key, record);
        afterKey(key, record);
    }
}

bool SaveSetup()
{
    std::vector<const SetupKey*> order;
    for (const SetupKey& key : SetupKeys())
        if (key.save > 0)
            order.push_back(&key);
    std::sort(order.begin(), order.end(), [](const SetupKey* a, const SetupKey* b) { return a->save < b->save; });

    return SaveKeys(order);
}

}  // namespace talvero::settings
