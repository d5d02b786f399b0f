/*
 * Supplies the parts a report dialog is put together from: captioned fields, dates with a
 * calendar, codes with a lookup and a description, extra rows and the closing buttons. Controls
 * are stored under the index the caller gives, while row_ holds the next grid line, so the order
 * of the add calls is the order on screen. The button and change handlers hand over to Lookup(),
 * Describe(), Conferma() and Esci(). finish() comes last, since it fixes the dialog's size.
 */
#include "reports/forms/ReportDialog.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CALENDA.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/FFind.h"
#include "common/forms/MaskEdBox.h"
#include "platform/ui/forms/WholeTitle.h"
#include "platform/basic/Conversions.h"
#include "platform/clock/Clock.h"
#include "platform/ui/Ui.h"
#include "reports/BuildOutcome.h"
#include "reports/ReportDialogValues.h"
#include "state/ReportRange.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace talvero::reports {

ReportDialog::ReportDialog(const QString& name, const QString& caption, QWidget* owner)
    : QDialog(owner, common::NoControlBoxFlags)
{
    setObjectName(name);
    common::ApplyDialogLook(*this);
    setWindowTitle(caption);
    auto* outer = new QVBoxLayout(this);
    grid_ = new QGridLayout;
    // Columns are caption, button, field and description; the last takes the spare width.
    grid_->setColumnStretch(3, 1);
    outer->addLayout(grid_);
}

void ReportDialog::addField(int index, const QString& caption, const QString& mask, const QString& text)
{
    Label1[index] = common::NamedLabel(this, common::ArrayName("Label1", index), caption);
    Msk1[index] = common::NamedMaskField(this, common::ArrayName("Msk1", index));
    // The mask and the prompt mode come before the text, so that the text is set under them.
    Msk1[index]->setMask(mask);
    Msk1[index]->setPromptsInText(true);  // a half-typed field reads with its prompts and is no number
    common::FitDigits(*Msk1[index], int(mask.size()));
    Msk1[index]->setText(text);
    grid_->addWidget(Label1[index], row_, 0);
    grid_->addWidget(Msk1[index], row_, 2);
    // Moves on at once, so callers that add a button or description to the same line use row_ - 1.
    ++row_;
}

void ReportDialog::addDate(int index, const QString& caption)
{
    // The date format must fill the mask place for place: two digits, two digits, four digits,
    // with the slashes between.
    addField(index, caption, QStringLiteral("##/##/####"), clock::Today().toString(QStringLiteral("dd/MM/yyyy")));
    Command1[index] = common::NamedButton(this, common::ArrayName("Command1", index), QString());
    Command1[index]->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Command1[index]->setToolTip(QStringLiteral("Calendario"));
    grid_->addWidget(Command1[index], row_ - 1, 1);
    connect(Command1[index], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
}

void ReportDialog::addCode(int index, const QString& caption, const QString& mask)
{
    addField(index, caption, mask, QString());
    Label2[index] = common::NamedLabel(this, common::ArrayName("Label2", index), QString());
    Label2[index]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label2[index]->setMinimumWidth(200);
    grid_->addWidget(Label2[index], row_ - 1, 3);
    Command1[index] = common::NamedButton(this, common::ArrayName("Command1", index), QString());
    Command1[index]->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    grid_->addWidget(Command1[index], row_ - 1, 1);
    connect(Command1[index], &QPushButton::clicked, this, [this, index] { Lookup(index); });
    // Connected only after addField() has set the starting text and Label2 exists, so the handler
    // does not meet a null label.
    connect(Msk1[index], &common::MaskEdBox::Change, this, [this, index] {
        Label2[index]->clear();
        Label2[index]->setText(Describe(index));
    });
}

void ReportDialog::findInto(int index, const QString& sql, const QString& table)
{
    ui::HourglassScope hourglass;
    const QString code = common::ShowFFind(this, sql, table).text().trimmed();
    // An empty answer leaves the field as it was.
    if (code.isEmpty())
        return;
    // A code of the list fills its digit places as the starting "0000" does.
    const QString& mask = Msk1[index]->Mask();
    // Pads only when the mask is all digit places and the code is a shorter number: "12" under
    // "####" becomes "0012". Under "##/##" or at full length the code goes in unchanged.
    const bool digits = !mask.isEmpty() && mask.count(u'#') == mask.size() && code.size() < mask.size()
                        && IsRangeNumber(code);
    Msk1[index]->setText(digits ? code.rightJustified(mask.size(), u'0') : code);
}

void ReportDialog::findDepartment(int index) { findInto(index, DepartmentLookupSql(), QStringLiteral("REPARTI")); }

void ReportDialog::findArticle(int index, int departmentField, bool orderByCode)
{
    // The department is read at the moment of the search, so the article list follows what its
    // field holds then.
    findInto(index, ArticleLookupSql(numberIn(departmentField), orderByCode), QStringLiteral("PLU"));
}

int32_t ReportDialog::numberIn(int index) const { return int32_t(basic::Val(basic::Variant(Msk1[index]->Text()))); }

QString ReportDialog::rangeIn(int index) const { return RangeFieldValue(Msk1[index]->Text()); }

QComboBox* ReportDialog::addTraceCombo(int labelIndex)
{
    Label1[labelIndex] =
        common::NamedLabel(this, common::ArrayName("Label1", labelIndex), QStringLiteral("Reparto tracciabilità"));
    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("cboRepTracciabilita"));
    combo->setMinimumContentsLength(24);
    // Starts hidden; whoever needs the combo must show it after this call.
    combo->hide();
    addRow(Label1[labelIndex], combo);
    return combo;
}

void ReportDialog::addRow(QLabel* caption, QWidget* control)
{
    // A null caption leaves the first column of the row empty.
    if (caption)
        grid_->addWidget(caption, row_, 0);
    // Spans the field and description columns, as such a row has no description of its own.
    grid_->addWidget(control, row_, 2, 1, 2);
    ++row_;
}

void ReportDialog::finish()
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    common::MakeButtonRow(this, Command2, "Command2", {"&Conferma", "&Esci"},
                          [this](int i) { i == 0 ? Conferma() : Esci(); }, buttons);
    // The cast holds because the constructor gave the dialog a QVBoxLayout; replacing that layout
    // with another kind would break it.
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
    adjustSize();
    setFixedSize(sizeHint());
    ui::KeepTitleWhole(*this);
    // Centred last, when the size no longer changes.
    common::CenterOnScreen(*this);
}

void ReportDialog::Command1_Click(int index)
{
    ui::HourglassScope hourglass;
    const QDate day = common::PickDate(this);
    // An invalid date leaves the field alone; a valid one is written in the order addDate() gave
    // the mask.
    if (day.isValid())
        Msk1[index]->setText(day.toString(QStringLiteral("dd/MM/yyyy")));
}

void ReportDialog::buildFailed()
{
    SayBuildFailed();
    // Made null, so that the start date of a failed build does not linger.
    DataInizio = QDate();
}

}  // namespace talvero::reports
