/*
 * Reduces a typed phone number to what the modem may dial, and stores it for the run or reports it
 * as refused.
 */
#include "transfer/serial/ModemNumber.h"

#include "platform/ui/Ui.h"
#include "state/RunMode.h"

namespace talvero::transfer {

std::optional<QString> DialNumber(const QString& phoneNumber)
{
    QString number;
    for (const QChar c : phoneNumber.trimmed()) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('(') || c == QLatin1Char(')'))
            continue;
        // The explicit range admits only ASCII digits, where isDigit() would also accept those of
        // other scripts.
        const bool dial =
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral(",WPT*#").contains(c.toUpper());
        if (!dial)
            return std::nullopt;
        // The character is kept in its own case; upper case serves the test only. "(02) 123-w4"
        // gives "02123w4", while "02+1" is refused at the "+".
        number += c;
    }
    if (number.isEmpty())
        return std::nullopt;
    return number;
}

void RefuseDialNumber(const QString& phoneNumber)
{
    ui::MsgBox(QStringLiteral("Numero di telefono del modem non valido: \"") + phoneNumber
                   + QStringLiteral("\".\r\nSono ammesse solo cifre e i caratteri , W P T * # (spazi, trattini "
                                    "e parentesi vengono ignorati).\r\nNessun dato inviato al modem."),
               ui::mb::Critical, QStringLiteral("Modem"));
}

bool SetModemPhoneNumber(const QString& phoneNumber)
{
    const auto number = DialNumber(phoneNumber);
    if (!number) {
        RefuseDialNumber(phoneNumber);
        return false;
    }
    // The cleaned number is stored, not the typed text; after a refusal the earlier value stays.
    mainwin::ModemPhoneNumber = *number;
    return true;
}

}  // namespace talvero::transfer
