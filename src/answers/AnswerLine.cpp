/*
 * Cuts fixed columns out of an answer line and turns them into numbers or Italian texts for the
 * log. Nothing here reports an error: a field past the end of the line comes out short or empty,
 * an unreadable number becomes 0 and an unknown digit becomes an empty text. Callers that must
 * tell a real 0 from a bad field need a stricter check than `LeadingValue`.
 */
#include "answers/AnswerLine.h"

#include <utility>

namespace talvero::answers {

// Columns 17 to 22 become `mid(16, 6)`.
QString Cols(const QString& line, int first, int last) { return line.mid(first - 1, last - first + 1); }

QStringView ColsView(const QString& line, int first, int last)
{
    return QStringView(line).mid(first - 1, last - first + 1);
}

qint64 LeadingValue(QStringView field)
{
    qint64 value = 0;
    int i = 0;
    while (i < field.size() && field.at(i) == QLatin1Char(' '))
        ++i;
    // Stops after 18 digits, which always fit in a qint64. `isDigit` also accepts digits of other
    // scripts, so the test below 128 keeps the subtraction of '0' valid. "  12A" gives 12, "-5"
    // gives 0.
    for (int digits = 0; i < field.size() && field.at(i).isDigit() && field.at(i).unicode() < 128 && digits < 18;
         ++i, ++digits)
        value = value * 10 + (field.at(i).unicode() - '0');
    return value;
}

namespace {
// The text of a one-character digit in a table of (digit, text); "" for any other digit.
template <size_t N>
QString digitText(const std::pair<char16_t, QString> (&texts)[N], QStringView digit)
{
    // Keeps `digit[0]` from being read on an empty view, as a line that ends too early gives.
    if (digit.size() != 1)
        return {};
    for (const auto& [c, text] : texts)
        if (digit[0] == c)
            return text;
    return {};
}
}  // namespace

QString AnswerErrorText(QStringView digit)
{
    static const std::pair<char16_t, QString> texts[] = {
        {u'1', QStringLiteral("ARCHIVIO NON CREATO")},
        {u'2', QStringLiteral("NESSUN RECORD DISPONIBILE")},
        {u'3', QStringLiteral("ARCHIVIO CORROTTO")},
        {u'4', QStringLiteral("NON TROVATO")},
        {u'5', QStringLiteral("CHIAVE ERRATA")},
        {u'6', QStringLiteral("CHIAVE DUPLICATA")},
        {u'C', QStringLiteral("PARAMETRI ERRATI")},
        {u'D', QStringLiteral("ERRORE GENERALE")},
        {u'E', QStringLiteral("COMANDO NON DEFINITO")},
        {u'F', QStringLiteral("NON ATTUABILE")},
    };
    return digitText(texts, digit);
}

QString AnswerOperationText(QStringView digit)
{
    static const std::pair<char16_t, QString> texts[] = {
        {u'0', QStringLiteral("INSERITO/MODIFICATO")},
        {u'1', QStringLiteral("CANCELLATO")},
        {u'2', QStringLiteral("LETTO CON CHIAVE UGUALE")},
        {u'3', QStringLiteral("LETTO CON CHIAVE MAGGIORE O UGUALE")},
        {u'4', QStringLiteral("LETTO CON CHIAVE MINORE O UGUALE")},
        {u'5', QStringLiteral("LETTO CON CHIAVE MAGGIORE")},
        {u'6', QStringLiteral("LETTO CON CHIAVE MINORE")},
        {u'7', QStringLiteral("LETTURA COMPLETA")},
        {u'8', QStringLiteral("CANCELLAZIONE COMPLETA")},
    };
    return digitText(texts, digit);
}

}  // namespace talvero::answers
