/*
 * Asks for one day, a span of hours and a range of departments, and builds the operators-by-hour
 * data on confirmation. Conferma first copies the usable values to shared variables, then calls
 * OpeFas and closes. Describe and Lookup serve the two department fields, 8 and 9.
 */
#include "reports/forms/SELDATE3.h"

#include "common/forms/MaskEdBox.h"
#include "common/lookups/DescriptionLookups.h"
#include "platform/clock/Clock.h"
#include "platform/ui/Ui.h"
#include "reports/DepartmentSlots.h"
#include "reports/ReportDialogValues.h"
#include "state/ReportRange.h"

#include <QTime>

namespace talvero::reports {

SELDATE3::SELDATE3(QWidget* owner)
    : ReportDialog(QStringLiteral("SELDATE3"), QStringLiteral("Selezione dati per il rapporto"), owner)
{
    // Field 1 is not created, so nothing in this class may read Msk1[1].
    addDate(0, QStringLiteral("Data"));
    addField(2, QStringLiteral("Da ora"), QStringLiteral("##:##"), QStringLiteral("00:00"));
    addField(3, QStringLiteral("A ora"), QStringLiteral("##:##"), QStringLiteral("23:59"));
    addCode(8, QStringLiteral("Da Reparto"), QStringLiteral("####"));
    addCode(9, QStringLiteral("A Reparto"), QStringLiteral("####"));
    Msk1[8]->setText(QStringLiteral("0000"));
    Msk1[9]->setText(QStringLiteral("9999"));
    finish();
}

QString SELDATE3::Describe(int index) { return lookups::GetDesRep(Msk1[index]->Text(), 0); }

void SELDATE3::Lookup(int index)
{
    findDepartment(index);
}

void SELDATE3::Conferma()
{
    ui::HourglassScope hourglass;
    if (const QDate d = DateOfField(Msk1[0]->Text()); d.isValid())
        DataInizio = d;
    // There is no last date to choose, so the range ends today.
    DataFine = clock::Today();
    // A text that is not a range number leaves RepartoDa as it was, while OpeFas below still gets
    // the field's own value.
    if (const QString from = rangeIn(8); IsRangeNumber(from))
        RepartoDa = from;
    if (const QString to = rangeIn(9); IsRangeNumber(to))
        RepartoA = to;
    // The hours as the report shows them, when they are times.
    if (QTime::fromString(Msk1[2]->Text(), QStringLiteral("hh:mm")).isValid())
        OraDa = Msk1[2]->Text();
    // "23:59" passes; "25:10" is no time and leaves OraA unchanged.
    if (QTime::fromString(Msk1[3]->Text(), QStringLiteral("hh:mm")).isValid())
        OraA = Msk1[3]->Text();
    if (!OpeFas(DataInizio, Msk1[2]->Text(), Msk1[3]->Text(), rangeIn(8), rangeIn(9)))
        buildFailed();
    // Reached after a failed build too, so the outcome must be read from DataInizio and not from
    // the dialog's result.
    accept();
}

void SELDATE3::Esci()
{
    DataInizio = DataFine = QDate();
    reject();
}

}  // namespace talvero::reports
