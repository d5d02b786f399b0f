/*
 * Edits the single ingredient text kept for one department and article. The constructor builds the
 * controls and connects the change handler before DesRep loads the stored text, so loading runs
 * the same length check and counter as typing. The box works with LF line breaks, while the load
 * and write calls take CR LF; text() and the two setPlainText conversions bridge them.
 * dataChanged_ links editing to leaving: Text1_Change raises it, a successful save lowers it, and
 * the leave button asks while it is up.
 */
#include "masters/departments/forms/INGREDIE.h"

#include "common/ErrorBox.h"
#include "common/forms/ButtonRow.h"
#include "common/forms/CenterForm.h"
#include "common/forms/Controls.h"
#include "common/forms/DialogLook.h"
#include "masters/departments/Ingredients.h"
#include "masters/frame/TableController.h"
#include "masters/frame/forms/TableWindowKit.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvero::masters::departments {

namespace {

const QString kServiceTitle = QStringLiteral("Messaggio di Servizio");

QLabel* framed(QWidget* parent, const QString& name, const QString& text)
{
    QLabel* label = common::NamedLabel(parent, name, text);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// A write of the window: its error box with the beep; false when it failed.
template <typename Write>
bool Written(const char* procedure, Write write)
{
    // Only BasicError becomes a box and false; another kind of exception goes on to the caller.
    try {
        write();
        return true;
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureErrorBlank(), QString::fromUtf8(procedure), e);
        return false;
    }
}

}  // namespace

INGREDIE::INGREDIE(const QString& department, const QString& article, const QString& departmentDescription,
                   const QString& description, QWidget* parent)
    : QDialog(parent, common::NoControlBoxFlags), department_(department), article_(article)
{
    setObjectName(QStringLiteral("INGREDIE"));
    common::ApplyDialogLook(*this);
    setWindowTitle(QStringLiteral("Ingredienti"));
    auto* outer = new QVBoxLayout(this);
    Label1[0] = framed(this, common::ArrayName("Label1", 0), department + QStringLiteral(" - ") + departmentDescription);
    // The replace works on a copy, as it changes the string in place; "Pane\r\nIntegrale" is shown
    // as "Pane|Integrale", on one line.
    Label1[1] = framed(this, common::ArrayName("Label1", 1),
                       article + QStringLiteral(" - ") + QString(description).replace(QStringLiteral("\r\n"), "|"));
    outer->addWidget(Label1[0]);
    outer->addWidget(Label1[1]);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(9.75);
    Text1->setFont(courier);
    Text1->setMinimumSize(560, 260);
    Text1->setTabChangesFocus(true);
    outer->addWidget(Text1);

    auto* foot = new QHBoxLayout;
    common::MakeButtonRow(this, Command2, "Command2", {"&Modifica", "&Esci", "C&ancella", "&Stampa"},
                          [this](int i) { Command2_Click(i); });
    // Shown as save, delete, print, leave; the indexes stay those that Command2_Click switches on.
    for (int i : {0, 2, 3, 1})
        foot->addWidget(Command2[i]);
    foot->addStretch();
    auto* counter = new QVBoxLayout;
    counter->addWidget(common::NamedLabel(this, QStringLiteral("Label4"), QStringLiteral("Caratteri digitabili")));
    auto* figures = new QHBoxLayout;
    Label2[0] = framed(this, common::ArrayName("Label2", 0), QString());
    Label2[1] = framed(this, common::ArrayName("Label2", 1), QString());
    for (QLabel* figure : Label2) {
        figure->setAlignment(Qt::AlignCenter);
        figure->setMinimumWidth(48);
    }
    figures->addWidget(Label2[0]);
    figures->addWidget(common::NamedLabel(this, QStringLiteral("Label3"), QStringLiteral("/")));
    figures->addWidget(Label2[1]);
    counter->addLayout(figures);
    foot->addLayout(counter);
    outer->addLayout(foot);
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { Text1_Change(); });

    // Form_Load; the flag is not cleared at the end, so a loaded text counts as a change.
    Text1->setPlainText(QString());
    // Called directly so the counter is filled even when DesRep finds no row and leaves the box
    // untouched.
    Text1_Change();
    DesRep();
    Label2[1]->setText(QString::number(kIngredientLimit));
    adjustSize();
    setFixedSize(sizeHint());
    common::CenterOnScreen(*this);
}

