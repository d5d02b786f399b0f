/*
 * Asks the user for one traced department and returns its number. ChooseTracedDepartment builds
 * the dialog, whose constructor loads the combo box, and shows it just when there is more than one
 * entry to choose from. Form_Activate then preselects an entry, and Command2_Click or reject
 * leaves the answer in chosen_ for the caller to read.
 */
#include "lotwindow/forms/AskRep.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "platform/ui/forms/WholeTitle.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/lookups/DescriptionLookups.h"
#include "common/lookups/forms/TracedDepartmentCombos.h"
#include "platform/ui/Ui.h"
#include "reports/ReportDialogValues.h"
#include "state/CurrentUser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero::lotwindow {

AskRep::AskRep(QWidget* owner)
    : QDialog(owner, common::NoControlBoxFlags)
{
    setObjectName(QStringLiteral("AskRep"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Selezione Tracciabilità"));
    auto* outer = new QVBoxLayout(this);
    Label1 = common::NamedLabel(this, QStringLiteral("Label1"), QStringLiteral("Reparto tracciabilità"));
    cboRepRTRC = new QComboBox(this);
    cboRepRTRC->setObjectName(QStringLiteral("cboRepRTRC"));
    cboRepRTRC->setEditable(true);
    cboRepRTRC->setMinimumContentsLength(24);
    cboRepRTRC->hide();
    outer->addWidget(Label1);
    outer->addWidget(cboRepRTRC);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    common::MakeButtonRow(this, Command2, "Command2", {"&Conferma", "&Esci"}, [this](int i) { Command2_Click(i); },
                          buttons);
    outer->addLayout(buttons);
    // The entries are loaded before the size is taken, because the size hint is then frozen as the
    // window's fixed size.
    lookups::CaricaComboRepTraccUtente(cboRepRTRC);
    adjustSize();
    setFixedSize(sizeHint());
    ui::KeepTitleWhole(*this);
    if (owner)
        common::CenterOnOwner(*this, *owner);
}

void AskRep::Form_Activate(const QString& department)
{
    const int32_t wanted = reports::LeadingNumber(department.isEmpty() ? QStringLiteral("1") : department);
    chosen_ = int16_t(wanted);
    // When no entry matches, index 0 shows the first one while chosen_ keeps the number asked for.
    // Both ways of closing the window overwrite chosen_.
    int index = 0;
    for (int i = 0; i < cboRepRTRC->count(); ++i)
        if (reports::LeadingNumber(cboRepRTRC->itemText(i)) == wanted) {
            index = i;
            break;
        }
    cboRepRTRC->setCurrentIndex(index);
    Command2[0]->setFocus();
}

void AskRep::Command2_Click(int index)
{
    if (index == 1) {
        reject();
        return;
    }
    // A typed department counts only when it is one of the user's departments.
    const int32_t typed = reports::LeadingNumber(cboRepRTRC->currentText());
    // With departments 2 and 5 allowed, a typed 5 gives 5 and a typed 7 gives 0, which differs
    // from the -1 of a cancelled choice.
    chosen_ = settings::userDepartments().allows(QString::number(typed)) ? int16_t(typed) : int16_t(0);
    accept();
}

void AskRep::reject()
{
    chosen_ = -1;
    QDialog::reject();
}

int16_t ChooseTracedDepartment(QWidget* owner, const QString& preselect)
{
    // The window is built even if it is never shown, since its constructor fills the list counted
    // here.
    AskRep window(owner);
    const int entries = window.cboRepRTRC->count();
    if (entries == 0)
        return -1;
    if (entries == 1)
        return int16_t(reports::LeadingNumber(window.cboRepRTRC->itemText(0)));
    window.Form_Activate(preselect);
    ui::ShowModal(&window);
    return window.chosen();
}

}  // namespace talvero::lotwindow
