/*
 * Reads and writes the departments linked to a scale in BILREP, and checks department codes
 * against REPARTI. A typed or chosen code goes through FindScaleDepartment first; the window then
 * hands the description it found to SaveScaleDepartment, which decides by itself between update
 * and insert. Nothing is remembered between calls, so a caller refills its list with SearchRep
 * after a change. A BasicError from a statement is caught in the function that ran it and turned
 * into a plain result, with a box in some cases and silently in others.
 */
#include "masters/scales/ScaleDepartments.h"

#include "common/ErrorBox.h"
#include "state/CurrentUser.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"

namespace talvero::scales {

namespace {

const QString kServiceTitle = QStringLiteral("Messaggio di Servizio");

// Null counts as not main, and so does a number other than 1: 0 and 2 both give false. This agrees
// with the MASTER = 1 condition in SaveScaleDepartment.
bool IsMaster(const basic::Variant& value) { return !value.isNull() && basic::Val(value.toString()) == 1; }

}  // namespace

std::vector<QStringList> SearchRep(const QString& scale)
{
    ui::HourglassScope hourglass;
    std::vector<QStringList> rows;
    try {
        db::Recordset rs = db::Select(db::Sql("SELECT * FROM BILREP WHERE CODBIL = %1 ORDER BY CODREP ASC").number(scale));
        for (; !rs.eof(); rs.moveNext()) {
            QString text = rs.field(QStringLiteral("DESREP")).toString().trimmed();
            if (IsMaster(rs.field(QStringLiteral("MASTER"))))
                text += QStringLiteral(" - reparto principale.");
            // The code stays alone in the first column because the window passes that text back as
            // the department code when the row is clicked; the main mark is added to the
            // description only.
            rows.push_back({rs.field(QStringLiteral("CODREP")).toString().trimmed(), text});
        }
    } catch (const basic::BasicError&) {  // the fill ends without a message
    }
    return rows;
}

ScaleDepartment DesBilRep(const QString& scale, const QString& department)
{
    ui::HourglassScope hourglass;
    ScaleDepartment result;
    try {
        db::Recordset rs = db::Select(
            db::Sql("SELECT * FROM BILREP WHERE CODBIL = %1 AND CODREP = %2").number(scale).number(department));
        if (rs.eof())
            return result;
        // Set before the columns are read, so the caller can tell a stored pair with an empty
        // description from a pair that is not there.
        result.found = true;
        result.description = rs.field(QStringLiteral("DESREP")).toString();
        result.master = IsMaster(rs.field(QStringLiteral("MASTER")));
    } catch (const basic::BasicError& e) {
        // Some errors are passed over without a box. In either case the caller gets what was
        // filled up to the failure.
        if (!common::PassedOverByLookup(e))
            common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("DesBilRep"), e);
    }
    return result;
}

// The limit to the user's departments is the first condition here, hence whereIn();
// FindScaleDepartment already has a WHERE and takes andIn(). The two must keep the same limit, or
// the lookup would offer codes that the check refuses.
QString DepartmentLookupSql()
{
    return QStringLiteral("SELECT CODREP AS Codice,DESREP AS Descrizione FROM REPARTI")
        + settings::userDepartments().whereIn();
}

QString FindScaleDepartment(const QString& department)
{
    if (department.trimmed().isEmpty())
        return {};  // no code: not found, without a statement
    try {
        const auto description = db::SelectField(
            db::Sql("SELECT DESREP AS Descrizione FROM REPARTI WHERE CODREP = %1").number(department)
                + settings::userDepartments().andIn(),
            QStringLiteral("Descrizione"));
        // A Null description gives the same empty text as a missing row, so the window treats such
        // a department as not found.
        return description && !description->isNull() ? description->toString() : QString();
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::QuietError(), QStringLiteral("FindDescription"), e);
        return {};
    }
}

