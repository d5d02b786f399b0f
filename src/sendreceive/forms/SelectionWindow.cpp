/*
 * Keeps a tick list in step with the grouping rules of transfer::SelectionList, which holds no
 * link to the widget. Each click or select-all copies the widget's ticks into such a list, lets it
 * work out the new state and writes that back with signals blocked. Accepting hides the window,
 * calls the subclass's SendTrans with Sending set, and shows the window again.
 */
#include "sendreceive/forms/SelectionWindow.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/DialogLook.h"
#include "common/forms/Twips.h"
#include "platform/ui/Ui.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace talvero::sendreceive {

using common::Twips;

SelectionWindow::SelectionWindow(const char* name, const QString& caption, const QStringList& lines, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    common::ApplyDialogLook(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 4);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    for (const QString& text : lines) {
        auto* item = new QListWidgetItem(text, List1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(List1, 1);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    common::MakeButtonRow(this, Command2, "Command2", {"&Accetta", "&Esci", "Seleziona", "Deseleziona"},
                          [this](int index) { Command2_Click(index); }, row);
    for (auto* button : Command2)
        button->setFixedSize(Twips(1320), Twips(600));
    // As wide as its four buttons need, never narrower than the old window.
    setFixedSize(std::max(Twips(5445), layout->totalSizeHint().width()), Twips(6585));
    // Connected only after the lines are filled in, because setting their first tick state emits
    // itemChanged too.
    connect(List1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { List1_Click(item); });
    if (parent)
        common::CenterOnOwner(*this, *parent);
}

transfer::SelectionList SelectionWindow::selection() const
{
    QStringList texts;
    for (int i = 0; i < List1->count(); ++i)
        texts << List1->item(i)->text();
    transfer::SelectionList list(texts);
    // The ticks run parallel to the texts: index i is row i of List1, here and in applyTicks.
    for (int i = 0; i < List1->count(); ++i)
        list.ticked[static_cast<size_t>(i)] = List1->item(i)->checkState() == Qt::Checked;
    return list;
}

// Signals stay on, so a changed tick passes through List1_Click just as a user's click does. The
// line must be an existing row.
void SelectionWindow::setTicked(int line, bool ticked)
{
    List1->setCurrentRow(line);
    List1->item(line)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void SelectionWindow::applyTicks(const transfer::SelectionList& list)
{
    // Without the blocker each changed tick would come back through List1_Click and be taken for a
    // click. Only the widget's signals stop; its model still has the view repainted.
    const QSignalBlocker quiet(List1);
    for (int i = 0; i < List1->count(); ++i)
        List1->item(i)->setCheckState(list.ticked[static_cast<size_t>(i)] ? Qt::Checked : Qt::Unchecked);
}

bool SelectionWindow::acceptClick(QListWidgetItem&) { return true; }

void SelectionWindow::List1_Click(QListWidgetItem* item)
{
    // The walk of SendTrans moves the cursor; nothing it does is a click.
    if (Sending || !item || !acceptClick(*item))
        return;
    // The item already carries its new tick, so the copy includes it; click() then gets the row
    // and that tick to carry it over to the group.
    auto list = selection();
    list.click(List1->row(item), item->checkState() == Qt::Checked);
    applyTicks(list);
}

void SelectionWindow::setCurrent(int line) { List1->setCurrentRow(line); }

void SelectionWindow::showAfterRun() { show(); }

void SelectionWindow::Command2_Click(int index)
{
    switch (index) {
    case 0: {
        ui::SetHourglass(true);
        hide();
        Sending = true;
        SendTrans();
        // Cleared before the window returns, so that the user's next clicks count again.
        Sending = false;
        showAfterRun();
        ui::SetHourglass(false);
        break;
    }
    case 1:
        // done(0) hides the window and emits finished, on which RECEIVEALL pops the form stack.
        // close() then meets a hidden dialog and does not go through reject(), so finished is not
        // emitted twice.
        done(0);
        close();
        break;
    case 2:
    case 3: {
        auto list = selection();
        list.tickAll(index == 2);
        applyTicks(list);
        break;
    }
    default:
        break;
    }
}

}  // namespace talvero::sendreceive
