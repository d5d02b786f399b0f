/*
 * Supplies the shared building blocks from which the key windows assemble their layout, plus the
 * prompt that narrows an article list by code or description. Widgets are created with the window
 * as parent, so Qt destroys them with it, and the returned structs hold plain pointers for the
 * caller to keep.
 */
#include "masters/keys/forms/KeyFormKit.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/Trova.h"
#include "common/lists/ListFilter.h"
#include "platform/ui/Ui.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero::keys {

// The lookup list is appended to `top`, so the caller adds its column of fields first to have the
// list on the right. The array reference accepts exactly seven buttons, one for each caption, and
// `click` receives the button's index, 0 to 6.
KeyWindowLists AddKeyListsAndButtons(QDialog& window, QHBoxLayout& top, QVBoxLayout& outer, QPushButton* (&buttons)[7],
                                     const std::function<void(int)>& click)
{
    KeyWindowLists parts;
    parts.lookup = ReportList(&window, QStringLiteral("ListView2"));
    top.addWidget(parts.lookup, 2);
    parts.keys = ReportList(&window, QStringLiteral("ListView1"));
    outer.addWidget(parts.keys, 1);
    auto* row = new QHBoxLayout;
    common::MakeButtonRow(&window, buttons, "Command1",
                          {"&Inserisci", "&Cancella", "&Stampa", "A&nnulla", "&Esci", "&Trasmetti", "&Copia tastiera"},
                          click, row);
    outer.addLayout(row);
    return parts;
}

CodeRow AddCodeRow(QGridLayout& grid, int row, const QString& caption, const QString& fieldName, int digits,
                   const QString& descriptionName)
{
    // A layout knows its parent widget once it is installed, directly or through outer layouts, in
    // a window. With a loose grid this is null and the row's widgets would be created without a
    // parent.
    QWidget* parent = grid.parentWidget();
    CodeRow r;
    r.caption = new QLabel(caption, parent);
    r.field = common::DigitField(parent, fieldName, digits);
    grid.addWidget(r.caption, row, 0);
    grid.addWidget(r.field, row, 1, Qt::AlignLeft);
    if (!descriptionName.isEmpty()) {
        r.description = common::NamedLabel(parent, descriptionName, QString());
        r.description->setFrameShape(QFrame::Panel);
        r.description->setFrameShadow(QFrame::Sunken);
        r.description->setMinimumWidth(220);
        grid.addWidget(r.description, row, 2);
    }
    return r;
}

common::ListView* ReportList(QWidget* parent, const QString& name)
{
    auto* list = new common::ListView(parent);
    list->setObjectName(name);
    list->setView(common::ListView::lvwReport);
    return list;
}

void SetUpKeyDialog(QDialog& dialog, const QString& name, const QString& caption)
{
    // Changing window flags hides a window that is already visible, so this belongs in the
    // constructor, before the dialog is shown.
    dialog.setWindowFlags(common::NoControlBoxFlags);
    dialog.setObjectName(name);
    common::ApplyDialogLook(dialog);
    dialog.setWindowTitle(caption);
}

bool AskArticleFilter(QWidget* owner, const QString& header, QString& filter)
{
    const QString answer = common::AskTrova(owner).trimmed();
    if (answer == common::TrovaAnnullato)
        return false;
    // An empty answer still returns true, so the caller reloads its list without a filter. A
    // header other than the two below leaves the filter as it is and returns true as well.
    if (answer.isEmpty()) {
        filter.clear();
    } else if (header == QLatin1String("CODICE")) {
        // Conditions add up over successive searches, but one containing "1 = 2" can match no row,
        // so it replaces the whole filter instead of being appended.
        const QString condition = common::lists::FiltroCodice(QStringLiteral("CODPLU"), answer);
        filter = condition.contains(QStringLiteral("1 = 2")) ? condition : filter + condition;
    } else if (header == QLatin1String("DESCRIZIONE")) {
        filter += common::lists::FiltroTesto(QStringLiteral("DESPLU"), answer);
    }
    return true;
}

}  // namespace talvero::keys