DepartmentSave SaveScaleDepartment(const QString& scale, const QString& department, const QString& description, bool& master)
{
    ui::HourglassScope hourglass;
    if (department.trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("Digitare il codice del reparto."), ui::mb::OKOnly | ui::mb::Exclamation, kServiceTitle);
        return DepartmentSave::Refused;
    }
    if (scale.trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("Digitare il codice della bilancia."), ui::mb::OKOnly | ui::mb::Exclamation,
                   kServiceTitle);
        return DepartmentSave::Refused;
    }
    // Names the step for the error box: it stays at the click during the checks and changes when
    // the update or the insert branch begins.
    QString procedure = QStringLiteral("Command3_Click");
    try {
        // The department's own code is left out of the search, so a main department can be saved
        // again as main. With department 1 as main, saving 1 finds no other row and keeps the
        // mark; saving 2 as main finds 1, shows the message and still goes on, storing 2 with
        // MASTER 0.
        if (master) {
            const auto other = db::SelectField(
                db::Sql("SELECT * FROM BILREP WHERE CODBIL = %1 AND MASTER = 1 AND CODREP <> %2")
                    .number(scale)
                    .number(department),
                QStringLiteral("CODREP"));
            if (other) {
                ui::MsgBox(QStringLiteral("Nell' elenco dei reparti abbinati alla bilancia esiste già il reparto "
                                          "principale - codice ")
                               + basic::Str(*other) + QStringLiteral(" .") + QLatin1Char('\r')
                               + QStringLiteral("Il reparto non sarà memorizzato come principale."),
                           ui::mb::OKOnly | ui::mb::Information, QStringLiteral("Messaggio Informativo"));
                master = false;
            }
        }
        const bool exists = !db::Select(db::Sql("SELECT * FROM BILREP WHERE CODBIL = %1 AND CODREP = %2")
                                            .number(scale)
                                            .number(department))
                                 .eof();
        const int mark = master ? 1 : 0;
        if (exists) {
            procedure = QStringLiteral("ModifyDataD");
            db::Execute(db::Sql("UPDATE BILREP SET DESREP = '%1', MASTER = %2 WHERE CODBIL = %3 AND CODREP = %4")
                            .text(description)
                            .number(mark)
                            .number(scale)
                            .number(department));
        } else {
            procedure = QStringLiteral("SaveDataD");
            // MAX over no rows is Null, which makes the first CONTAT of a scale 1. With 1, 2 and 5
            // stored the next is 6, so gaps are not filled. An update leaves the number as it is.
            const auto highest =
                db::SelectField(db::Sql("SELECT MAX(CONTAT) AS Max_CONTAT FROM BILREP WHERE CODBIL = %1").number(scale),
                                QStringLiteral("Max_CONTAT"));
            const qint64 next = highest && !highest->isNull() ? qint64(basic::Val(highest->toString())) + 1 : 1;
            db::Execute(db::Sql("INSERT INTO BILREP (CODBIL,CONTAT,CODREP,DESREP,MASTER) VALUES (%1,%2,%3,'%4',%5)")
                            .number(scale)
                            .number(next)
                            .number(department)
                            .text(description)
                            .number(mark));
        }
        return DepartmentSave::Done;
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), procedure, e);
        return DepartmentSave::Failed;
    }
}

// A pair that is not stored also gives true, since a DELETE that matches no row is no error. The
// other rows keep their CONTAT, and none of them becomes the main department in its place.
bool DeleteScaleDepartment(const QString& scale, const QString& department)
{
    ui::HourglassScope hourglass;
    try {
        db::Execute(
            db::Sql("DELETE FROM BILREP WHERE CODBIL = %1 AND CODREP = %2").number(scale).number(department));
        return true;
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("DeleteDataD"), e);
        return false;
    }
}

QString DeleteDepartmentQuestion(bool master)
{
    QString question = QStringLiteral("Confermare la cancellazione del reparto ?") + QLatin1Char('\r');
    if (master)
        question += QStringLiteral("(Il reparto che si desidera cancellare è il reparto principale).");
    return question;
}

}  // namespace talvero::scales
