/*
 * Asks the user which departments' articles to send, and turns the answer into the shared row
 * filter and a result code. The constructor opens the filter to every row before ShowData counts,
 * so the lists are read unnarrowed; "&Trasmetti" then has the ticks and Check1 made into the
 * filter, and the caller reads both once the modal loop ends. Department codes are not stored in
 * the lines but read back from their text. In service mode a header click also resets the changed
 * flags of ticked departments.
 */
#include "sendreceive/forms/SENDPLU.h"

#include "common/ErrorBox.h"
#include "common/FlagFilter.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/DialogLook.h"
#include "common/forms/Twips.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "sendreceive/SendPlu.h"
#include "sendreceive/SendSelection.h"
#include "state/ServiceMode.h"
#include "transfer/SendPluWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace talvero::sendreceive {

namespace {

using common::Twips;
using namespace ui::mb;
const QString kServiceTitle = QStringLiteral("Messaggio di servizio");
// Columns of List1, in the order of the header labels; column 0 holds the department text and the
// tick. The header click passes the same numbers.
constexpr int kChanged = 1, kDeleted = 2;

// Zero shows as a blank cell. List1_ColumnClick reads the cell back with toInt(), which gives 0
// for a blank, so such a line never counts as changed.
QString count(int32_t n) { return n > 0 ? QString::number(n) : QString(); }

}  // namespace

SENDPLU::SENDPLU(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SENDPLU"));
    setWindowTitle(QStringLiteral("Spedizione PLU"));
    common::ApplyDialogLook(*this);
    setFixedSize(Twips(6600), Twips(5400));
    auto* layout = new QVBoxLayout(this);
    List1 = new QTreeWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setRootIsDecorated(false);
    // sectionClicked comes only from clickable sections, and the flag reset hangs on it.
    List1->header()->setSectionsClickable(true);
    layout->addWidget(List1, 1);
    Check1 = new QCheckBox(QStringLiteral("Solo &modificati"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    layout->addWidget(Check1);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    common::MakeButtonRow(this, Command2, "Command2", {"&Trasmetti", "&Esci", "&Seleziona tutti", "&Deseleziona tutti"},
                          [this](int index) { Command2_Click(index); }, row);
    connect(List1->header(), &QHeaderView::sectionClicked, this, [this](int column) { List1_ColumnClick(column); });
    // On load: every row, then every line ticked and only the changed rows.
    common::SetFlagFilter(0);
    // After a failed read the list is empty, so the tick-all below finds no line, and
    // InstallSendPluWindow returns without showing the window.
    listRead_ = ShowData();
    Check1->setChecked(true);
    Command2_Click(2);
    if (parent)
        common::CenterOnOwner(*this, *parent);
}

bool SENDPLU::ShowData()
{
    List1->clear();
    List1->setColumnCount(3);
    List1->setHeaderLabels({QStringLiteral("Reparti"), QStringLiteral("PLU Variati"), QStringLiteral("Da cancellare")});
    List1->setColumnWidth(0, Twips(3300));
    List1->setColumnWidth(1, Twips(1400));
    List1->setColumnWidth(2, Twips(1400));
    for (int column : {kChanged, kDeleted})
        List1->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    // In service mode the header of the changed counts is the button of the flag reset.
    List1->headerItem()->setIcon(
        kChanged, service::ServiceMode ? QApplication::style()->standardIcon(QStyle::SP_BrowserReload) : QIcon());
    // Read into a local list first: the tree gets its lines only after a complete read. Each new
    // attempt must clear it, because the loader keeps the lines it read before an error and they
    // would otherwise appear twice.
    std::vector<SendPluDepartment> lines;
    if (!common::ReadOrOfferAgain(common::ErrorBoxForm::Debug(), QStringLiteral("SENDPLU.ShowData"), [&] {
            lines.clear();
            LoadSendPluDepartments(lines);
        }))
        return false;
    for (const auto& line : lines) {
        auto* item = new QTreeWidgetItem(List1, {line.text, count(line.changed), count(line.deleted)});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        for (int column : {kChanged, kDeleted})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    return true;
}

bool SENDPLU::SetFilterCondition()
{
    // Every line goes in, ticked or not, so the callee can tell a full selection from a partial
    // one. The code comes from the first four characters of column 0, "0012 - MACELLERIA" giving
    // 12, so that text must keep its leading code.
    std::vector<TickedDepartment> lines;
    for (int i = 0; i < List1->topLevelItemCount(); ++i) {
        const auto* item = List1->topLevelItem(i);
        lines.push_back({LineDepartment(item->text(0)), item->checkState(0) == Qt::Checked});
    }
    try {
        // The namespace must be spelled out: the bare name would find this member, which takes no
        // arguments.
        return sendreceive::SetFilterCondition(lines, Check1->isChecked());
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::Debug(), QStringLiteral("SetFilterCondition"), e);
        return false;
    }
}

void SENDPLU::Command2_Click(int index)
{
    switch (index) {
    case 0:
        // The filter is built before the window closes; with no department ticked the window stays
        // open for another try. done() is called directly, since reject() does nothing here.
        if (SetFilterCondition()) {
            SendPluResult = 1;
            done(1);
        } else {
            ui::MsgBox(QStringLiteral("Nessun reparto selezionato"), Information, kServiceTitle);
        }
        break;
    case 1:
        SendPluResult = 2;
        done(0);
        break;
    case 2:
    case 3:
        for (int i = 0; i < List1->topLevelItemCount(); ++i)
            List1->topLevelItem(i)->setCheckState(0, index == 2 ? Qt::Checked : Qt::Unchecked);
        break;
    default:
        break;
    }
}

void SENDPLU::List1_ColumnClick(int column)
{
    if (column == kChanged && service::ServiceMode) {
        // Only ticked lines with a count above zero are reset: of "0001" ticked with 3, "0002"
        // ticked but blank and "0003" unticked with 5, just code 1 goes into the list.
        std::vector<int32_t> codes;
        for (int i = 0; i < List1->topLevelItemCount(); ++i) {
            const auto* item = List1->topLevelItem(i);
            if (item->checkState(0) == Qt::Checked && item->text(kChanged).toInt() > 0)
                codes.push_back(LineDepartment(item->text(0)));
        }
        if (codes.empty()) {
            ui::MsgBox(QStringLiteral("Nessun reparto selezionato con record da variare"), Information, kServiceTitle);
        } else if (ui::MsgBox(QStringLiteral("Reset flag PLU variati per i reparti") + QLatin1Char('\r')
                                  + FlagResetList(codes),
                              OKCancel, QStringLiteral("Attenzione"))
                   == OK) {
            ResetChangedFlags(codes);
            // The counts are blanked by hand rather than read again, which keeps the user's ticks.
            // Ticked lines that were not in the list are blank already, and the deletion counts
            // stay because the reset leaves those rows alone.
            for (int i = 0; i < List1->topLevelItemCount(); ++i)
                if (auto* item = List1->topLevelItem(i); item->checkState(0) == Qt::Checked)
                    item->setText(kChanged, QString());
        }
    }
    List1->setFocus();
}

void InstallSendPluWindow()
{
    transfer::InstallSendPluWindow([](QWidget* owner) {
        // Without an owner the active window becomes the parent, and the dialog is centred on it.
        // The window lives on the stack, so its result is copied out on return before it is
        // destroyed.
        SENDPLU window(owner ? owner : QApplication::activeWindow());
        if (!window.listRead())  // the departments could not be read: the send goes no further
            return int16_t(2);
        ui::ShowModal(&window);
        return window.SendPluResult;
    });
}

}  // namespace talvero::sendreceive
