#include "importer/foreign/ForeignSettingsReader.h"

#include "common/IniAccess.h"
#include "importer/shell/ImporterFiles.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Regional.h"
#include "state/ImporterState.h"

#include <variant>
#include <vector>

namespace talvero::importer {

namespace {

using F = ForeignSettings;

// How a key's text becomes its field: a number is the value of the text's leading number,
// rounded; a list is kept trimmed and split at ",".
struct ForeignKey {
    const char* section;
    const char* key;
    const char* defaultValue;
    std::variant<int32_t F::*, int16_t F::*, QString F::*> field;
    bool list = false;  // a text whose empty value counts as missing, kept with its items
};

const std::vector<ForeignKey>& manBilKeys()
{
    static const std::vector<ForeignKey> keys = {
        {"MANBIL", "DefaultPluNo", "0", &F::DefaultPluNo},
        {"MANBIL", "EANFormat", "R,12", &F::EANFormat},
        {"MANBIL", "RigheToDes", "-1", &F::RigheToDes},
        {"MANBIL", "RigheToIng", "-1", &F::RigheToIng},
        {"MANBIL", "PluTraccSi", "102", &F::PluTraccSi},
        {"MANBIL", "PluTraccNo", "0", &F::PluTraccNo},
        {"COMMON", "ReservedTareList", "16", &F::ReservedTareList, true},
    };
    return keys;
}

QString impvarno(const QString& section, const QString& key, const QString& defaultValue)
{
    return common::ReadIni(ImporterFile(QStringLiteral("Impvarno.ini")), section, key, defaultValue);
}

basic::Variant leadingNumber(const QString& text) { return basic::Variant(basic::Val(basic::Variant(text))); }

void load(const ForeignKey& k, F& s)
{
    const QString text =
        impvarno(QString::fromLatin1(k.section), QString::fromLatin1(k.key), QString::fromLatin1(k.defaultValue));
    if (const auto* p = std::get_if<int32_t F::*>(&k.field))
        s.*(*p) = basic::CLng(leadingNumber(text));
    else if (const auto* q = std::get_if<int16_t F::*>(&k.field))
        s.*(*q) = basic::CInt(leadingNumber(text));
    else if (k.list) {
        const QString trimmed = text.trimmed();
        s.ReservedTareList = trimmed.isEmpty() ? QString::fromLatin1(k.defaultValue) : trimmed;
        s.ReservedTares = s.ReservedTareList.split(QLatin1Char(','));
    } else {
        s.*std::get<QString F::*>(k.field) = text;
    }
}

// The cache entry of a code; error 9 outside the cache.
template <std::size_t N>
int16_t& entry(std::array<int16_t, N>& cache, int index)
{
    if (index < 0 || std::size_t(index) >= N)
        basic::raiseError(basic::err::SubscriptOutOfRange);
    return cache[std::size_t(index)];
}

// A conversion key's value as a whole number: a text that is no number is an error of the record.
int16_t wholeNumber(const QString& text) { return basic::CInt(basic::Variant(text.trimmed())); }

}  // namespace

QString TwoDigits(int code) { return QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0')); }

void InizializzoValori_INI()
{
    F& s = Importer().Foreign;
    for (const ForeignKey& k : manBilKeys())
        load(k, s);
    s.ConvBancoCache.fill(-1);
    s.ConvGruppoCache.fill(-1);
    s.RigheToDesCache.fill(-1);
    s.RigheToIngCache.fill(-1);
    s.NoTemplate.clear();
    s.DecimalSeparator = basic::regional::DecimalSeparator;
}

int16_t ConvBancoOf(int d)
{
    F& s = Importer().Foreign;
    int16_t& cached = entry(s.ConvBancoCache, d);
    if (cached == -1) {
        const QString nn = TwoDigits(d);
        QString value = impvarno(QStringLiteral("MANBIL"), QStringLiteral("ConvBanco") + nn, nn);
        if (wholeNumber(value) == 0)
            value = QStringLiteral("20");
        cached = wholeNumber(value);
        s.CurrentDepartment = value;
    } else {
        s.CurrentDepartment = QString::number(cached);
    }
    return cached;
}

int16_t ConvGruppoOf(int g)
{
    F& s = Importer().Foreign;
    int16_t& cached = entry(s.ConvGruppoCache, g);
    if (cached == -1) {
        const QString nn = TwoDigits(g);
        const QString value = impvarno(QStringLiteral("MANBIL"), QStringLiteral("ConvGruppo") + nn, nn);
        cached = wholeNumber(value);
        s.CurrentGroup = value;
    } else {
        s.CurrentGroup = QString::number(cached);
    }
    return cached;
}

namespace {

int16_t lineCount(std::array<int16_t, 20>& cache, int n, const char* key, int16_t all, int16_t unset)
{
    int16_t& cached = entry(cache, n - 1);
    if (cached == -1)
        cached = basic::CInt(leadingNumber(impvarno(QStringLiteral("MANBIL"), QString::fromLatin1(key) + TwoDigits(n),
                                                    QString::number(all == -1 ? unset : all))));
    return cached;
}

}  // namespace

int16_t RigheToDesOf(int n)
{
    F& s = Importer().Foreign;
    return lineCount(s.RigheToDesCache, n, "RigheToDes", s.RigheToDes, 2);
}

int16_t RigheToIngOf(int n)
{
    F& s = Importer().Foreign;
    return lineCount(s.RigheToIngCache, n, "RigheToIng", s.RigheToIng, 0);
}

}  // namespace talvero::importer
