#include "masters/departments/MerchandiseGroups.h"

#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/Conversions.h"
#include "common/lookups/DescriptionLookups.h"
#include "common/lookups/ReferenceCheck.h"
#include "masters/departments/DepartmentSends.h"
#include "masters/frame/MasterController.h"
#include "state/CurrentUser.h"

namespace talvero::departments {

namespace {

constexpr int kDepartment = 0, kDescription = 1, kGroup = 2, kMainGroup = 3;

masters::MasterTableSpec Make()
{
    masters::MasterTableSpec s;
    s.caption = QStringLiteral("Anagrafica gruppi merceologici");
    s.table = QStringLiteral("GMERCE");
    s.scopeColumn = QStringLiteral("CODREP");
    s.scopeIndex = kDepartment;
    s.scopeAllowed = [](const QString& department) { return settings::userDepartments().allows(department); };
    s.keyIndex = kGroup;
    s.keyColumn = QStringLiteral("CODGM");
    s.descriptionColumn = QStringLiteral("DESGM");
    s.descriptionIndex = kDescription;
    s.descriptionWidth = 20;
    s.listOrder = QStringLiteral("CODGM");
    s.listFilter = db::FlagLive();
    s.missingScopeMessage = QStringLiteral("Digitare il codice del reparto.");
    s.missingKeyMessage = QStringLiteral("Digitare il codice del gruppo .");
    s.missingDescriptionMessage = QStringLiteral("Digitare la descrizione del gruppo .");
    s.deleteQuestion = QStringLiteral("Confermare la cancellazione del gruppo merceologico ?");
    s.deleteKind = masters::DeleteKind::Flag2;
    s.savedFlag = 1;
    s.keyLeaveLooksUp = false;  // only a click in the list loads a group
    s.transmit = SendMerchandiseGroups;
    s.printTitle = QStringLiteral("Anagrafica gruppi merceologici");
    s.reportFile = QStringLiteral("\\GMERCE.RPT");
    s.selection = [](const QString& department, const QString& group) {
        if (department.isEmpty())
            return group.isEmpty() ? QString() : QStringLiteral("{GMerce.CODGM} = ") + group;
        QString formula = QStringLiteral("{GMerce.CODREP} = ") + department;
        if (!group.isEmpty())
            formula += QStringLiteral(" AND {GMerce.CODGM} = ") + group;
        return formula;
    };
    return s;
}

}  // namespace

const masters::MasterTableSpec& MerchandiseGroupsTable()
{
    static const masters::MasterTableSpec spec = Make();
    return spec;
}

void InstallGroupParts(masters::MasterController& c)
{
    c.hooks.changed = [&c](int index) {
        // A group code typed so far shows its stored description, deleted or not.
        if (index == kGroup && settings::userDepartments().allows(c.scope()))
            c.setField(kDescription, lookups::GetDesGM(c.scope(), c.field(kGroup), 0));
    };
    c.hooks.loaded = [&c](const db::Recordset& rs) {
        const basic::Variant main = rs.field(QStringLiteral("CODCPR"));
        if (!main.isNull())
            c.setField(kMainGroup, main.toString().trimmed());
    };
    c.hooks.row = [&c](db::SqlRow& row) {
        row.number(QStringLiteral("CODCPR"), qint64(basic::Val(c.field(kMainGroup))));
    };
    c.hooks.deleting = [&c] {
        return lookups::ConfirmDeleteOfCode(
            {{QStringLiteral("CODREP"), QStringLiteral("CODGM")}, {c.scope(), c.field(kGroup)}, 2},
            QStringLiteral("GMERCE"), QStringLiteral("reparto/gruppi merceologici"));
    };
}

}  // namespace talvero::departments
