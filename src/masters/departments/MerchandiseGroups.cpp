/*
 * Sets up the master frame for merchandise groups, whose key is a department and a group code. The
 * main group CODCPR stands outside the spec Make builds, so two hooks of InstallGroupParts carry
 * it: loaded brings it to its field and row adds it to the values of a save. The other two fill in
 * a description when the code changes and ask before a delete.
 */
#include "masters/departments/MerchandiseGroups.h"

#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/Conversions.h"
#include "common/lookups/DescriptionLookups.h"
#include "common/lookups/ReferenceCheck.h"
#include "masters/departments/DepartmentSends.h"
#include "masters/frame/TableController.h"
#include "state/CurrentUser.h"

namespace talvero::departments {

namespace {

constexpr int kDepartment = 0, kDescription = 1, kGroup = 2, kMainGroup = 3;

QString Selection(const QString& department, const QString& group)
{
    // Department 3 with group 12 gives "{GMerce.CODREP} = 3 AND {GMerce.CODGM} = 12"; an empty
    // part drops its condition, and two empty parts give an empty formula.
    if (department.isEmpty())
        return group.isEmpty() ? QString() : QStringLiteral("{GMerce.CODGM} = ") + group;
    QString formula = QStringLiteral("{GMerce.CODREP} = ") + department;
    if (!group.isEmpty())
        formula += QStringLiteral(" AND {GMerce.CODGM} = ") + group;
    return formula;
}

// A delete writes FLAG 2 and keeps the row, which the list then leaves out; a save writes FLAG 1.
masters::MasterTableSpec Make()
{
    return {
        .caption = "Anagrafica gruppi merceologici",
        .table = "GMERCE",
        // Only a click in the list loads a group.
        .key = {.column = "CODGM",
                .index = kGroup,
                .scope = {.column = "CODREP",
                          .index = kDepartment,
                          .missingMessage = "Digitare il codice del reparto."},
                .departments = masters::DepartmentKey::Scope,
                .leave = masters::KeyLeave::LooksNothingUp},
        .description = {.column = "DESGM", .index = kDescription, .width = 20},
        .list = {.order = "CODGM", .filter = db::FlagLive()},
        .save = masters::SavePart{.flag = 1},
        .remove = masters::DeletePart{.soft = masters::SoftDelete{.flag = 2}},
        .print = {.title = "Anagrafica gruppi merceologici", .report = "\\GMERCE.RPT", .selection = Selection},
        .send = masters::SendsAll(SendMerchandiseGroups),
        .messages = {.missingKey = "Digitare il codice del gruppo .",
                     .missingDescription = "Digitare la descrizione del gruppo .",
                     .deleteQuestion = "Confermare la cancellazione del gruppo merceologico ?"},
    };
}

}  // namespace

const masters::MasterTableSpec& MerchandiseGroupsTable()
{
    static const masters::MasterTableSpec spec = Make();
    return spec;
}

void InstallGroupParts(masters::TableController& controller)
{
    masters::MasterHooks& hooks = controller.hooks;
    // Acts on the group code alone, so a description typed by hand is not replaced until the code
    // changes again.
    hooks.changed = [](masters::TableController& c, int index) {
        // A group code typed so far shows its stored description, deleted or not.
        if (index == kGroup && settings::userDepartments().allows(c.scope()))
            c.setField(kDescription, lookups::GetDesGM(c.scope(), c.field(kGroup), 0));
    };
    hooks.loaded = [](masters::TableController& c, const db::Recordset& rs) {
        const basic::Variant main = rs.field(QStringLiteral("CODCPR"));
        // A Null main group leaves the field as it stands.
        if (!main.isNull())
            c.setField(kMainGroup, main.toString().trimmed());
    };
    hooks.row = [](const masters::TableController& c, db::SqlRow& row) {
        // Val reads an empty field as 0, so a group without a main group is stored with 0, not
        // with Null.
        row.number(QStringLiteral("CODCPR"), qint64(basic::Val(c.field(kMainGroup))));
    };
    // Both key columns go into the check, since the same group code may stand under another
    // department.
    hooks.deleting = [](masters::TableController& c) {
        return lookups::ConfirmDeleteOfCode(
            {{QStringLiteral("CODREP"), QStringLiteral("CODGM")}, {c.scope(), c.field(kGroup)}, 2},
            QStringLiteral("GMERCE"), QStringLiteral("reparto/gruppi merceologici"));
    };
}

}  // namespace talvero::departments
