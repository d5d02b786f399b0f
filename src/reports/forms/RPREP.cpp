/*
 * Builds a fixed-size dialog with two code fields, a description beside each and a list that
 * serves both. A field that gains the focus records its index and has the list reloaded; a click
 * on an item then writes the item's first column into that field. Each field's change handler
 * looks up the description again.
 */
#include "reports/forms/RPREP.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/lookups/DescriptionLookups.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero::reports {

RPREP::RPREP(QWidget* owner)
    : QDialog(owner, common::NoControlBoxFlags)
{
    setObjectName(QStringLiteral("RPREP"));
    setWindowTitle(QStringLiteral("Rapporto per reparti"));
    common::ApplyDialogLook(*this);
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    const char* captions[] = {"Da reparto", "A reparto"};
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(common::NamedLabel(this, common::ArrayName("Label1", i), QString::fromLatin1(captions[i])), i, 0);
        Msk1[i] = common::DigitField(this, common::ArrayName("Msk1", i), 4);
        grid->addWidget(Msk1[i], i, 1);
        Label2[i] = common::BorderedBox(this, common::ArrayName("Label2", i), 200);
        grid->addWidget(Label2[i], i, 2);
        // The index is captured by value, because the loop variable is gone when the signal
        // arrives.
        connect(Msk1[i], &common::MaskEdBox::GotFocus, this, [this, i] { fieldFocused(i); });
        connect(Msk1[i], &common::MaskEdBox::Change, this, [this, i] {
            // Emptied first, so that the previous code's description does not remain if the lookup
            // throws.
            Label2[i]->clear();
            Label2[i]->setText(lookups::GetDesRep(Msk1[i]->Text(), 0));
        });
    }
    ListView2 = new common::ListView(this);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    ListView2->setMinimumSize(320, 200);
    outer->addWidget(ListView2);
    connect(ListView2, &common::ListView::ItemClick, this, [this](QTreeWidgetItem* item) {
        // FocusField starts at 0, so a click before either field had the focus goes to the first
        // one.
        if (item)
            Msk1[FocusField]->setText(item->text(0));
    });
    auto* row = new QHBoxLayout;
    row->addStretch();
    outer->addLayout(row);
    common::MakeButtonRow(this, Command1, "Command1", {"&Accetta", "&Esci"},
                          [this](int i) {
                              if (i == 1)
                                  reject();
                          },
                          row);
    for (QLabel* label : Label2)
        label->clear();
    adjustSize();
    // Fixed once all the widgets are in the layout, and before centring, which needs the final
    // size.
    setFixedSize(sizeHint());
    common::CenterOnOwnerOrScreen(*this, owner);
}

void RPREP::fieldFocused(int index)
{
    FocusField = index;
    ListView2->clearItems();
    // The columns go along with the items, so that each refill starts from a bare list.
    ListView2->clearColumns();
    common::CaricaListaReparti(*ListView2, QString());
}

}  // namespace talvero::reports
