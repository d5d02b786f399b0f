#include "platform/basic/Format.h"
#include "platform/basic/FormatPattern.h"
#include "platform/basic/Regional.h"

#include <cmath>

namespace talvero::basic {

namespace {

bool isPlaceholder(QChar c) { return c == u'#' || c == u'0'; }
bool isFieldChar(QChar c) { return isPlaceholder(c) || c == u',' || c == u'.'; }
bool isPlainLiteral(QChar c) { return QStringLiteral(" -+()$:/").contains(c); }

// One section of a number pattern: literal text around one numeric field.
struct NumberSection {
    QString prefix, suffix;
    int minWhole = 0;  // "0"s in the whole part
    bool grouped = false;
    bool point = false;  // the pattern writes a decimal separator
    int minDecimals = 0, maxDecimals = 0;
    bool literalOnly = false;  // no digit placeholder: the section is its text alone
};

std::optional<NumberSection> parseSection(const QString& text)
{
    NumberSection s;
    enum { Prefix, Field, Suffix } state = Prefix;
    for (qsizetype i = 0; i < text.size();) {
        QString& literal = state == Prefix ? s.prefix : s.suffix;
        if (pattern::readLiteral(text, i, literal)) {
            if (state == Field)
                state = Suffix;
            continue;
        }
        const QChar c = text[i++];
        if (state != Suffix && isFieldChar(c) && (state == Field || c != u',')) {
            state = Field;
            if (c == u'.') {
                if (s.point)
                    return std::nullopt;
                s.point = true;
            } else if (c == u',') {
                s.grouped = s.grouped || !s.point;
            } else if (s.point) {
                ++s.maxDecimals;
                if (c == u'0')
                    s.minDecimals = s.maxDecimals;
            } else if (c == u'0') {
                ++s.minWhole;
            }
            continue;
        }
        if (!isPlainLiteral(c) && !(state == Prefix && c == u','))
            return std::nullopt;
        if (state == Field)
            state = Suffix;
        (state == Prefix ? s.prefix : s.suffix) += c;
    }
    s.literalOnly = state == Prefix;
    return s;
}

// The decimal digits of |value| at `significant` digits, rounded half away from zero to
// `decimals` places: whole and fraction parts as digit strings.
void roundedDigits(double value, int significant, int decimals, QString& whole, QString& fraction)
{
    const QString e = QString::number(std::abs(value), 'e', significant - 1);  // "d.ddde+XX"
    const qsizetype ePos = e.indexOf(u'e');
    const QString digits = e.left(1) + e.mid(2, ePos - 2);
    const int exponent = e.mid(ePos + 1).toInt();
    const int wholeCount = exponent + 1;
    if (wholeCount <= 0) {
        whole.clear();
        fraction = QString(-wholeCount, u'0') + digits;
    } else if (wholeCount >= digits.size()) {
        whole = digits + QString(wholeCount - digits.size(), u'0');
        fraction.clear();
    } else {
        whole = digits.left(wholeCount);
        fraction = digits.mid(wholeCount);
    }
    if (fraction.size() <= decimals) {
        fraction += QString(decimals - fraction.size(), u'0');
        return;
    }
    const bool up = fraction[decimals] >= u'5';
    fraction.truncate(decimals);
    if (!up)
        return;
    QString all = whole + fraction;
    qsizetype i = all.size() - 1;
    for (; i >= 0 && all[i] == u'9'; --i)
        all[i] = u'0';
    if (i < 0)
        all.prepend(u'1');
    else
        all[i] = QChar(all[i].unicode() + 1);
    whole = all.left(all.size() - decimals);
    fraction = all.right(decimals);
}

QString grouped(const QString& digits)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += regional::GroupSeparator;
        out += digits[i];
    }
    return out;
}

QString applySection(const NumberSection& s, double value, int significant)
{
    if (s.literalOnly)
        return s.prefix;
    QString whole, fraction;
    roundedDigits(value, significant, s.maxDecimals, whole, fraction);
    while (!whole.isEmpty() && whole.front() == u'0')
        whole.remove(0, 1);
    if (whole.size() < s.minWhole)
        whole.prepend(QString(s.minWhole - whole.size(), u'0'));
    while (fraction.size() > s.minDecimals && fraction.back() == u'0')
        fraction.chop(1);
    QString text = s.grouped ? grouped(whole) : whole;
    if (s.point)
        text += regional::DecimalSeparator + fraction;
    return s.prefix + text + s.suffix;
}

}  // namespace

std::optional<QString> formatNumber(double value, const QString& patternText, int significantDigits)
{
    const QStringList texts = pattern::sections(patternText);
    if (texts.size() > 4)
        return std::nullopt;
    QList<NumberSection> sections;
    for (const QString& t : texts) {
        const auto s = parseSection(t);
        if (!s)
            return std::nullopt;
        sections.append(*s);
    }
    if (sections.front().literalOnly && texts.size() == 1)
        return std::nullopt;  // not a number pattern at all
    // An empty negative or zero section stands for the first one.
    if (value == 0 && texts.size() >= 3 && !texts[2].isEmpty())
        return applySection(sections[2], 0, significantDigits);
    if (value < 0 && texts.size() >= 2 && !texts[1].isEmpty())
        return applySection(sections[1], value, significantDigits);
    const QString text = applySection(sections[0], value, significantDigits);
    return value < 0 ? u'-' + text : text;
}

}  // namespace talvero::basic
