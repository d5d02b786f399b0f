/*
 * Keeps the list of new and repriced articles in RPMODIFICHE and prints it as a report. A euro
 * save writes the article's row here within its own transaction, before PLU changes, so that the
 * old prices can still be read. Clearing and counting are limited to the user's departments, and
 * the report also to today's rows. Failures to write, clear or count are swallowed, because the
 * list must not hold up the work it records.
 */
#include "masters/articles/PriceChangeList.h"

#include "common/ErrorBox.h"
#include "common/NumberText.h"
#include "state/CurrentUser.h"
#include "common/lookups/DescriptionLookups.h"
#include "db/Database.h"
#include "db/Sql.h"
#include "masters/articles/ArticleNumbers.h"
#include "platform/basic/Dates.h"
#include "platform/clock/Clock.h"
#include "platform/ui/Ui.h"
#include "reports/ReportControl.h"
#include "state/Setup.h"

#include <exception>

namespace talvero::masters::articles {

void CreaListaModifiche(const ArticleInput& article, bool inserting, const ArticleInput* loaded)
{
    // Compares numbers, not texts, so "1,50" and "1,5" are the same price. Without loaded fields
    // each price counts as changed.
    const auto changed = [&](int index) {
        return !loaded || FieldNumber(loaded->msk[index]) != FieldNumber(article.msk[index]);
    };
    // An update that leaves both sales prices alone adds nothing and keeps the row of an earlier
    // change.
    if (!inserting && !changed(field::Price1) && !changed(field::Price2))
        return;
    try {
        const QString& department = article.msk[field::Department];
        const QString& code = article.msk[field::Article];
        // For an article not yet in PLU the old prices stay 0.
        float old1 = 0.0f, old2 = 0.0f;
        QString storedDescription;
        db::Recordset plu =
            db::Select(db::Sql("SELECT * FROM PLU WHERE CODREP = %1 AND CODPLU = %2").number(department).number(code));
        if (!plu.eof()) {
            old1 = plu.field(QStringLiteral("PREZZO1E")).toSingle();  // a Null price leaves the list as it is
            old2 = plu.field(QStringLiteral("PREZZO2E")).toSingle();
            const basic::Variant d = plu.field(QStringLiteral("DESPLU"));
            storedDescription = d.isNull() ? QString() : d.toString().trimmed();
        }
        plu.close();
        // An article has one row, that of its latest change. The delete follows the reading of
        // PLU, so an error there leaves the earlier row in place.
        db::Execute(
            db::Sql("DELETE FROM RPMODIFICHE WHERE CODREP = %1 AND CODPLU = %2").number(department).number(code));
        // Taken once, so the day number and the date text cannot fall on two sides of midnight.
        const QDate today = clock::Today();
        db::SqlRow row(QStringLiteral("RPMODIFICHE"));
        row.number(QStringLiteral("DATANR"), qint64(basic::DayNumber(today)))
            .text(QStringLiteral("DATA_IN"), today.toString(QStringLiteral("dd/MM/yyyy")))
            .text(QStringLiteral("TIPO"), inserting ? QStringLiteral("INSERIMENTO") : QStringLiteral("MODIFICA"))
            .number(QStringLiteral("CODREP"), department)
            .text(QStringLiteral("DESREP"), lookups::GetDesRep(department, 0))
            .number(QStringLiteral("CODPLU"), code)
            .text(QStringLiteral("DESPLU"), inserting ? article.description.left(25) : storedDescription)
            .number(QStringLiteral("OLDPRZ1"), common::NumToDot(old1))
            .number(QStringLiteral("OLDPRZ2"), common::NumToDot(old2));
        // A price the user left alone is listed as PLU holds it now, not as the window shows it.
        // If the window loaded 2,50, another station stored 2,80 since and the user changes only
        // the second price, NEWPRZ1 is 2.80, which the article's update leaves standing too.
        const auto newPrice = [&](const QString& column, int index, float old) {
            if (changed(index))
                row.number(column, FieldNumber(article.msk[index]).value_or(0.0));
            else
                row.number(column, common::NumToDot(old));
        };
        newPrice(QStringLiteral("NEWPRZ1"), field::Price1, old1);
        newPrice(QStringLiteral("NEWPRZ2"), field::Price2, old2);
        db::Execute(row.insert());
    } catch (const std::exception&) {
        // The list is a report aid: a row it cannot write does not stop the save.
    }
}

void ClearModifiche()
{
    try {
        db::Execute(QStringLiteral("DELETE FROM RPMODIFICHE") + settings::userDepartments().whereIn());
    } catch (const std::exception&) {
    }
}

bool CountModifiche()
{
    try {
        const auto count =
            db::SelectField(QStringLiteral("SELECT COUNT(*) AS CONTEGGIO FROM RPMODIFICHE") + settings::userDepartments().whereIn(), QStringLiteral("CONTEGGIO"));
        // No result, a Null count and a failed query all answer as an empty list does.
        return count && !count->isNull() && count->toLong() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

QString ModificheFormula()
{
    QString formula;
    // The brackets keep the date condition valid for each department, since AND binds tighter than
    // OR: codes 2 and 5 give "(… = 2 OR … = 5) AND …". A user without assigned departments gets
    // the date condition alone.
    if (const std::vector<long>& codes = settings::userDepartments().codes(); !codes.empty()) {
        QStringList terms;
        for (const long code : codes)
            terms << QStringLiteral("{RPMODIFICHE.CODREP} = ") + QString::number(code);
        formula = QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QStringLiteral(") AND ");
    }
    // Must stay the same day number that CreaListaModifiche writes into DATANR, or the report
    // would find no rows.
    return formula + QStringLiteral("{RPMODIFICHE.DATANR} = ") + QString::number(basic::DayNumber(clock::Today()));
}

void PrintModifiche()
{
    reports::ReportControl& spool = reports::SPOOL();
    try {
        const settings::Setup& s = settings::setup();
        // The control is reset before the connection, file and selection of this report are set on
        // it.
        spool.Reset();
        spool.setConnect(db::ConnectString());
        spool.ReportFileName = s.CartellaRapporti + QStringLiteral("\\RPMODIFICHE.RPT");
        spool.SelectionFormula = ModificheFormula();
        spool.Destination = s.OutputReportIF != 0 ? reports::ReportControl::ToPrinter : reports::ReportControl::ToWindow;
        spool.PrintReport();
    } catch (const std::exception&) {
        return;  // a report that cannot be composed or started ends quietly
    }
    // Reached only when nothing was thrown: this is for an error the control recorded itself and
    // has not yet shown to the user.
    if (spool.FailedUntold())
        common::Show(common::ErrorBoxForm::Debug(), QStringLiteral("PrintModifiche RPT"), spool.LastErrorNumber,
                     spool.LastErrorString);
}

}  // namespace talvero::masters::articles
