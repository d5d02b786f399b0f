/*
 * Shows the loads, unloads and balance of one article in one store for a range of dates. The three
 * codes are fixed at construction and only the two dates can be changed. The calculation runs when
 * the user asks for it: it passes the codes and the date texts to TotalForMovements and writes the
 * three answers into read-only fields.
 */
#include "masters/articles/forms/SALDOMOV.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CALENDA.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/lookups/StockTotals.h"
#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace talvero::masters::articles {

namespace {

// QWidget hands out its font as a constant, so a copy is changed and set again.
void bold(QWidget& widget)
{
    QFont font = widget.font();
    font.setBold(true);
    widget.setFont(font);
}

}  // namespace

// The three arguments are moved into members, so the body has to read store_, department_ and
// article_; the parameters no longer hold reliable values there.
SALDOMOV::SALDOMOV(CodeAndDescription store, CodeAndDescription department, CodeAndDescription article,
                   QWidget* parent)
    : QDialog(parent, common::NoControlBoxFlags),
      store_(std::move(store)),
      department_(std::move(department)),
      article_(std::move(article))
{
    setObjectName(QStringLiteral("SALDOMOV"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Saldo per magazzino/PLU"));
    auto* outer = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        Label2[i] = common::NamedLabel(this, common::ArrayName("Label2", i), QString());
        Label2[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bold(*Label2[i]);
        outer->addWidget(Label2[i]);
    }
    auto* frame1 = new QGroupBox(QStringLiteral("Parametri di estrazione"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    bold(*frame1);
    auto* dates = new QGridLayout(frame1);
    for (int i = 0; i < 2; ++i) {
        QLabel* caption = common::NamedLabel(frame1, common::ArrayName("Label1", i),
                                             i == 0 ? QStringLiteral("Data iniziale") : QStringLiteral("Data finale"));
        Command1[i] = common::NamedButton(frame1, common::ArrayName("Command1", i), QString());
        Command1[i]->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        Command1[i]->setToolTip(QStringLiteral("Calendario"));
        DT1[i] = common::NamedField(frame1, common::ArrayName("DT1", i), 10);
        // Ten characters is the length of the dd/MM/yyyy text that Command1_Click writes.
        common::FitDigits(*DT1[i], 10);
        // The bold group font would otherwise carry over to these widgets.
        for (QWidget* w : {static_cast<QWidget*>(caption), static_cast<QWidget*>(DT1[i])})
            w->setFont(font());
        dates->addWidget(caption, i, 0);
        dates->addWidget(Command1[i], i, 1);
        dates->addWidget(DT1[i], i, 2);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    dates->setColumnStretch(3, 1);
    outer->addWidget(frame1);

    auto* results = new QHBoxLayout;
    // r advances with the titles, so Sal1 holds loads, unloads and balance in that order.
    // Command2_Click fills the fields by the same positions.
    int r = 0;
    for (const char* title : {"Totale carichi", "Totale scarichi", "Saldo finale"}) {
        auto* frame = new QGroupBox(QString::fromUtf8(title), this);
        frame->setObjectName(common::ArrayName("Frame2", r));
        bold(*frame);
        auto* inside = new QVBoxLayout(frame);
        Sal1[r] = common::NamedField(frame, common::ArrayName("Sal1", r));
        Sal1[r]->setFont(font());
        Sal1[r]->setAlignment(Qt::AlignRight);
        Sal1[r]->setReadOnly(true);
        common::FitDigits(*Sal1[r], 16);
        inside->addWidget(Sal1[r]);
        results->addWidget(frame);
        ++r;
    }
    outer->addLayout(results);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    common::MakeButtonRow(this, Command2, "Command2", {"&Calcola", "&Esci"}, [this](int i) { Command2_Click(i); },
                          buttons);
    outer->addLayout(buttons);

    // Form_Load
    ClearMask();
    Label2[0]->setText(store_.code + QStringLiteral(" - ") + store_.description);
    Label2[1]->setText(department_.code + QStringLiteral(" - ") + department_.description);
    Label2[2]->setText(article_.code + QStringLiteral(" - ") + article_.description);
    // The size is fixed after the labels have their texts, because long descriptions widen the
    // window.
    adjustSize();
    setFixedSize(sizeHint());
    common::CenterOnOwnerOrScreen(*this, parent);
}

// Empties the dates and switches the hourglass off. The result fields are left alone.
void SALDOMOV::ClearMask()
{
    DT1[0]->clear();
    DT1[1]->clear();
    ui::SetHourglass(false);
}

// Puts the picked day into the date field beside the button. An invalid date, as when no day was
// chosen, leaves the field unchanged. The dates can also be typed, and no check is made here on
// either kind of entry.
void SALDOMOV::Command1_Click(int index)
{
    const QDate day = common::PickDate(this);
    if (day.isValid())
        DT1[index]->setText(day.toString(QStringLiteral("dd/MM/yyyy")));
}

// Button 1 leaves; button 0 calculates. The results stay on screen until the next calculation,
// even if a date is changed in between.
void SALDOMOV::Command2_Click(int index)
{
    if (index == 1) {
        done(0);
        return;
    }
    ui::HourglassScope hourglass;
    // All three start as "0,00", so a total that the call leaves unset appears as zero.
    QString loads = QStringLiteral("0,00"), unloads = loads, balance = loads;
    lookups::TotalForMovements(store_.code, department_.code, article_.code, DT1[0]->text(), DT1[1]->text(), loads,
                               unloads, balance);
    Sal1[0]->setText(loads);
    Sal1[1]->setText(unloads);
    Sal1[2]->setText(balance);
}

}  // namespace talvero::masters::articles
