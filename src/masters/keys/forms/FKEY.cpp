/*
 * Edits the normal and shift article of fixed keys, with one list of the stored keys and one
 * lookup list that follows the focus. gotFocus() remembers the current field and fills the lookup
 * list to suit it, and a click there writes the code back into that field. changed() refreshes
 * descriptions and, for the key number, loads the key's definition. Saving and deleting both go
 * through SaveFixedKey and end in afterWrite(), which reports the result and shows the list again.
 */
#include "masters/keys/forms/FKEY.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/ScreenUnits.h"
#include "common/lookups/DescriptionLookups.h"
#include "common/lookups/LookupQuery.h"
#include "db/Sql.h"
#include "masters/keys/FixedKeyStore.h"
#include "masters/keys/KeyReports.h"
#include "masters/keys/KeySends.h"
#include "masters/keys/forms/KeyCopyWindow.h"
#include "masters/keys/forms/KeyFormKit.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero::keys {

using common::ArrayName;

FKEY::FKEY(QWidget* parent) : QDialog(parent)
{
    SetUpKeyDialog(*this, QStringLiteral("FKEY"), QStringLiteral("Tasti fissi"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    auto* left = new QVBoxLayout;
    top->addLayout(left, 3);
    auto* head = new QGridLayout;
    left->addLayout(head);
    // A label number below 0 gives a row without a description. Every slot of Msk1 and Label2 has
    // to be filled by these calls, as ClearMask uses them all unchecked.
    const auto row = [&](QGridLayout& grid, int r, const char* caption, int field, int digits, int label) {
        const CodeRow c = AddCodeRow(grid, r, QString::fromUtf8(caption), ArrayName("Msk1", field), digits,
                                     label < 0 ? QString() : ArrayName("Label2", label));
        Msk1[field] = c.field;
        if (label >= 0)
            Label2[label] = c.description;
    };
    row(*head, 0, "Reparto", 0, 4, 0);
    row(*head, 1, "Bilancia", 1, 2, 1);
    row(*head, 2, "Tasto", 2, 3, -1);
    auto* frame = new QGroupBox(QStringLiteral("Definizione Tasto"), this);
    auto* layers = new QGridLayout(frame);
    row(*layers, 0, "Reparto", 3, 4, 2);
    row(*layers, 1, "PLU", 4, 6, 3);
    auto* shift = new QLabel(QStringLiteral("TASTO SHIFT (W6)"), frame);
    shift->setObjectName(QStringLiteral("Label1_5"));
    QFont big = shift->font();
    big.setPointSizeF(11.25);
    big.setBold(true);
    shift->setFont(big);
    shift->setAlignment(Qt::AlignCenter);
    shift->setFrameShape(QFrame::Box);
    layers->addWidget(shift, 2, 0, 1, 3);
    row(*layers, 3, "Reparto", 5, 4, 4);
    row(*layers, 4, "PLU", 6, 6, 5);
    left->addWidget(frame);
    // The helper gets Command1 to work on and returns the two lists, so both pointers must be
    // stored before the signals below are connected.
    const KeyWindowLists parts =
        AddKeyListsAndButtons(*this, *top, *outer, Command1, [this](int i) { Command1_Click(i); });
    ListView1 = parts.keys;
    ListView2 = parts.lookup;
    // 620 pixels high where the screen holds that and its title bar; less on an 800 x 600 screen.
    resize(QSize(760, 620).boundedTo(common::WindowRoom()));

    for (int i = 0; i < 7; ++i) {
        connect(Msk1[i], &common::MaskEdBox::GotFocus, this, [this, i] { gotFocus(i); });
        connect(Msk1[i], &common::MaskEdBox::Change, this, [this, i] { changed(i); });
    }
    // The first column holds the key number, so a click puts that number into field 2, whose
    // change loads the definition.
    connect(ListView1, &common::ListView::ItemClick, this, [this](QTreeWidgetItem* item) {
        if (item)
            Msk1[2]->setText(item->text(0));
    });
    // The code goes to the field that last got the focus, which current_ still names while the
    // list is being clicked.
    connect(ListView2, &common::ListView::ItemClick, this, [this](QTreeWidgetItem* item) {
        if (item)
            Msk1[current_]->setText(item->text(0));
    });
    connect(ListView2, &common::ListView::ColumnClick, this, [this](int column) {
        // Captions ask for a filter only while the list shows articles. articleList_ is set just
        // for fields 4 and 6, so when current_ is not 4 the department is in field 5.
        if (articleList_ && AskArticleFilter(this, ListView2->columnCaption(column), articleFilter_)) {
            const int dep = current_ == 4 ? 3 : 5;
            common::CaricaListaPlu(*ListView2, basic::CInt(value(dep)), articleFilter_, nullptr);
        }
        ListView2->setFocus();
    });
    ClearMask();
    common::CenterOnOwnerOrScreen(*this, parent);
}

qint64 FKEY::value(int index) const { return static_cast<qint64>(basic::Val(Msk1[index]->Text())); }

void FKEY::ClearMask()
{
    for (common::MaskEdBox* field : Msk1)
        field->setText(QString());
    for (QLabel* label : Label2)
        label->clear();
}

void FKEY::gotFocus(int index)
{
    current_ = index;
    // Cleared before the branches below, because some of them show no articles; a caption click
    // must then not offer the article filter.
    articleList_ = false;
    ListView2->clearItems();
    ListView2->clearColumns();
    // The filter survives a move between the two article fields, 4 and 6, and is dropped as soon
    // as another field gets the focus.
    if (index != 4 && index != 6)
        articleFilter_.clear();
    switch (index) {
    case 0:
    case 3:
    case 5: common::CaricaListaReparti(*ListView2, QString()); break;
    case 1:
        // Scales are listed for a department, so without a department description the focus goes
        // back to field 0.
        if (Label2[0]->text().trimmed().isEmpty())
            Msk1[0]->setFocus();
        else if (value(0) > 0)
            common::CaricaListaBilRep(*ListView2, Msk1[0]->Text());
        break;
    case 2:
        // The key field fills the list of stored keys instead of the lookup list, which stays
        // empty here. It needs a department and a scale above 0.
        if (value(0) > 0 && value(1) > 0)
            ShowData();
        break;
    default: {
        // Only the article fields get here: field 4 depends on department 3 with label 2, field 6
        // on department 5 with label 4. Without that description the focus returns to the
        // department.
        const int dep = index == 4 ? 3 : 5;
        if (Label2[index == 4 ? 2 : 4]->text().trimmed().isEmpty()) {
            Msk1[dep]->setFocus();
        } else if (value(dep) > 0) {
            articleList_ = true;
            common::CaricaListaPlu(*ListView2, basic::CInt(value(dep)), articleFilter_, nullptr);
        }
    }
    }
}

void FKEY::changed(int index)
{
    // Gives an empty description while the department is 0 or less, without asking the lookup.
    const auto plu = [this](int dep, int article) {
        return value(dep) > 0 ? lookups::GetDesPlu(int32_t(value(dep)), int32_t(value(article))) : QString();
    };
    switch (index) {
    case 0: Label2[0]->setText(lookups::GetDesRep(Msk1[0]->Text(), 0)); break;
    case 1: Label2[1]->setText(lookups::GetDesBil(basic::CInt(value(1)))); break;
    case 2: {
        // Emptied before the load, so a key that is not stored shows a blank definition and not
        // that of the key before it.
        for (int i = 3; i <= 6; ++i)
            Msk1[i]->setText(QString());
        lookups::PassOverAllButBusy([&] {
            if (const auto key = LoadFixedKey(Msk1[0]->Text(), Msk1[1]->Text(), Msk1[2]->Text())) {
                // Each department goes in before its article, because changed(4) and changed(6)
                // read the department field as it stands at that moment.
                Msk1[3]->setText(key->normalDepartment);
                Msk1[4]->setText(key->normalPlu);
                Msk1[5]->setText(key->shiftDepartment);
                Msk1[6]->setText(key->shiftPlu);
            }
        });
        break;
    }
    case 3: Label2[2]->setText(lookups::GetDesRep(Msk1[3]->Text(), 0)); break;
    case 5: Label2[4]->setText(lookups::GetDesRep(Msk1[5]->Text(), 0)); break;
    case 4: Label2[3]->setText(plu(3, 4)); break;
    case 6: Label2[5]->setText(plu(5, 6)); break;
    }
}

// Builds the list anew from FISSI2 in key order. Column 0 must remain the key number, since a
// click copies it into field 2. The first department and article pair comes from CODREP1 and
// CODPLU1, the second from CODREP2 and CODPLU2.
void FKEY::ShowData()
{
    ui::HourglassScope hourglass;
    ListView1->clearItems();
    ListView1->clearColumns();
    for (const char* caption : {"TASTO", "REPARTO", "PLU", "REPARTO", "PLU"})
        ListView1->addColumn(QString::fromLatin1(caption));
    lookups::PassOverAllButBusy([&] {
        for (db::Recordset rs =
                 db::Select(db::Sql("SELECT * FROM FISSI2 WHERE CODREPARTO = %1 AND CODBILANCIA = %2 ORDER BY COD ASC")
                                .number(Msk1[0]->Text())
                                .number(Msk1[1]->Text()));
             !rs.eof(); rs.moveNext()) {
            // Reads a column of the current row as a number; the lookups below show descriptions
            // in the list instead of these codes.
            const auto n = [&](const char* c) { return basic::CLng(rs.field(QLatin1String(c))); };
            QTreeWidgetItem* item = ListView1->addItem(basic::CStr(rs.field(QStringLiteral("COD"))));
            item->setText(1, lookups::GetDesRep(QString::number(n("CODREP1")), 0));
            item->setText(2, lookups::GetDesPlu(n("CODREP1"), n("CODPLU1")));
            item->setText(3, lookups::GetDesRep(QString::number(n("CODREP2")), 0));
            item->setText(4, lookups::GetDesPlu(n("CODREP2"), n("CODPLU2")));
        }
    });
    ListView1->fitColumns();
}

// The list is read again after a failure too, so it shows what is stored. Fields 0 to 2 keep their
// texts, which lets the user go on with the same department and scale.
void FKEY::afterWrite(bool ok, const QString& failure, bool informSuccess)
{
    if (!ok)
        ui::MsgBox(failure, ui::mb::Critical, QStringLiteral("Errore"));
    else if (informSuccess)
        ui::MsgBox(QStringLiteral("Informazioni inserite"), ui::mb::Information,
                   QStringLiteral("Messaggio di servizio"));
    if (value(0) > 0 && value(1) > 0)
        ShowData();
    for (int i = 3; i <= 6; ++i)
        Msk1[i]->setText(QString());
}

void FKEY::Command1_Click(int index)
{
    // The texts are passed in field order, 0 to 6: department, scale, key, then department and
    // article of each layer. The members of FixedKeyRow must keep that order.
    const FixedKeyRow row{Msk1[0]->Text(), Msk1[1]->Text(), Msk1[2]->Text(), Msk1[3]->Text(),
                          Msk1[4]->Text(), Msk1[5]->Text(), Msk1[6]->Text()};
    switch (index) {
    case 0:
        // The last argument asks for a message on success; an insertion confirms itself, while a
        // deletion reports only a failure.
        afterWrite(SaveFixedKey(row, false),
                   QStringLiteral("E'accaduto un'errore durante il salvataggio delle informazioni"), true);
        break;
    case 1:
        afterWrite(SaveFixedKey(row, true), QStringLiteral("E' accaduto un'errore durante la cancellazione dei dati"),
                   false);
        break;
    case 2: PrintKeyReport(FixKeyReport()); break;
    case 3: ClearMask(); break;
    case 4: close(); break;
    case 5: SendFixedKeys({}); break;
    case 6: {
        // The window lives on the stack and is gone when this case ends, so it must be shown
        // modally. It receives the department typed here.
        KeyCopyWindow copy(KeyLayout::Fixed, Msk1[0]->Text(), this);
        ui::ShowModal(&copy);
        break;
    }
    }
}

}  // namespace talvero::keys
