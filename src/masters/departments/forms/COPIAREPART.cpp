/*
 * Builds the copy dialog in code and runs the copy through CopyDepartment. The department list is
 * filled when the source field gains the focus and emptied when another field or a button gains
 * it. Typing, picking from the list and the code passed in at opening all go through the text of
 * Msk1[0], so sourceChanged is the one place that looks up the description.
 */
#include "masters/departments/forms/COPIAREPART.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/Twips.h"
#include "common/lookups/DescriptionLookups.h"
#include "db/Sql.h"
#include "masters/departments/DepartmentCopy.h"
#include "masters/frame/forms/TableWindowKit.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "state/CurrentUser.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace talvero::masters::departments {

using common::ArrayName;
using common::PlaceTwips;

namespace {
const QString kTitle = QStringLiteral("Messaggio di servizio");
}

COPIAREPART::COPIAREPART(const QString& department, QWidget* parent) : QDialog(parent, common::NoControlBoxFlags)
{
    masters::SetUpTableWindow(*this, "COPIAREPART", QStringLiteral("Copia reparti"), 7440, 2820);
    const char* captions[3] = {"Reparto di origine", "Nuovo reparto", "Descrizione"};
    const char* masks[3] = {"####", "####", "&&&&&&&&&&&&&&&&&&&&"};
    const int widths[3] = {600, 600, 3120};
    for (int i = 0; i < 3; ++i) {
        QLabel* caption = masters::PlacedLabel(this, ArrayName("Label1", i), QString::fromUtf8(captions[i]), 120, 0);
        Msk1[i] = common::NamedMaskField(this, ArrayName("Msk1", i));
        Msk1[i]->setMask(QString::fromLatin1(masks[i]));
        // The rows are 420 apart, so the three fields stand at 180, 600 and 1020.
        PlaceTwips(*Msk1[i], 1680, 180 + i * 420, widths[i], 285);
        // The caption was created at a dummy top of 0; here it takes the field's top and height
        // and keeps its own width, so the text centres on the field.
        caption->setGeometry(common::Twips(120), Msk1[i]->y(), caption->width(), Msk1[i]->height());
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // ListView1 is still null when this is connected; the handler reads it through the member
        // when the focus arrives, so no field may receive the focus before the list is created
        // below.
        connect(Msk1[i], &common::MaskEdBox::GotFocus, this, [this, i] {
            emptyList();
            if (i == 0)
                common::CaricaListaReparti(*ListView1, QString());
        });
    }
    Label2 = masters::BorderedLabel(this, QStringLiteral("Label2"), 2400, 180, 2400, 285);
    connect(Msk1[0], &common::MaskEdBox::Change, this, [this] { sourceChanged(); });

    ListView1 = new common::ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    PlaceTwips(*ListView1, 4920, 120, 2400, 2580);
    // A pick only writes the code into the source field. The list itself has no focus handler that
    // empties it, so its rows are still there when a click moves the focus to it.
    connect(ListView1, &common::ListView::ItemClick, this, [this](QTreeWidgetItem* item) {
        if (item)
            Msk1[0]->setText(item->text(0));
    });

    common::MakeButtonRow(this, Command2, "Command2", {"&Copia", "&Esci"}, [this](int i) { Command2_Click(i); });
    masters::PlaceButton(*Command2[0], 1680, 1620);
    masters::PlaceButton(*Command2[1], 3120, 1620);
    for (QPushButton* button : Command2)
        button->installEventFilter(this);

    Label2->clear();
    // Set last, once Label2 exists and Change is connected, so that the description can follow
    // from the code just as it does for a typed one.
    Msk1[0]->setText(department);
    common::CenterOnScreen(*this);
}

void COPIAREPART::emptyList()
{
    ListView1->clearItems();
    ListView1->clearColumns();
}

bool COPIAREPART::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the two buttons only, and the event is passed on, so they still
    // react to the focus as usual.
    if (event->type() == QEvent::FocusIn)
        emptyList();  // a button took the focus
    return QDialog::eventFilter(watched, event);
}

void COPIAREPART::sourceChanged()
{
    // Cleared before any check, so that every early return and every failed lookup leaves an empty
    // label, not the description of the previous code.
    Label2->clear();
    const QString code = Msk1[0]->Text().trimmed();
    // A department outside the user's is not described.
    if (code.isEmpty() || !settings::userDepartments().allows(code))
        return;
    try {
        const std::optional<basic::Variant> description =
            db::SelectField(db::Sql("SELECT * FROM REPARTI WHERE CODREP = %1").number(code), QStringLiteral("DESREP"));
        // No row and a null DESREP both end with the empty label.
        if (description && !description->isNull())
            Label2->setText(description->toString());
    } catch (const basic::BasicError&) {  // a code that reads as none shows no description
    }
}

void COPIAREPART::Command2_Click(int index)
{
    if (index == 1) {
        done(0);
        return;
    }
    if (ui::MsgBox(QStringLiteral("Confermate l'operazione"), ui::mb::OKCancel | ui::mb::Question, kTitle)
        != ui::mb::OK)
        return;
    // The result only chooses the message: the dialog stays open with its fields untouched after
    // success and failure alike, until "&Esci" closes it.
    if (talvero::departments::CopyDepartment(Msk1[0]->Text(), Msk1[1]->Text(), Msk1[2]->Text()))
        ui::MsgBox(QStringLiteral("Reparto copiato"), ui::mb::OKOnly | ui::mb::Information, kTitle);
    else
        ui::MsgBox(QStringLiteral("Errore durante la copia del reparto"), ui::mb::OKOnly | ui::mb::Critical,
                   QStringLiteral("Errore"));
}

QDialog* NewCOPIAREPART(const QString& department, QWidget* parent) { return new COPIAREPART(department, parent); }

}  // namespace talvero::masters::departments
