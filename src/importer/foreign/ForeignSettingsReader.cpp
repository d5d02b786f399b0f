/*
 * Fills Importer().Foreign from Impvarno.ini and translates department, group and line numbers
 * through keys of the same file. A table ties each key to its section, default, target field and
 * the loaders that read it, and LoadForeignKeys walks it for one loader. The translations are read
 * when first asked for and kept in caches where -1 means not read yet. InizializzoValori_INI has
 * to run before the ManBil lookups, as it sets the section they use and empties the caches.
 */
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

using Pair = std::array<int16_t, 2>;

// How a key's text becomes its field: a number is the value of the text's leading number,
// rounded; a pair is two such numbers split at "," (the default's when there are fewer than two
// pieces); a list is kept trimmed and split at ",".
struct ForeignKey {
    const char* section;
    const char* key;
    const char* defaultValue;
    // The member's type selects the conversion in load(), so changing a field's type in
    // ForeignSettings also changes how its text is read.
    std::variant<int32_t F::*, int16_t F::*, QString F::*, Pair F::*> field;
    bool list = false;  // a text whose empty value counts as missing, kept with its items
    // A bit mask of ForeignReader values, so one row can serve several loaders, as
    // ReservedTareList does.
    int readers = int(ForeignReader::ManBil);  // the loaders that read the key
};

constexpr int kBz00 = int(ForeignReader::Bz00);

const std::vector<ForeignKey>& foreignKeys()
{
    // Some fields, such as EANFormat and DefaultPluNo, appear under both MANBIL and BZ00VA and
    // share one member. The readers mask keeps each loader to its own section; a row with the
    // wrong mask would overwrite the other section's value.
    static const std::vector<ForeignKey> keys = {
        {"MANBIL", "DefaultPluNo", "0", &F::DefaultPluNo},
        {"MANBIL", "EANFormat", "R,12", &F::EANFormat},
        {"MANBIL", "RigheToDes", "-1", &F::RigheToDes},
        {"MANBIL", "RigheToIng", "-1", &F::RigheToIng},
        {"MANBIL", "PluTraccSi", "102", &F::PluTraccSi},
        {"MANBIL", "PluTraccNo", "0", &F::PluTraccNo},
        {"COMMON", "ReservedTareList", "16", &F::ReservedTareList, true, int(ForeignReader::ManBil) | kBz00},
        {"BZ00VA", "BncOffSetLen", "1,2", &F::BncOffSetLen, false, kBz00},
        {"BZ00VA", "PluOffSetLen", "3,3", &F::PluOffSetLen, false, kBz00},
        {"BZ00VA", "DefaultPluNo", "0", &F::DefaultPluNo, false, kBz00},
        {"BZ00VA", "EANFormat", "R,12", &F::EANFormat, false, kBz00},
        {"BZ00VA", "PluLayout", "0", &F::PluLayout, false, kBz00},
        {"BZ00VA", "DefaultDateFormat", "0", &F::DefaultDateFormat, false, kBz00},
        {"BZ00VA", "DefaultDateText", "0", &F::DefaultDateText, false, kBz00},
        {"BZ00VA", "OverWriteToDes", "1", &F::OverWriteToDes, false, kBz00},
        {"BZ00VA", "FileSN", "", &F::FileSN, false, kBz00},  // the loader puts the layout's name
        {"BZ00VA", "DefaultSN", "1", &F::DefaultSN, false, kBz00},
        {"BZ00VA", "HandleFont", "0", &F::HandleFont, false, kBz00},
        {"BZ00VA", "CheckSecondaRigaDescrizione", "", &F::CheckSecondaRigaDescrizione, false, kBz00},
        {"BZ00VA", "SeparatoreRighePlu", "|", &F::SeparatoreRighePlu, false, kBz00},
        {"BZ00VA", "SeparatoreIngredienti", "|", &F::SeparatoreIngredienti, false, kBz00},
        {"BZ00VA", "PluTraccSi", "102", &F::PluTraccSi, false, kBz00},
        {"BZ00VA", "PluTraccNo", "0", &F::PluTraccNo, false, kBz00},
        {"VARBIZ", "OverWriteToDes", "1", &F::VarbizOverWriteToDes, false, kBz00},
    };
    return keys;
}

QString impvarno(const QString& section, const QString& key, const QString& defaultValue)
{
    return common::ReadIni(ImporterFile(QStringLiteral("Impvarno.ini")), section, key, defaultValue);
}

// Lenient on purpose of the plain settings: 12abc gives 12 and a text without a leading number
// gives 0, where wholeNumber() raises an error.
basic::Variant leadingNumber(const QString& text) { return basic::Variant(basic::Val(basic::Variant(text))); }

