#include "answers/AnswerLine.h"

#include <QHash>

namespace talvero::answers {

QString Cols(const QString& line, int first, int last) { return line.mid(first - 1, last - first + 1); }

QStringView ColsView(const QString& line, int first, int last)
{
    return QStringView(line).mid(first - 1, last - first + 1);
}

std::optional<qint64> DigitsValue(const QString& field)
{
    if (field.isEmpty() || field.size() > 18)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : field) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

qint64 LeadingValue(const QString& field)
{
    qint64 value = 0;
    int i = 0;
    while (i < field.size() && field.at(i) == QLatin1Char(' '))
        ++i;
    for (int digits = 0; i < field.size() && field.at(i).isDigit() && field.at(i).unicode() < 128 && digits < 18;
         ++i, ++digits)
        value = value * 10 + (field.at(i).unicode() - '0');
    return value;
}

QString AnswerErrorText(const QString& digit)
{
    static const QHash<QString, QString> texts{{QStringLiteral("1"), QStringLiteral("ARCHIVIO NON CREATO")},
                                               {QStringLiteral("2"), QStringLiteral("NESSUN RECORD DISPONIBILE")},
                                               {QStringLiteral("3"), QStringLiteral("ARCHIVIO CORROTTO")},
                                               {QStringLiteral("4"), QStringLiteral("NON TROVATO")},
                                               {QStringLiteral("5"), QStringLiteral("CHIAVE ERRATA")},
                                               {QStringLiteral("6"), QStringLiteral("CHIAVE DUPLICATA")},
                                               {QStringLiteral("C"), QStringLiteral("PARAMETRI ERRATI")},
                                               {QStringLiteral("D"), QStringLiteral("ERRORE GENERALE")},
                                               {QStringLiteral("E"), QStringLiteral("COMANDO NON DEFINITO")},
                                               {QStringLiteral("F"), QStringLiteral("NON ATTUABILE")}};
    return texts.value(digit);
}

QString AnswerOperationText(const QString& digit)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("0"), QStringLiteral("INSERITO/MODIFICATO")},
        {QStringLiteral("1"), QStringLiteral("CANCELLATO")},
        {QStringLiteral("2"), QStringLiteral("LETTO CON CHIAVE UGUALE")},
        {QStringLiteral("3"), QStringLiteral("LETTO CON CHIAVE MAGGIORE O UGUALE")},
        {QStringLiteral("4"), QStringLiteral("LETTO CON CHIAVE MINORE O UGUALE")},
        {QStringLiteral("5"), QStringLiteral("LETTO CON CHIAVE MAGGIORE")},
        {QStringLiteral("6"), QStringLiteral("LETTO CON CHIAVE MINORE")},
        {QStringLiteral("7"), QStringLiteral("LETTURA COMPLETA")},
        {QStringLiteral("8"), QStringLiteral("CANCELLAZIONE COMPLETA")}};
    return texts.value(digit);
}

}  // namespace talvero::answers
