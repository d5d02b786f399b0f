#include "lotwindow/BeefLabel.h"

#include "common/ScaleText.h"
#include "common/lookups/ReferenceLookups.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "state/Setup.h"

#include <QChar>
#include <vector>

namespace talvero::lotwindow {

namespace {

using basic::Mid;
using basic::Trim;

enum class Kind { Text, Weight, Country, AllCountries, CountryList, Slaughterhouse, Plant, Breed };

// One application identifier: the characters that name it, how many the parser drops before its
// data, the field it writes, its display caption and the longest data it takes (0: EAN13Lenght).
struct AiRule {
    const char* prefix;
    int drop;
    Kind kind;
    int field;
    const char* caption;
    int16_t maxLen;
};

const std::vector<AiRule>& Rules()
{
    static const std::vector<AiRule> rules{
        {"01", 2, Kind::Text, 0, "CODICE EAN PRODOTTO: ", 0},
        {"10", 2, Kind::Text, 1, "CODICE LOTTO: ", 20},
        {"11", 2, Kind::Text, 2, "DATA DI MACELLAZIONE: ", 6},
        {"25", 3, Kind::Text, 3, "MARCA AURICOLARE: ", 30},
        {"31", 0, Kind::Weight, 4, "PESO NETTO IN KG: ", 6},
        {"422", 3, Kind::Country, 5, "NATO IN: ", 3},
        {"423", 3, Kind::CountryList, 6, "INGRASSATO IN: ", 15},
        {"424", 3, Kind::Country, 7, "MACELLATO IN: ", 3},
        {"425", 3, Kind::Country, 8, "SEZIONATO IN: ", 3},
        {"426", 3, Kind::AllCountries, 9, "PAESE DI LAVORAZIONE COMPLETA: ", 3},
        {"7030", 4, Kind::Slaughterhouse, 10, "COD. MACELLO: ", 30},
        {"7031", 4, Kind::Plant, 11, "COD. SEZIONAMENTO I: ", 30},
        {"7032", 4, Kind::Plant, 12, "COD. SEZIONAMENTO II: ", 30},
        {"90", 2, Kind::Breed, 13, "", 0},
    };
    return rules;
}

const AiRule* ruleOf(const QString& text)
{
    for (const AiRule& rule : Rules())
        if (text.startsWith(QLatin1String(rule.prefix)))
            return &rule;
    return nullptr;
}

QChar separator() { return QChar(ushort(settings::setup().EAN128CharSeparator)); }

class Parser {
public:
    Parser(LabelFields& fields, const LabelLookups& lookups) : f_(fields), look_(lookups) {}

    // Takes one identifier off the front of t; false when the front names none.
    bool step(QString& t)
    {
        const AiRule* rule = ruleOf(t);
        if (!rule)
            return false;
        const QString caption = QString::fromLatin1(rule->caption);
        t = Mid(t, rule->drop + 1);
        switch (rule->kind) {
        case Kind::Text: {
            const QString data = split(t, rule->maxLen ? rule->maxLen : settings::setup().EAN13Lenght);
            set(rule->field, data, caption + data);
            break;
        }
        case Kind::Weight: weight(t); break;
        case Kind::Country: {
            const QString c = split(t, rule->maxLen);
            set(rule->field, countryValue(c), caption + countryShown(c));
            break;
        }
        case Kind::AllCountries: {
            const QString c = split(t, rule->maxLen);
            for (int i = 5; i <= 9; ++i)
                f_.ValoreCampo[i] = countryValue(c);
            f_.TestoCampo[9] = caption + countryShown(c);
            break;
        }
        case Kind::CountryList:
            t = Trim(AllTrim2(t));
            countryList(t, split(t, rule->maxLen), caption);
            break;
        case Kind::Slaughterhouse:
        case Kind::Plant:
            t = Trim(AllTrim2(t));
            plant(split(t, rule->maxLen), *rule, caption);
            break;
        case Kind::Breed: t = breed(t); break;
        }
        return true;
    }

private:
    void set(int field, const QString& value, const QString& shown)
    {
        f_.ValoreCampo[field] = value;
        f_.TestoCampo[field] = shown;
    }

    static QString split(QString& t, int16_t maxLen)
    {
        QString field;
        common::SplitEan128Field(t, field, maxLen);
        return field;
    }

