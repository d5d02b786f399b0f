/*
 * Turns the terminal's raw answers into the texts and numbers the weighing window shows.
 * ReadWeightRecord() cuts a record by the fixed layout, translates the status and unit codes and
 * passes each weight through WeightValue(), which replaces what is no weight by dashes. The
 * remaining functions each interpret one kind of answer. They keep no state between calls, and
 * unusable input gives a fallback value, not an error.
 */
#include "lotwindow/TerminalReadings.h"

#include "common/ScaleText.h"

#include <utility>

namespace talvero::lotwindow {

namespace {
using records::Fixed;
using records::Txt;

const QString kNoValue = QStringLiteral("-------");
constexpr int kValueWidth = 9;

// Codes must match exactly, case included; the caller chooses the text for an unknown one.
QString fromTable(std::initializer_list<std::pair<const char*, const char*>> table, const QString& code,
                  const QString& otherwise)
{
    for (const auto& [key, text] : table)
        if (code == QLatin1String(key))
            return QString::fromUtf8(text);
    return otherwise;
}
}  // namespace

const records::RecordLayout& TerminalWeightRecord()
{
    // Positions count from 1: the last value starts at 35 and, nine characters wide, ends at 43,
    // the record's length. The layout is built at the first call and then shared.
    static const records::RecordLayout layout(
        QStringLiteral("Peso terminale"), 43,
        {Txt(1, 1, weight::Status, true), Fixed(2, QStringLiteral("-2"), QStringLiteral(" ")),
         Txt(3, 1, weight::Unit, true), Fixed(4, QStringLiteral("-4"), QStringLiteral(" ")),
         Txt(5, kValueWidth, weight::Gross, true), Fixed(14, QStringLiteral("-14"), QStringLiteral(" ")),
         Txt(15, kValueWidth, weight::Net, true), Fixed(24, QStringLiteral("-24"), QStringLiteral(" ")),
         Txt(25, kValueWidth, weight::Tare, true), Fixed(34, QStringLiteral("-34"), QStringLiteral(" ")),
         Txt(35, kValueWidth, weight::Hires, true)});
    return layout;
}

// Nine characters that hold a weight: blanks around, a minus sign right before the first digit
// (a net below zero), digits and at most one decimal point. Nine characters hold at most nine
// digits, so a weight is always within the terminal's range; exponents, a plus sign, blanks
// inside and anything else are not weights.
bool isWeight(const QString& field)
{
    // "   -1.234" is a weight; "- 1.234" is not, because of the inner blank, nor are "-" and ".",
    // which hold no digit.
    const QString value = field.trimmed();
    const qsizetype start = value.startsWith(QLatin1Char('-')) ? 1 : 0;
    int digits = 0, points = 0;
    for (qsizetype i = start; i < value.size(); ++i) {
        // isDigit() also accepts digits of other scripts, so the code is limited to ASCII.
        if (value[i].isDigit() && value[i].unicode() < 128)
            ++digits;
        else if (value[i] == QLatin1Char('.'))
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

QString WeightValue(const QString& field)
{
    // The length is tested untrimmed: "1.234" without its padding is refused.
    if (field.size() != kValueWidth || !isWeight(field))
        return kNoValue;
    return field;
}

// A blank field shows dashes too but is not reported here, so an absent value stays distinct from
// a wrong one.
bool IsNoWeight(const QString& field) { return !field.trimmed().isEmpty() && WeightValue(field) == kNoValue; }

QString WeightStatusText(const QString& code)
{
    return fromTable({{"0", "STABILE"}, {"1", "DINAMICO"}, {"2", "SOVRACCARICO"}, {"3", "SOTTOPESO"},
                      {"4", "INVALIDO"}, {"5", "N/A"}},
                     code, QString());
}

QString MeasureUnitText(const QString& code)
{
    return fromTable({{"0", "g"}, {"1", "kg"}, {"2", "lb"}, {"3", "ozt"}, {"4", "oz"}, {"5", "tl"}, {"6", "GN"},
                      {"7", "dwt"}, {"8", "ct"}, {"9", "C.M."}, {"C", "PCS"}, {"D", "STK"}, {"E", "%"}},
                     code, QStringLiteral("N/A"));
}

// Compares the translated text, not the code; an empty reading is therefore not acceptable.
bool WeightReading::acceptable() const { return status.trimmed().toUpper() == QLatin1String("STABILE"); }

WeightReading ReadWeightRecord(const QString& record)
{
    const auto& layout = TerminalWeightRecord();
    const auto fields = layout.cut(record);
    // A value that runs on past its nine characters (into the blank after it, or past the
    // record's end) is longer than the terminal's field: its nine characters are no weight.
    const auto value = [&](const QString& name) {
        const records::FieldSpec* spec = layout.field(name);
        // Zero-based index of the character behind the field: the net starts at 15, so 15 - 1 + 9
        // = 23, the blank at position 24.
        const qsizetype after = spec->first - 1 + spec->width;
        const QChar next = after < record.size() ? record[after] : QLatin1Char(' ');
        // "?" is neither blank nor nine characters long, so the value shows as dashes and, for the
        // net, sets netNoWeight.
        return next == QLatin1Char(' ') ? fields.value(name) : QStringLiteral("?");
    };
    const QString net = value(weight::Net);
    return {.status = WeightStatusText(fields.value(weight::Status)),
            .unit = MeasureUnitText(fields.value(weight::Unit)),
            .gross = WeightValue(value(weight::Gross)),
            .net = WeightValue(net),
            .tare = WeightValue(value(weight::Tare)),
            .hires = WeightValue(value(weight::Hires)),
            .netNoWeight = IsNoWeight(net)};
}

QString TareResultText(const QString& answer)
{
    // Only the first two characters decide, so whatever follows them in the answer is ignored.
    return fromTable({{"TB", "TARA SETTATA"}, {"T+", "TARA FUORI POSITIVO"}, {"T-", "TARA FUORI NEGATIVO"},
                      {"TI", "TARA NON ESEGUIBILE"}},
                     common::StripNonAscii(answer).toUpper().left(2), QStringLiteral("N/A"));
}

int CurrentScale(const QString& answer)
{
    const QString digits = common::StripNonAscii(answer);
    if (digits.trimmed().isEmpty())
        return -1;
    // The scale's digit is the last character of a two or three character answer and the fourth of
    // a longer one: "ABC2" gives 2. A single character has no such place and gives 0.
    const int place = digits.size() == 2 ? 1 : digits.size() == 3 ? 2 : 3;
    const QChar c = place < digits.size() ? digits.at(place) : QChar();
    return c.isDigit() ? c.digitValue() : 0;
}

bool SelectionSucceeded(const QString& answer) { return answer.toUpper().startsWith(QLatin1String("SB")); }

QString TerminalIdentity(const QString& answer)
{
    return answer.trimmed().isEmpty() ? QStringLiteral("P.C.") : answer;
}

}  // namespace talvero::lotwindow
