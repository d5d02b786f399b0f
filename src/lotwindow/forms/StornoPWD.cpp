/*
 * Shows the window that takes back part of a lot's sold weight, and leaves sums and checks to the
 * SoldWeightStorno member work_. Typing and focus changes pass through handle(), which runs one
 * step of work_ and then copies its fields() back to the screen, so the window keeps no figures of
 * its own apart from what it displays. ShowStorno gathers the lot from the KV40 window, calls
 * Form_Load and shows the dialog if that succeeds. Conferma calls SalvaStorno, and the window
 * stays open when the save is refused.
 */
#include "lotwindow/forms/StornoPWD.h"

#include "db/ErrorMap.h"
#include "common/HandlerErrors.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/Twips.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "lotwindow/forms/KV40.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvero::lotwindow {

namespace {
using common::PlaceTwips;

QFont arial(double points, bool bold = false) { return common::DesignFont(QStringLiteral("Arial"), points, bold); }

void place(QWidget& control, const QRect& twips) { PlaceTwips(control, twips.x(), twips.y(), twips.width(), twips.height()); }

// Shows the text without moving the cursor of a field the user is typing in.
void showText(QLineEdit& field, const QString& text)
{
    if (field.text() != text)
        field.setText(text);
}

// A locked field is read-only and takes focus by click alone: Tab passes over it, but its text can
// still be selected and copied.
QLineEdit* field(QWidget* parent, const char* name, const QRect& twips, bool locked)
{
    QLineEdit* f = common::NamedField(parent, QString::fromLatin1(name));
    place(*f, twips);
    f->setFont(arial(8.25, false));
    f->setReadOnly(locked);
    if (locked)
        f->setFocusPolicy(Qt::ClickFocus);
    return f;
}
}  // namespace

