#include "settings/forms/Utenti.h"

#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/ListInc.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/Twips.h"
#include "common/lookups/DescriptionLookups.h"
#include "common/lookups/ReferenceLookups.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <optional>

namespace talvero::settings {

using accounts::DeleteOutcome;
using common::Twips;

namespace {

const QString kService = QStringLiteral("Messaggio di servizio");
const QString kError = QStringLiteral("Errore");

void information(const QString& text) { ui::MsgBox(text, ui::mb::Information, kService); }
void failure(const QString& text) { ui::MsgBox(text, ui::mb::Critical, kError); }
bool confirmed(const QString& question)
{
    return ui::MsgBox(question, ui::mb::Question | ui::mb::OKCancel, kService) == ui::mb::OK;
}

// The texts a deletion answers with: done, nothing matched, failed.
struct DeleteTexts {
    QString deleted;
    QString nothing;
    QString failed;
};

void tellDeletion(DeleteOutcome outcome, const DeleteTexts& texts)
{
    switch (outcome) {
    case DeleteOutcome::Deleted: information(texts.deleted); break;
    case DeleteOutcome::NothingDeleted: ui::MsgBox(texts.nothing, ui::mb::Exclamation, kService); break;
    case DeleteOutcome::Failed: failure(texts.failed); break;
    }
}

// The whole text as a number (a text that is none, an empty one included, gives nothing).
std::optional<int32_t> wholeNumber(const QString& text)
{
    try {
        return basic::CLng(basic::Variant(text));
    } catch (const basic::BasicError&) {
        return std::nullopt;
    }
}

void place(QWidget& control, const QRect& twips)
{
    common::PlaceTwips(control, twips.x(), twips.y(), twips.width(), twips.height());
}

// The number formed by the leading digits (0 for none).
int32_t leadingNumber(const QString& text)
{
    try {
        return basic::CLng(basic::Variant(basic::Val(basic::Variant(text))));
    } catch (const basic::BasicError&) {
        return 0;
    }
}

}  // namespace

Utenti::Utenti(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Utenti"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Utenti"));
    setFixedSize(Twips(6000), Twips(6960));
    buildControls();

    Form_Load();
    common::CenterOnOwnerOrScreen(*this, parent);
}