    // The first of description, second and first alphabetic code that fits in 20 characters.
    static QString fitting(const QString& description, const QString& second, const QString& first)
    {
        if (description.size() <= 20)
            return description;
        return second.size() <= 20 ? second : first;
    }

    QString countryValue(const QString& c) const { return fitting(look_.iso(c, 2), look_.iso(c, 1), look_.iso(c, 0)); }
    QString countryShown(const QString& c) const { return c + QLatin1Char('-') + look_.iso(c, 2); }

    // AI 310d: six digits of weight, d decimals; the kilogram text keeps the digits as they are.
    void weight(QString& t)
    {
        const QChar d = t.size() > 3 ? t.at(3) : QChar();
        const QString digits = Mid(t, 5, 6);
        t = Mid(t, 11);
        qint64 number = 0;
        for (const QChar ch : digits) {
            if (!ch.isDigit())
                break;
            number = number * 10 + ch.digitValue();
        }
        const int decimals = d.isDigit() ? d.digitValue() : -1;
        QString value;
        QString kilograms = digits;
        if (decimals == 0) {
            value = QString::number(number * 1000);
            kilograms += QStringLiteral(",000");
        } else if (decimals >= 1 && decimals <= 3) {
            qint64 grams = number;
            for (int i = decimals; i < 3; ++i)
                grams *= 10;
            value = QString::number(grams);
            kilograms.insert(qMax(0, int(digits.size()) - decimals), QLatin1Char(','));
        }
        set(4, value, QStringLiteral("PESO NETTO IN KG: ") + kilograms);
    }

    // AI 423: up to five countries in groups of three; "000" or three blanks end the list and
    // give what follows back to the barcode.
    void countryList(QString& t, const QString& data, const QString& caption)
    {
        QStringList descriptions, seconds, firsts;
        QString shown = caption;
        for (int p = 0; p < data.size(); p += 3) {
            const QString group = data.mid(p, 3);
            if (group == QLatin1String("   ") || group == QLatin1String("000")) {
                t = Trim(data.mid(p + 3)) + t;
                break;
            }
            if (Trim(group).isEmpty())
                continue;
            descriptions << look_.iso(group, 2);
            seconds << look_.iso(group, 1);
            firsts << look_.iso(group, 0);
            shown += group + QLatin1Char('-') + descriptions.last() + QLatin1Char(' ');
        }
        const QString slash = QStringLiteral("/");
        set(6, fitting(descriptions.join(slash), seconds.join(slash), firsts.join(slash)), shown);
    }

    // AIs 7030 to 7032: a country code and the plant's approval number.
    void plant(const QString& data, const AiRule& rule, const QString& caption)
    {
        const QString c = data.left(3);
        const QString number = data.mid(3);
        QString shown = caption + countryShown(c);
        if (rule.kind == Kind::Plant) {
            set(rule.field, countryValue(c) + QLatin1Char(' ') + number, shown + QLatin1Char(' ') + number);
            return;
        }
        if (number.left(3) == c && data.size() > 8) {
            // The code repeated in the number: the number from its seventh character, after the
            // country's first alphabetic code.
            const QString rest = data.mid(6).left(27);
            const QString code = look_.iso(c, 0);
            set(rule.field, look_.iso(c, 2) + QLatin1Char(' ') + code + QLatin1Char(' ') + Trim(rest),
                shown + QLatin1Char(' ') + code + QLatin1Char(' ') + rest);
            return;
        }
        set(rule.field, countryValue(c) + QLatin1Char(' ') + Trim(number.left(27)),
            shown + QLatin1Char(' ') + number.left(27));
    }

    // The length of the AI 90 data: where a separator ends it (6, 7 or 13), else by where the
    // next AI 7030 stands.
    static int length90(QString& t)
    {
        const QChar sep = separator();
        for (int p = 7; p <= 15 && p <= t.size(); ++p) {
            if (t.at(p - 1) != sep || (p != 7 && p != 8 && p != 14))
                continue;
            t.remove(p - 1, 1);
            return p - 1;
        }
        if (Mid(t, 8, 4) == QLatin1String("7030"))
            return 7;
        return Mid(t, 14, 4) != QLatin1String("7030") ? 6 : 13;
    }