void load(const ForeignKey& k, F& s)
{
    const QString text =
        impvarno(QString::fromLatin1(k.section), QString::fromLatin1(k.key), QString::fromLatin1(k.defaultValue));
    if (const auto* p = std::get_if<int32_t F::*>(&k.field))
        s.*(*p) = basic::CLng(leadingNumber(text));
    else if (const auto* q = std::get_if<int16_t F::*>(&k.field))
        s.*(*q) = basic::CInt(leadingNumber(text));
    else if (const auto* r = std::get_if<Pair F::*>(&k.field)) {
        // A single number is not completed but dropped for the whole default: for PluOffSetLen the
        // text 4 gives 3,3. Pieces after the second are ignored.
        QStringList pieces = text.split(QLatin1Char(','));
        if (pieces.size() < 2)
            pieces = QString::fromLatin1(k.defaultValue).split(QLatin1Char(','));
        s.*(*r) = {basic::CInt(leadingNumber(pieces.at(0))), basic::CInt(leadingNumber(pieces.at(1)))};
    }
    else if (k.list) {
        const QString trimmed = text.trimmed();
        // A list row is stored in ReservedTareList and ReservedTares whatever its field member
        // says, so a second list key would need this branch changed.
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
    // The sign is tested first because the cast to size_t would turn a negative index into a huge
    // one.
    if (index < 0 || std::size_t(index) >= N)
        basic::raiseError(basic::err::SubscriptOutOfRange);
    return cache[std::size_t(index)];
}

// A conversion key's value as a whole number: a text that is no number is an error of the record.
int16_t wholeNumber(const QString& text) { return basic::CInt(basic::Variant(text.trimmed())); }

}  // namespace

// Two is the least width, not a limit: 7 gives 07, while 123 stays 123.
QString TwoDigits(int code) { return QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0')); }

// Keys of other loaders are left as they stand in the shared settings, not reset.
void LoadForeignKeys(ForeignReader reader)
{
    F& s = Importer().Foreign;
    for (const ForeignKey& k : foreignKeys())
        if (k.readers & int(reader))
            load(k, s);
}

void InizializzoValori_INI()
{
    F& s = Importer().Foreign;
    LoadForeignKeys(ForeignReader::ManBil);
    s.KeySection = QStringLiteral("MANBIL");
    // The marker is -1 because 0 is a valid result, for instance a group translated to 0.
    // Refilling the caches makes the next lookups read the file again.
    s.ConvBancoCache.fill(-1);
    s.ConvGruppoCache.fill(-1);
    s.RigheToDesCache.fill(-1);
    s.RigheToIngCache.fill(-1);
    s.NoTemplate.clear();
    s.VatCodes.clear();
    s.DecimalSeparator = basic::regional::DecimalSeparator;
}

int16_t ConvBancoOf(int d)
{
    F& s = Importer().Foreign;
    int16_t& cached = entry(s.ConvBancoCache, d);
    // Without a key of its own a code stands for itself: code 7 looks for ConvBanco07 with default
    // 07 and gives 7. A text that is no number raises before the cache is written, so the next
    // record with that code reads the key again.
    if (cached == -1) {
        const QString nn = TwoDigits(d);
        QString value = impvarno(s.KeySection, QStringLiteral("ConvBanco") + nn, nn);
        // Department 0 is replaced by 20, so code 0 without a key gives 20 as well.
        if (wholeNumber(value) == 0)
            value = QStringLiteral("20");
        cached = wholeNumber(value);
        s.CurrentDepartment = value;
    } else {
        // Set on this path too, so that CurrentDepartment follows the code asked for last and not
        // the one read last.
        s.CurrentDepartment = QString::number(cached);
    }
    return cached;
}

int16_t ConvGruppoOf(int g)
{
    F& s = Importer().Foreign;
    int16_t& cached = entry(s.ConvGruppoCache, g);
    // Works as ConvBancoOf does, except that a 0 is kept as the group.
    if (cached == -1) {
        const QString nn = TwoDigits(g);
        const QString value = impvarno(s.KeySection, QStringLiteral("ConvGruppo") + nn, nn);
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
    // The section is fixed to MANBIL here and does not follow KeySection.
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
    // The general value must be loaded before the first call, because the result is cached with
    // it; the fallback is 0 here, against 2 for RigheToDes.
    return lineCount(s.RigheToIngCache, n, "RigheToIng", s.RigheToIng, 0);
}

}  // namespace talvero::importer
