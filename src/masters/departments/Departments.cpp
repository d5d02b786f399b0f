/*
 * Describes the department table REPARTI to the master frame and looks up what its window needs
 * from other tables. The frame works from the one spec Make builds, with its columns, flags and
 * messages. In the scale-type and reference lookups a failed statement ends like a missing row, so
 * a database error refuses a reference instead of letting it through.
 */
#include "masters/departments/Departments.h"

#include "common/ErrorBox.h"
#include "common/lookups/ReferenceCheck.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "masters/departments/DepartmentSends.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"

#include <optional>

namespace talvero::departments {

namespace {

// "SI" for any value that is not zero, "NO" for zero and Null.
QString YesNo(const basic::Variant& value)
{
    if (value.isNull())
        return QStringLiteral("NO");
    try {
        return basic::Val(value) != 0 ? QStringLiteral("SI") : QStringLiteral("NO");
    } catch (const basic::BasicError&) {
        // A value Val cannot read shows as NO, so one odd cell does not stop the list from being
        // filled.
        return QStringLiteral("NO");
    }
}

// A delete keeps the row and writes FLAG 2, a save writes FLAG 1. The list leaves out the marked
// rows, so a department saved again under its old code returns to the list.
masters::MasterTableSpec Make()
{
    return {
        .caption = "Anagrafica reparti",
        .table = "REPARTI",
        .key = {.column = "CODREP",
                .departments = masters::DepartmentKey::Key,
                .emptyLooksUp = false,
                .leave = masters::KeyLeave::ClearsAndLooksUp},
        .description = {.column = "DESREP", .width = 20, .clearKeeps = true},
        .fields = {{.index = 2, .column = "REPPRI", .width = 4},
                   {.index = 3, .column = "EANSCO", .width = 2},
                   {.index = 7, .column = "CODTIP", .width = 6}},
        .list = {.order = "CODREP",
                 .filter = db::FlagLive(),
                 .columns = {{"Codice", "CODREP"},
                             {"Descrizione", "DESREP"},
                             {"Carico", "CARICO", YesNo, true},
                             {QStringLiteral("Tracciabilità"), "TRACC", YesNo, true}}},
        .save = masters::SavePart{.flag = 1},
        .remove = masters::DeletePart{.soft = masters::SoftDelete{.flag = 2, .writes = masters::SoftWrites::Fields}},
        .print = {.report = "\\REPARTI.RPT"},
        .send = SendDepartments,
        .messages = {.missingKey = "Digitare il codice del reparto.",
                     .missingDescription = "Digitare la descrizione del reparto.",
                     .deleteQuestion = "Confermare la cancellazione del reparto ?"},
    };
}

}  // namespace

const masters::MasterTableSpec& DepartmentsTable()
{
    static const masters::MasterTableSpec spec = Make();
    return spec;
}

QString ScaleTypeDescription(const QString& code)
{
    // Starts as the not-found text and is replaced by a description that is not Null, so no row, a
    // Null and a failed statement all give the same result.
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

namespace {
bool rowFound(const QString& sql, const QList<basic::Variant>& values)
{
    try {
        return !db::Select(sql, values).eof();
    } catch (const std::exception&) {
        return false;
    }
}

// Lets codes be compared as numbers: "007" and " 7 " both give 7, while "12a", an empty text or a
// number beyond 64 bits gives nullopt.
std::optional<int64_t> codeNumber(const QString& text)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<int64_t>(n) : std::nullopt;
}
}  // namespace

QString MissingReference(const QString& department, const QString& mainDepartment, const QString& eanCode)
{
    if (!mainDepartment.trimmed().isEmpty()) {
        const std::optional<int64_t> main = codeNumber(mainDepartment);
        // A department may name itself before its row exists: department "05" with main department
        // "5" gives 5 on both sides and no statement runs. A main department that is no number is
        // refused before *main is read.
        const bool itself = main && main == codeNumber(department);
        if (!main || (!itself && !rowFound(QStringLiteral("SELECT CODREP FROM REPARTI WHERE CODREP = ? AND ") + db::FlagLive(),
                                          {basic::Variant(qlonglong(*main))})))
            return QStringLiteral("Reparto principale");
    }
    if (!eanCode.trimmed().isEmpty()) {
        // Layouts belong to one department, so the code must match together with CODREP; a
        // department that is no number has none to match.
        const std::optional<int64_t> own = codeNumber(department);
        if (!own
            || !rowFound(QStringLiteral("SELECT CODEAN FROM CODICIEAN WHERE CODREP = ? AND CODEAN = ? AND ") + db::FlagLive(),
                         {basic::Variant(qlonglong(*own)), basic::Variant(eanCode.trimmed())}))
            return QStringLiteral("Codice EAN scontrino");
    }
    return {};
}

QString MissingReferenceMessage(const QString& caption) { return caption + QStringLiteral(": ") + kNoScaleType; }

bool ConfirmDepartmentDelete(const QString& department)
{
    return lookups::ConfirmDeleteOfCode({{QStringLiteral("CODREP")}, {department}, 1}, QStringLiteral("Reparti"),
                                        QStringLiteral("reparto"));
}

}  // namespace talvero::departments
