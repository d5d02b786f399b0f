#include "masters/departments/Departments.h"

#include "common/ErrorBox.h"
#include "common/lookups/ReferenceCheck.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "masters/departments/DepartmentSends.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"

namespace talvero::departments {

using masters::FieldKind;

namespace {

// "SI" for any value that is not zero, "NO" for zero and Null.
QString YesNo(const basic::Variant& value)
{
    if (value.isNull())
        return QStringLiteral("NO");
    try {
        return basic::Val(value) != 0 ? QStringLiteral("SI") : QStringLiteral("NO");
    } catch (const basic::BasicError&) {
        return QStringLiteral("NO");
    }
}

masters::MasterTableSpec Make()
{
    masters::MasterTableSpec s =
        masters::MakeMasterSpec({"Anagrafica reparti", "REPARTI", "CODREP", db::KeyKind::Number, 4, "DESREP", 1, 20,
                                 "CODREP", "Digitare il codice del reparto.", "Digitare la descrizione del reparto.",
                                 "Confermare la cancellazione del reparto ?", "", "\\REPARTI.RPT", "", ""});
    s.fields = {{2, QStringLiteral("REPPRI"), FieldKind::Text, 4, {}},
                {3, QStringLiteral("EANSCO"), FieldKind::Text, 2, {}},
                {7, QStringLiteral("CODTIP"), FieldKind::Text, 6, {}}};
    s.listFilter = db::FlagLive();
    s.userDepartmentsOnly = true;
    s.columns = {{QStringLiteral("Codice"), QStringLiteral("CODREP"), {}},
                 {QStringLiteral("Descrizione"), QStringLiteral("DESREP"), {}},
                 {QStringLiteral("Carico"), QStringLiteral("CARICO"), YesNo, true},
                 {QStringLiteral("Tracciabilità"), QStringLiteral("TRACC"), YesNo, true}};
    s.savedFlag = 1;
    s.deleteKind = masters::DeleteKind::Flag2;
    s.deleteWritesFields = true;
    s.clearOnKeyLeave = true;
    s.emptyKeyLooksUp = false;
    s.clearKeepsDescription = true;
    s.transmitKey = SendDepartments;
    return s;
}

}  // namespace

const masters::MasterTableSpec& DepartmentsTable()
{
    static const masters::MasterTableSpec spec = Make();
    return spec;
}

QString ScaleTypeDescription(const QString& code)
{
    QString result = kNoScaleType;
    try {
        const std::optional<basic::Variant> description =
            db::SelectField(db::Sql("SELECT DESCOD AS Descrizione FROM TipoBilancia WHERE CODICE = '%1'").text(code),
                            QStringLiteral("Descrizione"));
        if (description && !description->isNull())
            result = description->toString();
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::QuietErrorBlank(), QStringLiteral("FindDescription"), e);
    }
    return result;
}

bool ConfirmDepartmentDelete(const QString& department)
{
    return lookups::ConfirmDeleteOfCode({{QStringLiteral("CODREP")}, {department}, 1}, QStringLiteral("Reparti"),
                                        QStringLiteral("reparto"));
}

}  // namespace talvero::departments
