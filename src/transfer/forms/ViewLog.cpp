/*
 * Builds a modal dialog that shows the transfer log lines in a list and, in the same place, a tree
 * of networks and their devices. The constructor reads the log once and fills the tree only when a
 * network status is present; cmdRapporto_Click() swaps the two views. InstallViewLogOpener()
 * registers the dialog by name and builds a new one at each opening, so the log is read again each
 * time.
 */
#include "transfer/forms/ViewLog.h"

#include "common/ErrorBox.h"
#include "common/forms/CenterForm.h"
#include "common/forms/DialogLook.h"
#include "common/forms/Twips.h"
#include "common/WindowOpeners.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "transfer/TransferLogView.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace talvero::transfer {

namespace {
// ImageListTree_ViewLOG: 1 not active, 2 active.
QIcon treeImage(int image)
{
    // Any image number other than 2 gets the warning icon.
    return QApplication::style()->standardIcon(image == 2 ? QStyle::SP_DialogApplyButton : QStyle::SP_MessageBoxWarning);
}
}  // namespace

ViewLog::ViewLog(QWidget* owner) : QDialog(owner)
{
    using common::Twips;
    setObjectName(QStringLiteral("ViewLog"));
    setWindowTitle(QStringLiteral("ViewLog"));
    common::ApplyDialogLook(*this);
    setFixedSize(Twips(9600), Twips(6600));
    auto* layout = new QGridLayout(this);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    tree_ViewLOG = new QTreeWidget(this);
    tree_ViewLOG->setObjectName(QStringLiteral("tree_ViewLOG"));
    tree_ViewLOG->setHeaderHidden(true);
    // The tree lies over the list and covers it when visible.
    layout->addWidget(List1, 0, 0);
    // Both widgets share grid cell 0,0, so hiding one leaves the whole area to the other.
    layout->addWidget(tree_ViewLOG, 0, 0);
    auto* row = new QHBoxLayout;
    cmdRapporto = new QPushButton(QStringLiteral("&Visualizza Log"), this);
    cmdRapporto->setObjectName(QStringLiteral("cmdRapporto"));
    Command1 = new QPushButton(QStringLiteral("&Esci"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    for (auto* button : {cmdRapporto, Command1})
        button->setFixedSize(Twips(1320), Twips(450));
    row->addWidget(cmdRapporto);
    row->addStretch(1);
    row->addWidget(Command1);
    layout->addLayout(row, 1, 0);
    connect(cmdRapporto, &QPushButton::clicked, this, [this] { cmdRapporto_Click(); });
    // done() closes the dialog directly; reject() is overridden to do nothing, so it could not
    // serve here.
    connect(Command1, &QPushButton::clicked, this, [this] { done(0); });

    List1->addItems(TransferLogLines());
    if (NetworkStatusPresent()) {
        CostruisciTree();
        cmdRapporto->setVisible(true);
    }
    tree_ViewLOG->setVisible(false);
    cmdRapporto->setVisible(false);
    common::CenterOnScreen(*this);
}

void ViewLog::CostruisciTree()
{
    // Clearing first deletes the old items, so a second call does not double the networks.
    tree_ViewLOG->clear();
    tree_ViewLOG->setRootIsDecorated(true);
    try {
        // The qualifier is needed: inside the class the plain name would find this method, which
        // returns nothing.
        for (const auto& network : transfer::CostruisciTree()) {
            // Passing the parent adds the item and hands over its ownership, so nothing here is
            // deleted by hand.
            auto* node = new QTreeWidgetItem(tree_ViewLOG, {network.text});
            node->setData(0, Qt::UserRole, network.key);
            node->setIcon(0, treeImage(network.image));
            for (const auto& device : network.children) {
                auto* child = new QTreeWidgetItem(node, {device.text});
                child->setData(0, Qt::UserRole, device.key);
                child->setIcon(0, treeImage(device.image));
            }
            // Expanding takes effect only on an item that already belongs to a tree.
            node->setExpanded(network.expanded);
        }
    } catch (const basic::BasicError& e) {
        // A BasicError is shown in a box and goes no further, so the constructor carries on and
        // the log list stays usable.
        common::Show(common::ErrorBoxForm::Dashed().withButtons(ui::mb::OKOnly | ui::mb::Information), {}, e);
    }
}

void ViewLog::cmdRapporto_Click()
{
    // isVisible() is also false while the dialog itself is not shown, so the toggle relies on an
    // open window. With the list showing, a click gives showTree true: the tree appears, the list
    // goes and the caption offers the log.
    const bool showTree = !tree_ViewLOG->isVisible();
    tree_ViewLOG->setVisible(showTree);
    List1->setVisible(!showTree);
    cmdRapporto->setText(showTree ? QStringLiteral("&Visualizza Log") : QStringLiteral("&Visualizza Tree"));
}

void InstallViewLogOpener()
{
    common::InstallWindowOpener(QStringLiteral("ViewLog"), [](QWidget* owner) {
        ViewLog log(owner);
        ui::ShowModal(&log);
    });
}

}  // namespace talvero::transfer