void Utenti::buildControls()
{
    const char* captions[3] = {"User ID", "Password", "Reparto"};
    const QRect labels[3] = {{120, 165, 780, 255}, {3000, 165, 840, 255}, {120, 3825, 780, 255}};
    const QRect fields[3] = {{900, 120, 1980, 315}, {3840, 120, 2040, 315}, {900, 3780, 720, 315}};
    for (int i = 0; i < 3; ++i) {
        Label1[i] = common::NamedLabel(this, common::ArrayName("Label1", i), QString::fromUtf8(captions[i]));
        place(*Label1[i], labels[i]);
        Msk1[i] = common::NamedMaskField(this, common::ArrayName("Msk1", i));
        place(*Msk1[i], fields[i]);
        connect(Msk1[i], &common::MaskEdBox::Change, this, [this, i] { Msk1_Change(i); });
    }
    Msk1[0]->setMaxLength(20);
    Msk1[1]->setMaxLength(20);
    Msk1[1]->setEchoMode(QLineEdit::Password);
    Msk1[1]->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"
    Msk1[2]->setMask(QStringLiteral("####"));

    ListView1 = new common::ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    common::PlaceTwips(*ListView1, 120, 540, 5760, 1920);
    connect(ListView1, &common::ListView::ItemClick, this, [this] { ListView1_Click(); });

    Check1 = new QCheckBox(QStringLiteral("Utente abilitato alla modifica peso da tastiera"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    common::PlaceTwips(*Check1, 120, 2580, 5760, 315);

    common::MakeButtonRow(this, Command2, "Command2", {"&Inserisci", "&Cancella", "&Esci"},
                          [this](int i) { Command2_Click(i); });
    for (int i = 0; i < 3; ++i)
        place(*Command2[i], {120 + i * 1950, 3060, 1860, 450});

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    common::PlaceTwips(*Label2, 1740, 3780, 4140, 315);

    ListView2 = new common::ListView(this);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    common::PlaceTwips(*ListView2, 120, 4200, 5760, 1920);
    connect(ListView2, &common::ListView::ItemClick, this, [this] { ListView2_Click(); });

    common::MakeButtonRow(this, Command3, "Command3", {"&Inserisci", "&Cancella"},
                          [this](int i) { Command3_Click(i); });
    for (int i = 0; i < 2; ++i)
        place(*Command3[i], {120 + i * 1950, 6300, 1860, 450});
}

void Utenti::Form_Load() { ClearMask(); }

void Utenti::ClearMask()
{
    for (common::MaskEdBox* field : Msk1)
        field->setText(QString());
    for (common::ListView* list : {ListView1, ListView2}) {
        list->clearItems();
        list->clearColumns();
        list->setView(common::ListView::lvwReport);
    }
    ListView1->addColumn(QStringLiteral("User ID"));
    ListView2->addColumn(QStringLiteral("Reparto"));
    ListView2->addColumn(QStringLiteral("Descrizione"));
    ShowUtenti();
    common::AutoSizeListView(*ListView1, common::LVSCW_AUTOSIZE_USEHEADER);
    common::AutoSizeListView(*ListView2, common::LVSCW_AUTOSIZE_USEHEADER);
}

bool Utenti::ShowUtenti()
{
    return accounts::ListUtenti([this](const QString& userId) { ListView1->addItem(userId); });
}

bool Utenti::ShowRepartiUtente(const QString& userId)
{
    ListView2->clearItems();
    return accounts::ListRepartiUtente(userId, [this](const QString& department) {
        ListView2->addItem(department)->setText(1, lookups::GetDesRep(department, 0));
    });
}

bool Utenti::SaveUtenti(const QString& userId, const QString& password)
{
    return accounts::SaveUtenti(userId, password, Check1->isChecked() ? 1 : 0);
}

void Utenti::Command2_Click(int index)
{
    switch (index) {
    case 0:
        if (SaveUtenti(Msk1[0]->Text(), Msk1[1]->Text()))
            information(QStringLiteral("Utente inserito"));
        else
            failure(QStringLiteral("E' accaduto un'errore durante l'inserimento dell'utente"));
        ClearMask();
        break;
    case 1: deleteUser(); break;
    case 2: close(); break;
    default: break;
    }
}

void Utenti::deleteUser()
{
    if (!confirmed(QStringLiteral("Siete sicuri di voler cancellare l'utente selezionato")))
        return;
    tellDeletion(accounts::DeleteUtenti(Msk1[0]->Text()),
                 {QStringLiteral("Utente cancellato"), QStringLiteral("Nessun utente cancellato"),
                  QStringLiteral("E' accaduto un'errore durante la cancellazione dell'utente")});
    ClearMask();
}

void Utenti::Command3_Click(int index)
{
    if (index == 0)
        assignDepartment();
    else if (index == 1)
        removeDepartment();
    else
        return;
    ShowRepartiUtente(Msk1[0]->Text());
    Msk1[2]->setText(QString());
}

void Utenti::assignDepartment()
{
    const std::optional<int32_t> code = wholeNumber(Msk1[2]->Text());
    if (code && accounts::SaveRepartiUtente(Msk1[0]->Text(), *code))
        information(QStringLiteral("Reparto assegnato"));
    else
        failure(QStringLiteral("E' accaduto un'errore durante l'assegnazione del reparto"));
}

void Utenti::removeDepartment()
{
    if (!confirmed(QStringLiteral("Siete sicuri di voler cancellare il reparto selezionato")))
        return;
    tellDeletion(accounts::DeleteRepartiUtente(Msk1[0]->Text(), leadingNumber(Msk1[2]->Text())),
                 {QStringLiteral("Reparto cancellato"), QStringLiteral("Nessun reparto cancellato"),
                  QStringLiteral("E' accaduto un'errore durante la cancellazione del reparto")});
}

void Utenti::ListView1_Click()
{
    QTreeWidgetItem* item = ListView1->SelectedItem();
    if (!item)
        return;
    const QString userId = item->text(0);
    // Read before the fields change: a right that cannot be read leaves the form as it was, not
    // showing this user with another's box (or an unticked one) a save would store.
    const bool weight = lookups::GetPQCPeso(userId) != 0;
    Msk1[0]->setText(userId);
    Msk1[1]->setText(QString());
    Check1->setChecked(weight);
    ShowRepartiUtente(userId);
}

void Utenti::ListView2_Click()
{
    if (QTreeWidgetItem* item = ListView2->SelectedItem())
        Msk1[2]->setText(item->text(0));
}

void Utenti::Msk1_Change(int index)
{
    if (index != 2)
        return;
    Label2->clear();
    Label2->setText(lookups::GetDesRep(Msk1[2]->Text(), 0));
}

}  // namespace talvero::settings
