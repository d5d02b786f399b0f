#include "masters/departments/Tares.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/ui/Ui.h"
#include "common/ErrorBox.h"

namespace talvero::departments {

QString TareWeightText(const basic::Variant& grams)
{
    const QString unit = basic::Val(grams) == 1 ? QStringLiteral(" Grammo") : QStringLiteral(" Grammi");
    return basic::Format(grams, QStringLiteral("###,###,##0")) + unit;
}

std::optional<long> CountPluForTare(const QString& department, const QString& code)
{
    try {
        const std::optional<basic::Variant> count =
            db::SelectField(db::Sql("SELECT COUNT(*) AS N FROM PLU WHERE CODREP = %1 AND CODTARA = %2")
                                .number(department)
                                .number(code),
                            QStringLiteral("N"));
        return count ? long(basic::Val(*count)) : 0L;
    } catch (const basic::BasicError& e) {
        ui::MsgBox(e.description(), ui::mb::OKOnly | ui::mb::Critical, QStringLiteral("Error in CountPluForTare()"));
        return std::nullopt;
    }
}

bool DeleteTare(const QString& department, const QString& code, const QString& weight)
{
    // A failed count is no proof that nothing uses the tare: the delete is refused.
    const std::optional<long> count = CountPluForTare(department, code);
    if (!count)
        return false;
    if (*count > 0) {
        ui::MsgBox(QStringLiteral("Non e' possibile cancellare questa tara perche' utilizzata da ")
                       + common::ErrorNumberText(*count) + QStringLiteral(" plu."),
                   ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("ATTENZIONE"));
        return false;
    }
    if (ui::MsgBox(QStringLiteral("Nessun plu utilizza questa tara.\r\nConfermare la cancellazione ?"),
                   ui::mb::YesNo | ui::mb::Question, QStringLiteral("Messaggio di Servizio"))
        != ui::mb::Yes)
        return false;
    try {
        db::Execute(db::Sql("UPDATE TARA SET TARAW = %1,FLAG = 2 WHERE CODREP = %2 AND CODTARA = %3")
                        .number(weight)
                        .number(department)
                        .number(code));
        return true;
    } catch (const basic::BasicError& e) {
        ui::MsgBox(QStringLiteral("ModifyData_Error Nr.: ") + common::ErrorNumberText(e.number()) + QLatin1Char(' ')
                       + e.description(),
                   ui::mb::OKOnly | ui::mb::Exclamation, QStringLiteral("Messaggio di Servizio"));
        return false;
    }
}

void MarkDepartmentTaresDeleted(const QString& department)
{
    db::Execute(db::Sql("UPDATE TARA SET FLAG = 2 WHERE CODREP = %1").number(department));
}

void BringBackDepartmentTares(const QString& department)
{
    const std::optional<basic::Variant> flag =
        db::SelectField(db::Sql("SELECT FLAG FROM REPARTI WHERE CODREP = %1").number(department), QStringLiteral("FLAG"));
    if (flag && !flag->isNull() && basic::Val(*flag) == 2)
        db::Execute(db::Sql("UPDATE TARA SET FLAG = 1 WHERE CODREP = %1 AND FLAG = 2").number(department));
}

}  // namespace talvero::departments
