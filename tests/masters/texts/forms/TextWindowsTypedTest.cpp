// The text windows of the master frame driven from the keyboard and the mouse.
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "masters/texts/forms/LabelLayoutWindow.h"
#include "masters/texts/forms/TextWindows.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <QPushButton>
#include <QRegularExpression>
#include <memory>

using namespace talvero;
using masters::MasterWindow;
namespace t = talvero::test;

namespace {

// Positions in the Command2 button array of the master windows. The label layout window at the end
// has its own array, Command1, to which these do not apply.
constexpr int kSave = 0, kDelete = 1, kLeave = 3;

// Fixture for tests that type and click as a user does. The road runs a window, carries out the
// steps of a lambda while it is open, replies to message boxes with the answers set beforehand and
// records their texts and icons in order.
class TextWindowsTyped : public t::ShopDatabaseTest {
protected:
    // Leaves one date text and one advertising text, and no operators or customer texts. The tests
    // compare whole tables against this start.
    void SetUp() override
    {
        t::UseUpgradedSchema(shop);
        for (const char* sql : {"DELETE FROM DATETXT", "DELETE FROM OPER", "DELETE FROM MERCHANDIZING",
                                "DELETE FROM COMPANY", "INSERT INTO DATETXT VALUES (1,'Confezionato il',1)",
                                "INSERT INTO MERCHANDIZING VALUES (1,'Offerta della settimana')"})
            exec(sql);
    }
    void exec(const char* sql) { db().execute(QString::fromUtf8(sql)); }
    QString one(const char* sql) { return shop.scalar(QString::fromUtf8(sql)).toString(); }
    t::TypedRoad road;
};

// Every procedure of the date texts window names itself in its box, under its own title.
TEST_F(TextWindowsTyped, DateTextBoxesNameTheWindowsProcedures)
{
    // Without its table the window cannot fill its list. The answer is set before the window is
    // created, so it is ready whenever the load fails.
    exec("DROP TABLE DATETXT");
    road.answer(ui::mb::OK, QStringLiteral("Carica_Tabella_Error Nr.: "));
    std::unique_ptr<MasterWindow> window(texts::NewDATE(nullptr));
    road.exec(*window, [&](QWidget&) { t::Click(*window->Command2[kLeave]); });
    exec("CREATE TABLE DATETXT (CODDESC INTEGER, DESCRIZIONE TEXT(30), FLAG LONG)");
    exec("INSERT INTO DATETXT VALUES (1,'Confezionato il',1)");
    // The triggers refuse writes but leave reading alone, so lookups still work and the window
    // gets as far as its insert and its update.
    for (const char* trigger : {"CREATE TRIGGER RIFIUTA_INS BEFORE INSERT ON DATETXT BEGIN SELECT RAISE(ABORT, 'no'); END",
                                "CREATE TRIGGER RIFIUTA_UPD BEFORE UPDATE ON DATETXT BEGIN SELECT RAISE(ABORT, 'no'); END"})
        t::RawExecUnchecked(db().handle(), QString::fromUtf8(trigger));
    window.reset(texts::NewDATE(nullptr));
    road.exec(*window, [&](QWidget&) {
        // Number 5 has no row, so this save takes the insert path and fails there.
        t::Type(*window->Msk1[0], QStringLiteral("5"));
        t::Tab();
        t::Type(*window->Msk1[1], QStringLiteral("Nuovo"));
        road.answer(ui::mb::OK, QStringLiteral("Salva_Dati_Error Nr.: "));
        t::Click(*window->Command2[kSave]);
        // Number 1 does exist, so the same button now takes the update path and reports under
        // another procedure name.
        t::Retype(*window->Msk1[0], QStringLiteral("1"));
        t::Tab();
        t::Retype(*window->Msk1[1], QStringLiteral("Confezionato"));
        road.answer(ui::mb::OK, QStringLiteral("Modifica_Dati_Error Nr.: "));
        t::Click(*window->Command2[kSave]);
        // Two boxes follow one click: the question, then the error. The delete fails although no
        // trigger guards deletes, because it marks the row with an update.
        road.answer(ui::mb::Yes, QStringLiteral("Confermare la cancellazione"));
        road.answer(ui::mb::OK, QStringLiteral("Cancella_Dati_Error Nr.: "));
        t::Click(*window->Command2[kDelete]);
        // The refused changes are still pending, so leaving asks about them; No lets the window
        // close without another attempt.
        road.answer(ui::mb::No, QStringLiteral("Si desidera salvarle?"));
        t::Click(*window->Command2[kLeave]);
    });
    // In order: load, insert, update, delete question, delete error and the question on leaving.
    // The loop checks 0, 1, 2 and 4, the four errors, and skips the two questions.
    ASSERT_EQ(road.boxes.size(), 6);
    for (const int i : {0, 1, 2, 4}) {
        EXPECT_TRUE(road.boxes[i].startsWith(QStringLiteral("Messaggio di servizio|"))) << road.boxes[i].toStdString();
        EXPECT_EQ(road.icons[i], ui::mb::Exclamation) << i;
    }
    // The row is exactly as it was: no second row, the old text and FLAG still 1.
    EXPECT_EQ(one("SELECT COUNT(*) || '|' || MAX(DESCRIZIONE) || '|' || MAX(FLAG) FROM DATETXT"),
              QStringLiteral("1|Confezionato il|1"));
}

// An insert stores the text trimmed, an update as it was typed; a number with no row keeps the
// text typed before it.
TEST_F(TextWindowsTyped, DateTextsInsertTrimmedUpdateAsTypedAndKeepATextTypedFirst)
{
    std::unique_ptr<MasterWindow> window(texts::NewDATE(nullptr));
    road.exec(*window, [&](QWidget&) {
        // The text comes before the number on purpose, so the lookup on leaving the number runs
        // with a text already typed.
        t::Type(*window->Msk1[1], QStringLiteral("  Da consumarsi  "));
        t::Type(*window->Msk1[0], QStringLiteral("7"));
        t::Tab();
        EXPECT_EQ(window->Msk1[1]->Text().trimmed(), QStringLiteral("Da consumarsi"));
        EXPECT_FALSE(window->Command2[kSave]->isEnabled());  // the lookup found no row
        // The lookup turned the save button off, and one more typed character turns it on again.
        t::Type(*window->Msk1[1], QStringLiteral(" "));
        t::Click(*window->Command2[kSave]);
        // The brackets make blanks at either end visible. The blanks typed before and after the
        // text are gone in the inserted row.
        EXPECT_EQ(one("SELECT '[' || DESCRIZIONE || ']|' || FLAG FROM DATETXT WHERE CODDESC = 7"),
                  QStringLiteral("[Da consumarsi]|1"));
        t::Type(*window->Msk1[0], QStringLiteral("1"));
        t::Tab();
        EXPECT_EQ(window->Msk1[1]->Text(), QStringLiteral("Confezionato il"));
        // Adds one blank at the end of the loaded text, which the update must keep: the closing
        // check finds it before the bracket.
        t::Type(*window->Msk1[1], QStringLiteral(" "));
        t::Click(*window->Command2[kSave]);
        t::Click(*window->Command2[kLeave]);
    });
    EXPECT_EQ(one("SELECT '[' || DESCRIZIONE || ']' FROM DATETXT WHERE CODDESC = 1"), QStringLiteral("[Confezionato il ]"));
}

// A refused save turns the save button off; nothing is stored.
TEST_F(TextWindowsTyped, ARefusedDateTextSaveTurnsTheSaveButtonOff)
{
    // A number to type, empty for none, and the message the save must give.
    struct Case {
        const char* number;
        const char* refusal;
    };
    for (const Case c : {Case{"", "Inserire entrambi i valori"},
                         Case{"31", "Il valore del campo numero non puo' essere maggiore di 30"}}) {
        std::unique_ptr<MasterWindow> window(texts::NewDATE(nullptr));
        road.exec(*window, [&](QWidget&) {
            // With no number typed there is no limit to break, so the box on leaving the field is
            // expected in the second case alone.
            const bool above = *c.number != '\0';
            if (above) {
                t::Type(*window->Msk1[0], QString::fromUtf8(c.number));
                road.answer(ui::mb::OK, QStringLiteral("Massimo 30 testi data"));
                t::Tab();
                EXPECT_EQ(window->focusWidget(), window->Msk1[0]);  // back to the number: leaving it again asks again
                // The next line types into the text field and so leaves the number a second time.
                // Without this second answer that box would have no reply.
                road.answer(ui::mb::OK, QStringLiteral("Massimo 30 testi data"));
            }
            t::Type(*window->Msk1[1], QStringLiteral("Scadenza"));
            ASSERT_TRUE(window->Command2[kSave]->isEnabled()) << c.number;
            // The save checks the values again with its own message, which for 31 differs from the
            // one shown on leaving the field.
            road.answer(ui::mb::OK, QString::fromUtf8(c.refusal));
            t::Click(*window->Command2[kSave]);
            EXPECT_FALSE(window->Command2[kSave]->isEnabled()) << c.number;
            // The button is off but the typed text is still unsaved, so leaving asks all the same.
            road.answer(ui::mb::No, QStringLiteral("Si desidera salvarle?"));
            t::Click(*window->Command2[kLeave]);
        });
        EXPECT_EQ(one("SELECT COUNT(*) FROM DATETXT"), QStringLiteral("1")) << c.number;
    }
}

TEST_F(TextWindowsTyped, AdvertisingTextsCaptionDeleteQuestionAndASaveWithoutANumber)
{
    std::unique_ptr<MasterWindow> window(texts::NewMerchandising(nullptr));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tabella testi pubblicitari etichetta"));
    road.exec(*window, [&](QWidget&) {
        EXPECT_TRUE(window->Command2[kSave]->isEnabled());  // as the pattern opens
        // The description sits at index 2 in this window, while the date texts and operators have
        // it at index 1.
        t::Type(*window->Msk1[2], QStringLiteral("Senza numero"));
        road.answer(ui::mb::OK, QStringLiteral("Inserire il numero di reparto"));
        t::Click(*window->Command2[kSave]);
        EXPECT_FALSE(window->Command2[kSave]->isEnabled());
        // Loading the stored row replaces the text typed without a number, so the window later
        // closes without asking to save.
        t::ClickRow(*window->ListView1, 0);
        road.answer(ui::mb::No, QStringLiteral("Confermare la cancellazione del Testo ?"));
        t::Click(*window->Command2[kDelete]);
        t::Click(*window->Command2[kLeave]);
    });
    // Two boxes in total, the refusal and the delete question, which also shows that leaving asked
    // nothing.
    ASSERT_EQ(road.icons.size(), 2);
    EXPECT_EQ(road.boxes[0], QStringLiteral("Errore|Inserire il numero di reparto"));
    EXPECT_EQ(road.icons[0], ui::mb::Critical);
    EXPECT_EQ(road.boxes[1], QStringLiteral("Messaggio di Servizio|Confermare la cancellazione del Testo ?"));
    EXPECT_EQ(road.icons[1], 0);
    EXPECT_EQ(one("SELECT COUNT(*) FROM MERCHANDIZING"), QStringLiteral("1"));
}

// The save's existence query failing: the button handler's "DEBUG" box, and nothing stored.
TEST_F(TextWindowsTyped, AFailedOperatorLookupOfTheSaveShowsTheDebugBox)
{
    std::unique_ptr<MasterWindow> window(texts::NewOPERATORI(nullptr));
    road.exec(*window, [&](QWidget&) {
        t::Type(*window->Msk1[0], QStringLiteral("4"));
        t::Tab();
        t::Type(*window->Msk1[1], QStringLiteral("Dario Blu"));
        // Dropped after the number was left, so the lookup on leaving has already succeeded and
        // the failure falls in the save.
        exec("DROP TABLE OPER");
        road.answer(ui::mb::OK, QStringLiteral("Command2_Click Error: "));
        t::Click(*window->Command2[kSave]);
        // The table is put back empty so that the count at the end can run; a row found there
        // would have come from the window.
        exec("CREATE TABLE OPER (CODOPE INTEGER, DESOPE TEXT(20), FLAG INTEGER)");
        road.answer(ui::mb::No, QStringLiteral("Si desidera salvarle?"));
        t::Click(*window->Command2[kLeave]);
    });
    ASSERT_EQ(road.boxes.size(), 2);
    // The pattern accepts any error number, negative ones included, but insists on some text after
    // it, since both come from the database layer.
    EXPECT_TRUE(road.boxes[0].contains(QRegularExpression(QStringLiteral("^DEBUG\\|Command2_Click Error: -?\\d+ \\S"))))
        << road.boxes[0].toStdString();
    EXPECT_EQ(road.icons[0], ui::mb::Critical);
    EXPECT_EQ(one("SELECT COUNT(*) FROM OPER"), QStringLiteral("0"));
}

// The customer texts window opens with its save button enabled; emptying a description turns it off.
TEST_F(TextWindowsTyped, TheCustomerTextsWindowOpensWithItsSaveButtonEnabled)
{
    std::unique_ptr<MasterWindow> window(texts::NewCompany(nullptr));
    road.exec(*window, [&](QWidget&) {
        EXPECT_TRUE(window->Command2[kSave]->isEnabled());
        t::Type(*window->Msk1[0], QStringLiteral("3"));
        t::Tab();
        t::Type(*window->Msk1[2], QStringLiteral("Macelleria Bianchi"));
        t::Click(*window->Command2[kSave]);
        // A successful save empties the fields, and nothing is left pending, so the click on leave
        // below needs no answer.
        EXPECT_FALSE(window->Command2[kSave]->isEnabled());  // the description emptied after the save
        t::Click(*window->Command2[kLeave]);
    });
    EXPECT_EQ(one("SELECT CODCOM || '|' || DESCOM FROM COMPANY"), QStringLiteral("3|Macelleria Bianchi"));
}

// A weight beyond the 32 bits of its column fails the save with the window's message; the row
// saved before stays.
TEST_F(TextWindowsTyped, AnArticleLabelWeightAboveTheLongRangeFailsTheSave)
{
    // The first two values are the department and the article, and the query at the end looks for
    // the row under CODREP 1 and CODPLU 5.
    std::unique_ptr<masters::texts::LabelLayoutWindow> window(
        masters::texts::NewETIPLU(QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("MACELLERIA"),
                                  QStringLiteral("Arrosto"), nullptr));
    road.exec(*window, [&](QWidget&) {
        t::Type(*window->Msk1[0], QStringLiteral("3"));
        // 2147483647 is the largest signed 32-bit value and must be stored. The next one is too
        // large by one, and the last is far beyond even an unsigned 32-bit range.
        for (const char* weight : {"2147483647", "2147483648", "99999999999"}) {
            t::Retype(*window->Msk1[9], QString::fromUtf8(weight));
            // No text is given because the box differs from one weight to the next; the recorded
            // boxes are compared after the window closes.
            road.answer(ui::mb::OK);
            t::Click(*window->Command1[0]);
        }
        t::Click(*window->Command1[4]);
    });
    EXPECT_EQ(road.boxes, (QStringList{QStringLiteral("Messaggio di servizio|Informazioni inserite"),
                                       QStringLiteral("Errore|Errore durante il salvataggio delle informazioni"),
                                       QStringLiteral("Errore|Errore durante il salvataggio delle informazioni")}));
    EXPECT_EQ(road.icons, (QList<int>{ui::mb::Information, ui::mb::Critical, ui::mb::Critical}));
    // One row with the first weight: the two failed saves neither added a row nor overwrote the
    // value with a cut-off number.
    EXPECT_EQ(one("SELECT COUNT(*) || '|' || MAX(FIXWHT) FROM ETIPLU WHERE CODREP = 1 AND CODPLU = 5"),
              QStringLiteral("1|2147483647"));
}

}  // namespace