QString INGREDIE::text() const { return Text1->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

// An empty optional means no row, so the button offers insertion; a row with an empty text still
// counts as stored and gives "&Modifica". The caption is display only, since save() looks for the
// row itself. Errors that PassedOverByLookup accepts raise no box.
void INGREDIE::DesRep()
{
    ui::HourglassScope hourglass;
    try {
        if (const std::optional<QString> stored = LoadIngredients(department_, article_)) {
            Text1->setPlainText(QString(*stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            Command2[0]->setText(QStringLiteral("&Modifica"));
        } else {
            Command2[0]->setText(QStringLiteral("&Inserisci"));
        }
    } catch (const basic::BasicError& e) {
        if (!common::PassedOverByLookup(e))
            common::Show(common::ErrorBoxForm::QuietErrorBlank(), QStringLiteral("DesRep"), e);
    }
}

// Setting the cut text fires textChanged again from inside this method; changing_ makes that inner
// call return at once, so the message comes once. After a cut the counter is worked out anew from
// the box, because typed still holds the longer text.
void INGREDIE::Text1_Change()
{
    if (changing_)
        return;
    ui::HourglassScope hourglass;
    const QString typed = text();
    Label2[0]->setText(QString::number(IngredientLength(typed)));
    if (IngredientLength(typed) > kIngredientLimit) {
        changing_ = true;
        Text1->setPlainText(CutIngredients(typed).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        changing_ = false;
        Label2[0]->setText(QString::number(IngredientLength(text())));
        ui::MsgBox(QStringLiteral("Si è superato il numero di caratteri consentiti."), ui::mb::Exclamation,
                   kServiceTitle);
    }
    // Empty text never raises the flag, which keeps it down during the constructor's first call on
    // the empty box.
    if (!typed.isEmpty())
        dataChanged_ = true;
}

// Looks for the row just before writing to choose between insert and update. The outer catch
// covers a failure of that check, while Written reports failures of the write itself. True means
// the text is stored and the flag is down, and the leave button relies on this answer before
// closing.
bool INGREDIE::save()
{
    bool written = false;
    try {
        if (!IngredientRowExists(department_, article_)) {
            written = Written("SaveData", [&] { InsertIngredients(department_, article_, text()); });
            if (written)
                Command2[0]->setText(QStringLiteral("&Modifica"));
        } else {
            written = Written("ModifyData", [&] { UpdateIngredients(department_, article_, text()); });
        }
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::QuietErrorBlank(), QStringLiteral("Command2_Click"), e);
        return false;
    }
    // After a failure the error box stays the only message, and the text and the flag stay.
    if (!written)
        return false;
    ui::MsgBox(QStringLiteral("Informazione inserite/modificate"), ui::mb::Information,
               QStringLiteral("Messaggio di servizio"));
    dataChanged_ = false;
    return true;
}

void INGREDIE::Command2_Click(int index)
{
    switch (index) {
    case 0: save(); break;
    case 1:
        // The conditions run left to right: with no change there is no question, with No there is
        // no save, and only Yes followed by a failed save reaches the return.
        if (dataChanged_ && ui::MsgBox(LeaveQuestion(), ui::mb::YesNo, QStringLiteral("Conferma")) == ui::mb::Yes
            && !save())
            return;  // a failed save keeps the window open with its text
        dataChanged_ = false;
        done(0);
        break;
    case 2:
        if (ui::MsgBox(QStringLiteral("Confermare la cancellazione del record ?"), ui::mb::YesNo, kServiceTitle)
            == ui::mb::Yes) {
            // Emptying the box goes through Text1_Change, which brings the counter up to date too.
            if (Written("DeleteData", [&] { DeleteIngredients(department_, article_); }))
                Text1->setPlainText(QString());
        }
        dataChanged_ = false;
        break;
    case 3: {
        // Department 3 and article 12 give "{Ingredienti.CODREP} = 3 AND {Ingredienti.CODPLU} =
        // 12". The codes stand without quotes, so a missing one would leave a comparison with no
        // right side; the formula is then not built.
        const QString selection = department_.isEmpty() || article_.isEmpty()
            ? QString()
            : QStringLiteral("{Ingredienti.CODREP} = ") + department_ + QStringLiteral(" AND {Ingredienti.CODPLU} = ")
                + article_;
        masters::PrintThrough(onPrint, QStringLiteral("Tabella ingredienti per PLU"), selection,
                              settings::setup().CartellaRapporti + QStringLiteral("\\INGRED.RPT"));
        break;
    }
    default: break;
    }
}

}  // namespace talvero::masters::departments
