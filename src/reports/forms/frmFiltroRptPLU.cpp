/*
 * Collects a period, a department range and an article range, and copies them on confirmation into
 * the shared report globals. Fields 0 and 1 are the dates, 2 and 3 the departments, 4 and 5 the
 * articles; descriptions and searches of an article use the department at the same end of the
 * range.
 */
#include "reports/forms/frmFiltroRptPLU.h"

#include "common/forms/MaskEdBox.h"
#include "common/lookups/DescriptionLookups.h"
#include "common/TextHelpers.h"
#include "platform/ui/Ui.h"
#include "reports/ReportDialogValues.h"
#include "state/ReportRange.h"

#include <QLabel>

namespace talvero::reports {

frmFiltroRptPLU::frmFiltroRptPLU(QWidget* owner)
    : ReportDialog(QStringLiteral("frmFiltroRptPLU"), QStringLiteral("Selezione date per il rapporto"), owner)
{
    addDate(0, QStringLiteral("Data iniziale"));
    addDate(1, QStringLiteral("Data finale"));
    const struct {
        const char* caption;
        const char* mask;
        const char* text;
    } ranges[] = {{"Da Reparto", "####", "0000"}, {"A Reparto", "####", "9999"}, {"Da PLU", "######", "000000"},
                  {"A PLU", "######", "999999"}};
    // Field numbers start at 2 after the two dates, so field i takes row i - 2 of the table.
    for (int i = 2; i < 6; ++i)
        addCode(i, QString::fromLatin1(ranges[i - 2].caption), QString::fromLatin1(ranges[i - 2].mask));
    for (int i = 2; i < 6; ++i)
        Msk1[i]->setText(QString::fromLatin1(ranges[i - 2].text));
    finish();
}

QString frmFiltroRptPLU::Describe(int index)
{
    switch (index) {
    case 2:
    case 3: return lookups::GetDesRep(Msk1[index]->Text(), 0);
    case 4: return lookups::GetDesPlu(numberIn(2), numberIn(4));
    case 5: {
        // The last article is described in the last department; if that is 0, the first one
        // serves. With 5 in field 2 and 0 in field 3, department 5 is used.
        const int32_t dep = numberIn(3) > 0 ? numberIn(3) : numberIn(2);
        return lookups::GetDesPlu(dep, numberIn(5));
    }
    default: return {};
    }
}

void frmFiltroRptPLU::Lookup(int index)
{
    if (index <= 3)
        findDepartment(index);
    else
        findArticle(index, index == 4 ? 2 : 3, true);
}

void frmFiltroRptPLU::Conferma()
{
    ui::HourglassScope hourglass;
    // A date that does not parse leaves the global at its earlier value.
    if (const QDate d = DateOfField(Msk1[0]->Text()); d.isValid())
        DataInizio = d;
    if (const QDate d = DateOfField(Msk1[1]->Text()); d.isValid())
        DataFine = d;
    // The order must match fields 2 to 5, since the loop pairs them by position.
    QString* globals[] = {&RepartoDa, &RepartoA, &PluDa, &PluA};
    // A field left empty leaves its global as the menu set it.
    for (int i = 2; i < 6; ++i)
        if (const QString value = rangeIn(i); !value.isEmpty())
            *globals[i - 2] = value;
    accept();
}

void frmFiltroRptPLU::Esci()
{
    DataInizio = DataFine = QDate();
    reject();
}

}  // namespace talvero::reports
