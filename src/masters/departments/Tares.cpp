/*
 * Sets up the master frame for the tares of a department and keeps them in step with the
 * department itself. InstallTareParts puts a count of the articles in PLU before the delete
 * question. Deletes are marks: FLAG 2 hides a row from the list and a save writes FLAG 1.
 * MarkDepartmentTaresDeleted and BringBackDepartmentTares set the same marks for a whole
 * department.
 */
#include "masters/departments/Tares.h"

#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/ui/Ui.h"
#include "common/ErrorBox.h"
#include "masters/frame/TableController.h"

namespace talvero::departments {

QString TareWeightText(const basic::Variant& grams)
{
    const QString unit = basic::Val(grams) == 1 ? QStringLiteral(" Grammo") : QStringLiteral(" Grammi");
    return basic::Format(grams, QStringLiteral("###,###,##0")) + unit;
}

std::optional<long> CountPluForTare(const QString& department, const QString& code)
{
    try {
        const std::optional<basic::Variant> count = db::SelectField(
            db::Sql("SELECT COUNT(*) AS N FROM PLU WHERE CODREP = %1 AND CODTARA = %2").number(department).number(code),
            QStringLiteral("N"));
        // No row counts as 0, while a failed statement gives nullopt: TareMayBeDeleted must tell
        // the two apart, as 0 allows the delete.
        return count ? long(basic::Val(*count)) : 0L;
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::Description().titled(QStringLiteral("Error in CountPluForTare()")), {}, e);
        return std::nullopt;
    }
}

bool TareMayBeDeleted(const QString& department, const QString& code)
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
    return true;
}

namespace {

// Leaving the weight field: "0" for nothing, otherwise the whole number without leading zeros.
QString WeightLeft(const QString& text)
{
    // "0050" becomes "50" and "12.7" becomes "12", because the cast cuts the decimals; a text that
    // does not start with a number gives "0".
    return text.trimmed().isEmpty() ? QStringLiteral("0") : QString::number(qint64(basic::Val(text)));
}

// The delete question states that no article uses the tare. That holds because the mayDelete hook
// has counted before; a controller without InstallTareParts would ask it unchecked.
masters::MasterTableSpec Make()
{
    return {
        .caption = "Tare per reparto",
        .table = "TARA",
        .key = {.column = "CODTARA", .scope = {.column = "CODREP"}, .emptyLooksUp = false},
        // A weight in grams stands in place of the description.
        .description = {.column = "TARAW",
                        .form = {.kind = masters::FieldKind::Number, .cleared = "0", .left = WeightLeft}},
        .list = {.order = "CODTARA",
                 .filter = db::Flag() + QStringLiteral(" < 2"),
                 .columns = {{"Codice", "CODTARA"}, {"Tara", "TARAW", TareWeightText}}},
        .save = masters::SavePart{.flag = 1},
        // The weight the field shows goes with the mark.
        .remove =
            masters::DeletePart{.soft = masters::SoftDelete{.flag = 2, .writes = masters::SoftWrites::Description}},
        .print = {.report = "\\TARA.RPT",
                  .selection =
                      [](const QString& department, const QString&) {
                          return department.isEmpty()
                              ? QString()
                              : QStringLiteral("{Tara.CODREP} = '") + department + QLatin1Char('\'');
                      }},
        .messages = {.missingKey = "Digitare il codice tara.",
                     .deleteQuestion = "Nessun plu utilizza questa tara.\r\nConfermare la cancellazione ?"},
    };
}

}  // namespace

const masters::MasterTableSpec& TaresTable()
{
    static const masters::MasterTableSpec spec = Make();
    return spec;
}

void InstallTareParts(masters::TableController& controller)
{
    controller.hooks.mayDelete = [](masters::TableController& c) { return TareMayBeDeleted(c.scope(), c.field(0)); };
}

void MarkDepartmentTaresDeleted(const QString& department)
{
    // There is no condition on FLAG: tares already marked are simply marked again.
    db::Execute(db::Sql("UPDATE TARA SET FLAG = 2 WHERE CODREP = %1").number(department));
}

void BringBackDepartmentTares(const QString& department)
{
    // The department's own FLAG decides, so this must run before a save sets it to 1; afterwards
    // the test fails and the tares stay marked. A missing row or a Null changes nothing. With FLAG
    // 2 every marked tare of the department comes back, including one deleted by itself earlier.
    const std::optional<basic::Variant> flag = db::SelectField(
        db::Sql("SELECT FLAG FROM REPARTI WHERE CODREP = %1").number(department), QStringLiteral("FLAG"));
    if (flag && !flag->isNull() && basic::Val(*flag) == 2)
        db::Execute(db::Sql("UPDATE TARA SET FLAG = 1 WHERE CODREP = %1 AND FLAG = 2").number(department));
}

}  // namespace talvero::departments
