/*
 * Turns database values into the texts that article records and XML lines carry. Numbers pass
 * through one scaling step, which rounds prices to whole cents, and then get zero padding or XML
 * tags. NumField and the XML functions catch conversion errors and use the caller's fallback,
 * while CentsText and Positive let them through. The remaining functions pack the option word,
 * clean ingredient texts and read fonts.
 */
#include "records/ArticleFields.h"

#include "records/RecordLayout.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "common/AnsiText.h"
#include "common/ScaleText.h"
#include "records/HexWord.h"
#include "records/RecordFields.h"

#include <algorithm>
#include <cmath>

namespace talvero::records {

namespace {

bool isEmptyText(const basic::Variant& v) { return v.type() == basic::Variant::Type::String && v.toString().isEmpty(); }

// The value times factor as text; prices in cents are rounded to whole cents, half away from
// zero, after the product is taken to 15 significant digits (12.345 x 100 is 1234.5, not
// 1234.4999...).
QString scaledText(const basic::Variant& value, int factor)
{
    // Empty text skips the arithmetic and comes back empty, so the caller can put its fallback in.
    if (factor > 1 && !isEmptyText(value)) {
        const double product = basic::CDbl(value) * factor;
        // A whole product (most prices) reads back unchanged from its 15 digits.
        if (std::abs(product) < 1e15 && product == std::trunc(product))
            return basic::Variant(product).toString();
        // For 12.345 the 15-digit text is 1234.5, which rounds to 1235; rounding the raw product
        // could give 1234.
        return basic::Variant(std::round(QString::number(product, 'g', 15).toDouble())).toString();
    }
    return value.toString();
}

}  // namespace

QString NumField(const basic::Variant& value, int factor, int width, const QString& fallback)
{
    // A whole number taken as it is: its digits, with no text to read or trim.
    const auto type = value.type();
    if (factor == 1 && (type == basic::Variant::Type::Long || type == basic::Variant::Type::Integer))
        return PadZero(value, width);
    // Null keeps this "0" and does not take the fallback: with fallback "1" and width 4, Null
    // gives 0000 but an empty text gives 0001.
    QString text = QStringLiteral("0");
    try {
        if (!value.isNull())
            text = scaledText(value, factor);
        if (text.isEmpty())
            text = fallback;
        return PadZero(basic::Trim(text), width);
    } catch (const basic::BasicError&) {
        return PadZero(fallback, width);
    }
}

QString XmlFieldText(const basic::Variant& value, int factor, const QString& fallback)
{
    QString text = fallback;
    try {
        if (!value.isNull())
            text = scaledText(value, factor);
        // The test looks at the scaled text, and here Null has already left the fallback in place,
        // unlike in NumField.
        if (text.isEmpty() || text == QLatin1String("0"))
            text = fallback;
    } catch (const basic::BasicError&) {
        text = fallback;
    }
    return basic::Trim(text);
}

QString XmlField(const QString& name, const basic::Variant& value, int factor, const QString& fallback)
{
    return QLatin1Char('<') + name + QLatin1Char('>') + XmlFieldText(value, factor, fallback) + QStringLiteral("</")
        + name + QStringLiteral(">\r\n");
}

QString CentsText(const basic::Variant& value)
{
    // Nothing is rounded, so fractions of a cent survive; the replacement covers a number text
    // written with a decimal comma.
    return basic::Trim(basic::Variant(basic::CDbl(value) * 100).toString()).replace(QLatin1Char(','), QLatin1Char('.'));
}

QString OptionWord(const basic::Variant& tiptes, const basic::Variant& prefis, const basic::Variant& codpre)
{
    // TIPTES values other than 1, 2 and 3 leave both bits at 0, as Null does.
    QString output = QStringLiteral("00");
    if (!tiptes.isNull()) {
        const double t = basic::Val(tiptes);
        output = t == 1 ? QStringLiteral("01") : t == 2 ? QStringLiteral("10") : t == 3 ? QStringLiteral("11") : output;
    }
    // A Null PREFIS counts as set; only a value that reads as 0 clears the bit.
    const bool priceFlag = prefis.isNull() || basic::Val(prefis) != 0;
    // The pieces make 16 bits (4 + 2 + 8 + 2). TIPTES 3, PREFIS Null and CODPRE 1 give
    // 0000110000000011, which is 0C03 in hex.
    const QString bits = QStringLiteral("0000") + output + QStringLiteral("00000000")
        + QLatin1Char(priceFlag ? '1' : '0') + QLatin1Char(PriceTypeBit(codpre) ? '1' : '0');
    return HexWordOf(bits);
}

bool PriceTypeBit(const basic::Variant& codpre) { return !codpre.isNull() && codpre.toString() != QLatin1String("0"); }

QString PreparedIngredients(const basic::Variant& lista)
{
    // Line breaks are converted before control characters are stripped; the other way round they
    // would vanish and join the lines.
    const QString text = ScaleLines(lista.isNull() ? QString() : lista.toString(), LoneBreaks::Kept);
    return StripControlChars(common::TrimRightSet(text, QStringLiteral(" ") + common::AnsiChar(210)));
}

QString StripControlChars(const QString& text)
{
    const auto control = [](QChar c) { return c.unicode() <= 31; };
    // Most texts have nothing to remove and are returned without a copy of their characters.
    if (std::none_of(text.cbegin(), text.cend(), control))
        return text;
    QString out = text;
    out.erase(std::remove_if(out.begin(), out.end(), control), out.end());
    return out;
}

QString Plain(const basic::Variant& value) { return value.isNull() || value.isEmpty() ? QString() : value.toString(); }

bool Positive(const basic::Variant& value) { return !value.isNull() && basic::CDbl(value) > 0; }

// A conversion error becomes "nothing", so the caller decides what an unusable font sends.
std::optional<int16_t> Font16(const basic::Variant& value)
{
    if (value.isNull())
        return std::nullopt;
    try {
        return basic::CInt(value);
    } catch (const basic::BasicError&) {
        return std::nullopt;
    }
}

}  // namespace talvero::records