StornoPWD::StornoPWD(StornoLot lot, QWidget* owner)
    : QDialog(owner, common::NoControlBoxFlags), work_(std::move(lot))
{
    setObjectName(QStringLiteral("StornoPWD"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Storno Etichette Venduto"));
    setFixedSize(common::Twips(7110), common::Twips(5745));
    // Frame, its caption, the field inside, the frame's place and the field's place in it.
    struct Framed {
        // The address of the class's own pointer, through which the loop below stores the field it
        // creates.
        QLineEdit** field;
        const char *frame, *caption, *name;
        QRect frameTwips, fieldTwips;
        // Rows that leave this out get a locked field; ValoreDaStornare and MotivoStorno are the
        // two that set it.
        bool editable = false;
    };
    const Framed framed[] = {
        {&RigaDiIngresso, "FrameIngresso", "Riga", "RigaDiIngresso", {120, 0, 1935, 735}, {840, 240, 975, 375}},
        {&TextCodeLotto, "FrameCodice", "", "TextCodeLotto", {2160, 0, 4575, 735}, {120, 240, 4335, 375}},
        {&IngressoTotale, "FrameTotaleIngresso", "Quantità Ingresso grammi", "IngressoTotale", {120, 840, 2175, 735},
         {480, 240, 1575, 375}},
        {&TotaleVenduto, "FrameTotaleVenduto", "Totale Venduto grammi", "TotaleVenduto", {120, 1680, 2175, 735},
         {480, 240, 1575, 375}},
        {&TotaleRimasto, "FrameDifferenza", "Totale rimasto in grammi", "TotaleRimasto", {120, 2520, 2175, 735},
         {480, 240, 1575, 375}},
        {&ValoreDaStornare, "FrameImpostaStorno", "Valore da stornare", "ValoreDaStornare", {120, 3240, 2175, 735},
         {480, 240, 1575, 375}, true},
        {&NuovoTotale, "FrameNuovoValore", "Nuovo Totale in grammi", "NuovoTotale", {2400, 3240, 2055, 735},
         {480, 240, 1455, 375}},
        {&MotivoStorno, "FrameDescrizione", "Motivo dello storno", "MotivoStorno", {120, 4080, 4575, 735},
         {120, 240, 4335, 375}, true},
    };
    // The field is a child of its frame, so fieldTwips counts from the frame's corner:
    // RigaDiIngresso at 840, 240 in a frame at 120, 0 lies at 960, 240 in the window.
    for (const Framed& f : framed) {
        auto* box = new QGroupBox(QString::fromUtf8(f.caption), this);
        box->setObjectName(QString::fromLatin1(f.frame));
        place(*box, f.frameTwips);
        *f.field = field(box, f.name, f.fieldTwips, !f.editable);
    }
    findChild<QGroupBox*>(QStringLiteral("FrameIngresso"))->setFont(arial(12, true));
    // Must come before the tab order, the event filters and the connections below, since
    // InputBanco and InputPLU are null until it has run.
    makeArticleFrame();
    common::MakeButtonRow(this, Command1, "Command1", {"&Conferma", "&Esci"}, [this](int i) { Command1_Click(i); });
    for (int i = 0; i < 2; ++i) {
        Command1[i]->setFont(arial(8.25, false));
        PlaceTwips(*Command1[i], i == 0 ? 240 : 1680, 4920, 1320, 600);
    }
    setTabOrder(InputBanco, InputPLU);
    setTabOrder(InputPLU, ValoreDaStornare);
    setTabOrder(ValoreDaStornare, MotivoStorno);
    // Tab goes from the reason to Esci first and reaches Conferma last.
    setTabOrder(MotivoStorno, Command1[1]);
    setTabOrder(Command1[1], Command1[0]);
    for (QLineEdit* f : {InputBanco, InputPLU, ValoreDaStornare, MotivoStorno})
        f->installEventFilter(this);
    // textEdited fires for the user's typing and not for setText, so showFields can write values
    // back without starting the rules again. Typing 250 as a value calls setValue with "2", "25"
    // and "250", with the window redrawn after each.
    connect(InputBanco, &QLineEdit::textEdited, this, [this](const QString& t) { handle([&] { work_.setDepartment(t); }); });
    connect(InputPLU, &QLineEdit::textEdited, this, [this](const QString& t) { handle([&] { work_.setArticle(t); }); });
    connect(ValoreDaStornare, &QLineEdit::textEdited, this, [this](const QString& t) { handle([&] { work_.setValue(t); }); });
    connect(MotivoStorno, &QLineEdit::textEdited, this, [this](const QString& t) { handle([&] { work_.setReason(t); }); });
    common::CenterOnScreen(*this);
}

void StornoPWD::makeArticleFrame()
{
    auto* box = new QGroupBox(QStringLiteral("REPARTO    PLU             Tot.Venduto"), this);
    box->setObjectName(QStringLiteral("FramePLU"));
    box->setFont(arial(12, true));
    place(*box, {2400, 960, 4575, 2175});
    InputBanco = field(box, "InputBanco", {120, 360, 975, 375}, false);
    InputPLU = field(box, "InputPLU", {1560, 360, 975, 375}, true);
    // Created as locked, the field would take focus by click alone; this puts it back in the Tab
    // chain. From then on showFields sets its read-only state from articleLocked.
    InputPLU->setFocusPolicy(Qt::StrongFocus);
    VendBancoPlu = field(box, "VendBancoPlu", {3240, 360, 975, 375}, true);
    DescrizionePLU = common::NamedLabel(box, QStringLiteral("DescrizionePLU"), QString());
    place(*DescrizionePLU, {120, 840, 4215, 735});
    LabelInfoPLU = common::NamedLabel(box, QStringLiteral("LabelInfoPLU"),
                                      QStringLiteral("ATTENZIONE: Se il PLU non è definito va impostato a zero."));
    LabelInfoPLU->setFont(common::DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    LabelInfoPLU->setWordWrap(true);
    place(*LabelInfoPLU, {120, 1680, 3855, 375});
    DescrizionePLU->setFont(arial(8.25, false));
}

// Row, lot code and loaded quantity are written once here, because showFields does not touch them.
// It has to run before the window is shown, as load() supplies the fields the other steps work on.
bool StornoPWD::Form_Load()
{
    const StornoLot& lot = work_.lot();
    RigaDiIngresso->setText(lot.row);
    TextCodeLotto->setText(lot.lotCode);
    IngressoTotale->setText(lot.loaded);
    try {
        work_.load();
    } catch (const basic::BasicError&) {
        return false;
    }
    showFields();
    // A disabled field cannot take the focus. When InputBanco does get it, the focus event runs
    // departmentFocused through eventFilter.
    if (InputBanco->isEnabled())
        InputBanco->setFocus();
    return true;
}

void StornoPWD::Command1_Click(int index)
{
    if (index == 1) {
        done(Rejected);
        return;
    }
    if (work_.SalvaStorno()) {
        done(Accepted);
        return;
    }
    // The reason, if work_ gives one, follows the general message on a new line. The window stays
    // open with its entries, so the user can correct them and confirm again.
    const QString why = work_.refusal().isEmpty() ? QString() : QStringLiteral("\r") + work_.refusal();
    ui::MsgBox(QStringLiteral("E' accaduto un'errore durante il salvataggio delle informazioni") + why, ui::mb::Critical,
               QStringLiteral("Errore"));
}

// Focus changes are watched, not consumed: the event still goes on to the field, which needs it
// for its cursor and selection. InputBanco is the one field with a step on leaving as well as on
// entering.
bool StornoPWD::eventFilter(QObject* watched, QEvent* event)
{
    const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
    if (in && watched == InputBanco)
        handle([this] { work_.departmentFocused(); });
    else if (out && watched == InputBanco)
        handle([this] { work_.departmentLeft(); });
    else if (in && watched == ValoreDaStornare)
        handle([this] { work_.valueFocused(); });
    else if (in && watched == MotivoStorno)
        handle([this] { work_.reasonFocused(); });
    return QDialog::eventFilter(watched, event);
}

// showFields stands outside the try, so the screen follows work_ even when a step stopped halfway.
// Exceptions other than BasicError are not caught here.
void StornoPWD::handle(const std::function<void()>& step)
{
    try {
        step();
    } catch (const basic::BasicError&) {  // a sum or the article that cannot be read: as not found
    }
    showFields();
}

// Runs after each step and writes a line edit only where its text differs, which leaves the cursor
// in place during typing.
void StornoPWD::showFields()
{
    const StornoFields& f = work_.fields();
    showText(*InputBanco, f.department);
    showText(*InputPLU, f.article);
    showText(*ValoreDaStornare, f.value);
    showText(*MotivoStorno, f.reason);
    showText(*TotaleVenduto, f.sold);
    showText(*TotaleRimasto, f.remaining);
    showText(*NuovoTotale, f.newTotal);
    showText(*VendBancoPlu, f.soldHere);
    DescrizionePLU->setText(f.articleText);
    // Two kinds of lock work side by side: read-only applies to the article or the value alone,
    // while inputsEnabled switches the four input fields together.
    InputPLU->setReadOnly(f.articleLocked);
    ValoreDaStornare->setReadOnly(f.valueLocked);
    for (QLineEdit* input : {InputBanco, InputPLU, ValoreDaStornare, MotivoStorno})
        input->setEnabled(f.inputsEnabled);
    Command1[0]->setEnabled(work_.confirmEnabled());
}

void ShowStorno(KV40& lotWindow, QWidget* owner)
{
    // The try spans the reading of the lot, the building of the window and its modal run, so a
    // BasicError from any of them ends here.
    try {
        StornoPWD storno(StornoLot::of(lotWindow.entry(), lotWindow.Msk1->Text(), lotWindow.txtDescrizione->text(),
                                       lotWindow.Label8->text(), [&](int i) { return lotWindow.Text1[i]->text(); }),
                         owner);
        // When Form_Load returns false the function ends without showing the window or a message.
        if (storno.Form_Load())
            ui::ShowModal(&storno);
    } catch (const basic::BasicError& error) {  // the lot column cannot be read: no storno
        if (db::IsBusyError(error))  // another station holds the database: said so
            common::TellHandlerError(error);
    }
}

}  // namespace talvero::lotwindow
