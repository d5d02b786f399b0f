/*
 * Asks in a small modal dialog for a two-digit number and hands it back as the count of labels to
 * print. AskLabelCount builds the window, waits in ui::ShowModal and then reads count(). The
 * buttons, the Enter and Escape keys and reject() meet in Command1_Click, which stores the count
 * before it closes the window.
 */
#include "lotwindow/forms/NETIC.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/MaskEdBox.h"
#include "platform/ui/Ui.h"
#include "reports/ReportDialogValues.h"
#include "state/Setup.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero::lotwindow {

NETIC::NETIC(QWidget* owner) : QDialog(owner, common::NoControlBoxFlags)
{
    setObjectName(QStringLiteral("NETIC"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Stampa label"));
    auto* outer = new QVBoxLayout(this);
    auto* line = new QHBoxLayout;
    Label1 = common::NamedLabel(this, QStringLiteral("Label1"), QStringLiteral("Label da stampare :"));
    Label1->setFont(common::DesignFont(QStringLiteral("Arial"), 26.25, true, true));
    Msk1 = common::NamedMaskField(this, QStringLiteral("Msk1"));
    Msk1->setMask(QStringLiteral("##"));
    Msk1->setPromptChar(QLatin1Char('_'));
    Msk1->setFont(common::DesignFont(QStringLiteral("Arial"), 48, true, false));
    common::FitDigits(*Msk1, 3);
    Msk1->setMinimumHeight(Msk1->fontMetrics().height() + 8);
    Msk1->installEventFilter(this);
    line->addWidget(Label1);
    line->addWidget(Msk1);
    outer->addLayout(line);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    common::MakeButtonRow(this, Command1, "Command1", {"&OK", "&Esci"}, [this](int i) { Command1_Click(i); }, buttons);
    for (QPushButton* b : Command1)
        b->setFont(common::DesignFont(QStringLiteral("Arial"), 21.75, true, true));
    outer->addLayout(buttons);
    // A count the two digits cannot hold leaves the field empty.
    const QString count = QString::number(settings::setup().LabelQty != 0 ? settings::setup().LabelQty : 1);
    if (common::MaskEdBox::fitsMask(Msk1->Mask(), count))
        Msk1->setText(count);
    // The size is fixed after the fonts, texts and starting count are in, because sizeHint()
    // depends on them; centring follows since it needs the final size.
    adjustSize();
    setFixedSize(sizeHint());
    if (owner)
        common::CenterOnOwner(*this, *owner);
    Msk1->setFocus();
}

void NETIC::Command1_Click(int index)
{
    // The count is stored before done() ends the modal wait. With 12 in the field, index 0 gives
    // 12; index 1 gives 0 whatever was typed.
    count_ = index == 0 ? int16_t(reports::LeadingNumber(Msk1->Text())) : int16_t(0);
    done(index == 0 ? Accepted : Rejected);
}

bool NETIC::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true stops the key here. Passed on, QDialog could take Enter as a click on its
    // default button and Escape as reject(), running Command1_Click again.
    if (watched == Msk1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Command1_Click(0);
            return true;
        }
        if (key == Qt::Key_Escape) {
            Command1_Click(1);
            return true;
        }
    }
    // The zero timer selects the text after the focus event has been handled, so that handling
    // cannot undo the selection and the first digit typed replaces the proposed count.
    if (watched == Msk1 && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, Msk1, [field = Msk1] { field->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

int16_t AskLabelCount(QWidget* owner)
{
    NETIC window(owner);
    ui::ShowModal(&window);
    return window.count();
}

}  // namespace talvero::lotwindow
