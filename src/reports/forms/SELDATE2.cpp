/*
 * Collects dates, hours and ranges of operators, departments and articles for the operator
 * reports, and builds the report's data before closing. The field numbers tie the methods
 * together: 4 and 5 are operators, 6 and 7 articles, 8 and 9 departments. A change of a code
 * field's text runs Describe, its button runs Lookup, and Conferma hands range() to the build. An
 * empty DataInizio tells the caller that there is nothing to print.
 */
#include "reports/forms/SELDATE2.h"

#include "common/forms/MaskEdBox.h"
#include "common/lookups/DescriptionLookups.h"
#include "platform/ui/Ui.h"
#include "reports/ReportDialogValues.h"
#include "state/ReportRange.h"

#include <QPushButton>
#include <QThread>

namespace talvero::reports {

SELDATE2::SELDATE2(QWidget* owner)
    : ReportDialog(QStringLiteral("SELDATE2"), QStringLiteral("Selezione dati per il rapporto"), owner)
{
    addDate(0, QStringLiteral("Data iniziale"));
    addDate(1, QStringLiteral("Data finale"));
    addField(2, QStringLiteral("Da ora"), QStringLiteral("##:##"), QStringLiteral("00:00"));
    addField(3, QStringLiteral("A ora"), QStringLiteral("##:##"), QStringLiteral("23:59"));
    addCode(4, QStringLiteral("Da operatore"), QStringLiteral("##"));
    addCode(5, QStringLiteral("A operatore"), QStringLiteral("##"));
    addCode(8, QStringLiteral("Da Reparto"), QStringLiteral("####"));
    addCode(9, QStringLiteral("A Reparto"), QStringLiteral("####"));
    addCode(6, QStringLiteral("Da PLU"), QStringLiteral("######"));
    addCode(7, QStringLiteral("A PLU"), QStringLiteral("######"));
    const std::pair<int, const char*> defaults[] = {{4, "00"},   {5, "99"},     {6, "000000"},
                                                    {7, "999999"}, {8, "0000"}, {9, "9999"}};
    // Set once all fields exist. Departments 0000 and 9999 differ, so the window opens with the
    // article fields disabled.
    for (const auto& [i, text] : defaults)
        Msk1[i]->setText(QString::fromLatin1(text));
    finish();
}

QString SELDATE2::Describe(int index)
{
    if (index == 8 || index == 9) {
        // The article range can be edited for one department only; disabled it still bounds the build.
        const bool one = numberIn(8) == numberIn(9);
        // The department fields are created before the article fields, so Msk1[6] and Msk1[7] can
        // still be null when a change arrives here.
        for (int i : {6, 7})
            if (Msk1[i]) {
                Msk1[i]->setEnabled(one);
                Command1[i]->setEnabled(one);
            }
        return lookups::GetDesRep(Msk1[index]->Text(), 0);
    }
    switch (index) {
    case 4:
    case 5: return lookups::GetDesOpe(int16_t(numberIn(index)));
    case 6: return lookups::GetDesPlu(numberIn(8), numberIn(6));
    case 7: {
        // The upper article is described in the last department, or in the first when the last is
        // 0 or blank: with 3 in field 8 and nothing in field 9, department 3 is used.
        const int32_t dep = numberIn(9) > 0 ? numberIn(9) : numberIn(8);
        return lookups::GetDesPlu(dep, numberIn(7));
    }
    default: return {};
    }
}

void SELDATE2::Lookup(int index)
{
    // Fields 6 and 7 fall to the last branch. Both take their department from field 8, which
    // suffices because their buttons are enabled only while 8 and 9 hold the same number.
    if (index == 4 || index == 5)
        findInto(index, QStringLiteral("SELECT CODOPE AS Codice,DESOPE AS Descrizione FROM OPER"), QStringLiteral("OPER"));
    else if (index == 8 || index == 9)
        findDepartment(index);
    else
        findArticle(index, 8, false);
}

OperatorRange SELDATE2::range() const
{
    // The order is operators, departments, articles, not that of the field numbers.
    return {rangeIn(4), rangeIn(5), rangeIn(8), rangeIn(9), rangeIn(6), rangeIn(7)};
}

void SELDATE2::Conferma()
{
    ui::HourglassScope hourglass;
    // The dates are not among the build's arguments and go to the shared variables before it runs.
    if (const QDate d = DateOfField(Msk1[0]->Text()); d.isValid())
        DataInizio = d;
    if (const QDate d = DateOfField(Msk1[1]->Text()); d.isValid())
        DataFine = d;
    // A failed build has shown its error: the menu prints nothing.
    if (!(TipoAnalisi ? AnaOpeTot(range()) : AnaOpe(range())))
        DataInizio = QDate();
    // Pending events are handled, then the window waits one second under the hourglass. It closes
    // as accepted even after a failed build.
    ui::DoEvents();
    QThread::msleep(1000);
    accept();
}

void SELDATE2::Esci()
{
    DataInizio = DataFine = QDate();
    reject();
}

}  // namespace talvero::reports
