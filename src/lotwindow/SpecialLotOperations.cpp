/*
 * Guards the special operations on a lot with a typed confirmation code, a check whether
 * exhaustion may be offered, and the warning texts.
 */
#include "lotwindow/SpecialLotOperations.h"

#include "db/Sql.h"
#include "platform/basic/Conversions.h"
#include "platform/draw/ConfirmationCode.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"

namespace talvero::lotwindow {

bool ChiediCodiceConferma(const QString& message)
{
    const QString code = draw::ConfirmationCode();
    const QString prompt = QStringLiteral("ATTENZIONE:\r\r%1\rInserire il codice  %2  per conferma:").arg(message, code);
    // A cancelled box counts as an empty answer, which does not match the code.
    return ui::InputBox(prompt, QStringLiteral("ATTENZIONE")).value_or(QString()) == code;
}

bool ExhaustionAllowed(const QString& serialNumber)
{
    const auto& s = settings::setup();
    if (s.PrimaSogliaGiorni == 0 && s.SecondaSogliaGiorni == 0)
        return false;
    const auto status =
        db::SelectField(db::Sql("SELECT STATUS FROM RTRC WHERE SERIALNUMBER = %1").number(serialNumber), QStringLiteral("STATUS"));
    // A lot without a register row or with a Null STATUS may be exhausted; status 3 passes, 4 does
    // not.
    return !status || status->isNull() || basic::CLng(*status) < 4;
}

QString DeletionMessage(const QString& row) { return QStringLiteral("IL LOTTO %1 SARA' CANCELLATO!!!").arg(row); }
QString ExhaustionMessage(const QString& row) { return QStringLiteral("IL LOTTO %1 SARA' ESAURITO!!!").arg(row); }

}  // namespace talvero::lotwindow
