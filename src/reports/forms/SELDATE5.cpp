/*
 * Collects a day, a time span, a slot length and a department range, then builds the slot data on
 * confirmation. The base dialog's fields hold the input by index, and the dates go on through the
 * shared DataInizio and DataFine.
 */
#include "reports/forms/SELDATE5.h"

#include "common/forms/Controls.h"
#include "common/forms/MaskEdBox.h"
#include "common/lookups/DescriptionLookups.h"
#include "platform/basic/Conversions.h"
#include "platform/clock/Clock.h"
#include "platform/ui/Ui.h"
#include "reports/DepartmentSlots.h"
#include "reports/ReportDialogValues.h"
#include "state/ReportRange.h"

#include <QComboBox>
#include <QLabel>

namespace talvero::reports {

SELDATE5::SELDATE5(QWidget* owner)
    : ReportDialog(QStringLiteral("SELDATE5"), QStringLiteral("Selezione dati per il rapporto"), owner)
{
    addDate(0, QStringLiteral("Data"));
    addField(2, QStringLiteral("Da ora"), QStringLiteral("##:##"), QStringLiteral("00:00"));
    addField(3, QStringLiteral("A ora"), QStringLiteral("##:##"), QStringLiteral("23:59"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItems({QStringLiteral("1 Ora"), QStringLiteral("30 Minuti")});
    addRow(common::NamedLabel(this, QStringLiteral("Label3"), QStringLiteral("Passo")), Combo1);
    addCode(4, QStringLiteral("Da reparto"), QStringLiteral("####"));
    addCode(5, QStringLiteral("A reparto"), QStringLiteral("####"));
    // The two defaults span every four-digit code, so an untouched range excludes no department.
    Msk1[4]->setText(QStringLiteral("0000"));
    Msk1[5]->setText(QStringLiteral("9999"));
    finish();
}

QString SELDATE5::Describe(int index)
{
    // Val drops the zero padding, so "0012" is looked up as "12".
    return lookups::GetDesRep(QString::number(int64_t(basic::Val(basic::Variant(Msk1[index]->Text())))), 0);
}

void SELDATE5::Lookup(int index)
{
    findDepartment(index);
}

void SELDATE5::Conferma()
{
    ui::HourglassScope hourglass;
    if (const QDate d = DateOfField(Msk1[0]->Text()); d.isValid())
        DataInizio = d;
    // The end date is today whatever start was typed; RepFas receives only the start.
    DataFine = clock::Today();
    // Index 1 of Combo1 is "30 Minuti", so true asks for half-hour slots. A false result calls
    // buildFailed before accept is reached.
    if (!RepFas(DataInizio, Msk1[2]->Text(), Msk1[3]->Text(), Combo1->currentIndex() == 1, rangeIn(4), rangeIn(5)))
        buildFailed();
    accept();
}

void SELDATE5::Esci()
{
    DataInizio = DataFine = QDate();
    reject();
}

}  // namespace talvero::reports