    // AI 90: breed, category, birth date and age; returns what follows its data.
    QString breed(QString t)
    {
        const int length = length90(t);
        const QString data = t.left(length);
        const int shift = length == 6 ? 0 : 1;
        const QString breedCode = Mid(data, 1 + shift, 3);
        const QString categoryCode = Mid(data, 4 + shift, 1);
        const QString age = length == 13 ? Mid(data, 12, 2) : Mid(data, 5 + shift, 2);
        QString shown;
        f_.ValoreCampo[13].clear();
        f_.ValoreCampo[14].clear();
        f_.ValoreCampo[15].clear();
        if (!Trim(breedCode).isEmpty()) {
            f_.ValoreCampo[13] = look_.breed(breedCode);
            shown += QStringLiteral("RAZZA/TIPO : ") + breedCode + QLatin1Char('-') + f_.ValoreCampo[13];
        }
        if (!Trim(categoryCode).isEmpty()) {
            f_.ValoreCampo[14] = look_.category(categoryCode);
            shown += QStringLiteral(" CATEGORIA : ") + categoryCode + QLatin1Char('-') + f_.ValoreCampo[14];
        }
        if (length == 13) {
            const QString born = Mid(data, 6, 6);
            shown += QStringLiteral(" DATA NASCITA: ") + born.mid(0, 2) + QLatin1Char('/') + born.mid(2, 2)
                + QLatin1Char('/') + born.mid(4, 2);
        }
        if (basic::Val(basic::Variant(age)) > 0) {
            f_.ValoreCampo[15] = age;
            shown += QStringLiteral(" ETA' : ") + age;
        }
        f_.TestoCampo[13] = shown;
        return t.mid(length);
    }

    LabelFields& f_;
    const LabelLookups& look_;
};

// The barcode text as the parser reads it: cut at NUL and to 100 characters, a symbology prefix
// (first two characters no number) dropped, a trailing control character dropped, characters
// above "z" blanked, trimmed.
QString prepared(const QString& barcode)
{
    QString t = barcode.left(100);
    if (const qsizetype nul = t.indexOf(QChar(0)); nul >= 0)
        t.truncate(nul);
    if (!basic::IsNumeric(basic::Variant(t.left(2))))
        t = Mid(t, 4);
    return Trim(AllTrim2(AllTrim3(t)));
}

}  // namespace

void LabelFields::clear()
{
    for (QString& v : ValoreCampo)
        v.clear();
    for (QString& v : TestoCampo)
        v.clear();
}

LabelLookups ShopLookups()
{
    return {lookups::GetIso, lookups::GetRazza, lookups::GetDesCategoria};
}

QString AllTrim2(const QString& text)
{
    QString out = text;
    for (QChar& ch : out)
        if (ch.unicode() >= 123)
            ch = QLatin1Char(' ');
    return out;
}

QString AllTrim3(const QString& text)
{
    if (!text.isEmpty() && text.back().unicode() < 30)
        return text.left(text.size() - 1);
    return text;
}

QString LabelPanel(const LabelFields& fields)
{
    QString panel;
    for (const QString& shown : fields.TestoCampo)
        if (!Trim(shown).isEmpty())
            panel += basic::UCase(shown) + QLatin1Char('\r');
    return panel;
}

ParsedBarcode ElaboraEAN(const QString& barcode, LabelFields& fields, const LabelLookups& lookups)
{
    const QString whole = prepared(barcode);
    if (whole.isEmpty())
        return {};
    QString t = whole;
    Parser parser(fields, lookups);
    ParsedBarcode result;
    // An identifier the table does not hold leaves the text as it is: the old loop met it again
    // until its 999th step; stopping at once gives the same outcome.
    for (int steps = 0; !Trim(t).isEmpty(); ++steps) {
        if (!t.isEmpty() && t.front() == separator())
            t.remove(0, 1);
        if (steps + 1 >= 999 || !parser.step(t)) {
            const int parsed = qMax(0, int(whole.size() - t.size()));
            result.error = QStringLiteral("Codice a barre non codificabile o errato\r\n\r\n") + whole
                + QStringLiteral("\r\n") + QString(parsed, QLatin1Char('_')) + t + QStringLiteral("\r\n");
            break;
        }
    }
    result.panel = LabelPanel(fields);
    return result;
}

}  // namespace talvero::lotwindow
