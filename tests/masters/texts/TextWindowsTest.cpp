// The operators, date texts, label formats, receipt texts, label text and descriptive texts
// windows through their controllers, without a window.
#include "commands/TableBuilderTables.h"
#include "masters/frame/FakeMasterView.h"
#include "masters/frame/MasterController.h"
#include "masters/texts/DescriptiveTexts.h"
#include "masters/texts/LabelText.h"
#include "masters/texts/ReceiptTexts.h"
#include "masters/texts/TextTables.h"
#include "state/CurrentUser.h"

#include <gmock/gmock.h>

using namespace talvero;
using masters::MasterController;
using masters::SaveOutcome;

namespace {

// Fixture for controllers and functions that need no window. The tests share the database of the
// base fixture and one global, the list of departments the user may see.
class TextWindows : public commands::test::TableBuilderTest {
protected:
    // The department list is global, so a test that stops halfway through a restriction would
    // otherwise hide departments from the tests after it.
    void TearDown() override
    {
        settings::RepartiUtente.clear();
        TableBuilderTest::TearDown();
    }
    // Puts the text in the view before telling the controller of the change. It does not leave the
    // field, so tests that depend on leaving call keyLeft themselves.
    static void type(MasterController& c, test::FakeMasterView& view, int index, const QString& text)
    {
        view.setFieldText(index, text);
        c.fieldChanged(index);
    }
};

TEST_F(TextWindows, OperatorNameFollowsTheNumberAndASaveMarksTheRow)
{
    // FLAG 2 marks an operator as deleted while the row stays in the table.
    exec(QStringLiteral("INSERT INTO OPER (CODOPE, DESOPE, FLAG) VALUES (4, 'DORA', 2)"));
    test::FakeMasterView view({0, 1});
    MasterController oper(texts::OperatorsTable(), view);
    oper.load();
    EXPECT_TRUE(view.keys().isEmpty());  // the deleted operator is not listed
    type(oper, view, 0, QStringLiteral("4"));
    EXPECT_EQ(view.fieldText(1), QStringLiteral("DORA"));  // a deleted operator's name too
    type(oper, view, 1, QStringLiteral("DORA D'ANGELO"));
    ASSERT_EQ(oper.save(), SaveOutcome::Done);
    // The save reuses the marked row: one row remains, with the new name and FLAG moved from 2 to
    // 1. The apostrophe in the name must also survive the SQL.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODOPE, DESOPE, FLAG FROM OPER")),
              (QList<QStringList>{{"4", "DORA D'ANGELO", "1"}}));
    // With FLAG at 1 the operator is back in the list.
    EXPECT_EQ(view.keys(), QStringList{"4"});
    // "0" looks nothing up: the typed name stays.
    type(oper, view, 1, QStringLiteral("ZERO"));
    type(oper, view, 0, QStringLiteral("0"));
    EXPECT_EQ(view.fieldText(1), QStringLiteral("ZERO"));
    // An empty number: the window's own message.
    view.setFieldText(0, QString());
    ui->answer(ui::mb::OK);
    EXPECT_EQ(oper.save(), SaveOutcome::Refused);
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Digitare il codice dell' operatore."));
}

// One save attempt and what it must lead to. An empty message stands for a save that succeeds, and
// the title is compared only when a message is expected.
struct DateCase {
    const char* code;
    const char* text;
    const char* message;  // "" for a stored row
    const char* title;
};

TEST_F(TextWindows, DateTextNumbersAboveThirtyAndEmptyFieldsAreRefused)
{
    // The limit is inclusive, so 30 is stored and 31 is refused. A single blank counts as an empty
    // text, whereas the number 0 is a real value and is stored.
    const DateCase cases[] = {
        {"31", "SCADENZA", "Il valore del campo numero non puo' essere maggiore di 30", "Messaggio di servizio"},
        {"", "SCADENZA", "Inserire entrambi i valori", "Messaggio di Service"},
        {"5", " ", "Inserire entrambi i valori", "Messaggio di Service"},
        {"30", "SCADENZA", "", ""},
        {"0", "PRODOTTO IL", "", ""},
    };
    test::FakeMasterView view({0, 1});
    MasterController date(texts::DateTextsTable(), view);
    date.load();
    for (const DateCase& c : cases) {
        // The fields are set without reporting a change to the controller, so the save has to read
        // the current values from the view.
        view.setFieldText(0, QString::fromUtf8(c.code));
        view.setFieldText(1, QString::fromUtf8(c.text));
        // Tests the first character: for "" it is the terminating zero, which picks the branch for
        // a stored row.
        if (*c.message) {
            ui->answer(ui::mb::OK);
            EXPECT_EQ(date.save(), SaveOutcome::Refused) << c.code;
            EXPECT_EQ(ui->boxes().back().text, QString::fromUtf8(c.message)) << c.code;
            EXPECT_EQ(ui->boxes().back().title, QString::fromUtf8(c.title)) << c.code;
        } else
            EXPECT_EQ(date.save(), SaveOutcome::Done) << c.code;
    }
    // Five attempts leave two rows, 0 and 30, which shows that the refused ones wrote nothing.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODDESC, FLAG FROM DATETXT ORDER BY CODDESC")),
              (QList<QStringList>{{"0", "1"}, {"30", "1"}}));
    // Leaving the field with 31 says so and gives the focus back.
    const int focusedBefore = view.keyFocused;
    ui->answer(ui::mb::OK);
    view.setFieldText(0, QStringLiteral("31"));
    date.keyLeft();
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Massimo 30 testi data"));
    // The count is compared with its earlier value because the steps above may already have moved
    // the focus to the number.
    EXPECT_EQ(view.keyFocused, focusedBefore + 1);
}

TEST_F(TextWindows, ALoadedLabelFormatSavedStaysOneRowAndAFailureIsShown)
{
    exec(QStringLiteral("INSERT INTO ETICHETTE (CODETI, DESETI, X, Y, NEAN) VALUES ('A1', 'Piccola', 40, 30, 1)"));
    test::FakeMasterView view({0, 1, 2, 3, 4});
    MasterController formats(texts::LabelFormatsTable(), view);
    formats.load();
    EXPECT_EQ(view.fieldText(2), QStringLiteral("0"));  // sizes start at 0
    // Typed and left: the format loads, the caption stays "&Inserisci"; the save updates.
    type(formats, view, 0, QStringLiteral("A1"));
    // Typing the code is not enough here; the stored format is fetched when the field is left.
    formats.keyLeft();
    EXPECT_EQ(view.fieldText(3), QStringLiteral("30"));
    type(formats, view, 3, QStringLiteral("35"));
    ASSERT_EQ(formats.save(), SaveOutcome::Done);
    // Only Y changes, from 30 to 35. The single row shows that the save looks for the code in the
    // table and does not go by the insert caption.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODETI, DESETI, X, Y, NEAN FROM ETICHETTE")),
              (QList<QStringList>{{"A1", "Piccola", "40", "35", "1"}}));
    // An empty size is no number: the error box, nothing stored.
    type(formats, view, 0, QStringLiteral("B2"));
    type(formats, view, 1, QStringLiteral("Grande"));
    // The size is emptied by hand, as sizes otherwise start at 0, which would be a valid number.
    view.setFieldText(2, QString());
    ui->answer(ui::mb::OK);
    EXPECT_EQ(formats.save(), SaveOutcome::Failed);
    // Converted to std::string because the gmock matcher works on standard strings, not on
    // QString.
    EXPECT_THAT(ui->boxes().back().text.toStdString(), ::testing::StartsWith("SaveData_Error Nr.: 13"));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ETICHETTE")), (QList<QStringList>{{"1"}}));
    // The delete asks with OK and Cancel.
    formats.listClicked(QStringLiteral("A1"));
    // This question is confirmed with OK, unlike the promotional texts, whose delete expects Yes.
    ui->answer(ui::mb::OK);
    formats.remove();
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Volete cancellare il codice ?"));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ETICHETTE")), (QList<QStringList>{{"0"}}));
}

TEST_F(TextWindows, ReceiptMarkersAndDepartments)
{
    exec(QStringLiteral("INSERT INTO CARAT (DATETI, ALTEZZA, NUMCAR, DESCAR) VALUES (1, 2, 30, 'Grassetto')"));
    exec(QStringLiteral("INSERT INTO CARAT (DATETI, ALTEZZA, NUMCAR, DESCAR) VALUES (2, 4, 15, 'Doppia altezza')"));
    // The list follows the rows of CARAT, and a position in it is what SpecialMarker takes.
    EXPECT_EQ(texts::SpecialCharacters(), (QStringList{"Grassetto", "Doppia altezza"}));
    // Markers count up from 211 by position: 0 gives 211 and 1 gives 212. The position -1, which a
    // combo box reports when nothing is chosen, falls on 210 by the same count.
    EXPECT_EQ(texts::SpecialMarker(0), QChar(211));
    EXPECT_EQ(texts::SpecialMarker(-1), QChar(210));  // none chosen: the line break
    // Position 45 would give 211 + 45 = 256, one past the last one-byte value, so there is no
    // marker for it.
    EXPECT_EQ(texts::SpecialMarker(45), std::nullopt);
    // A text that already holds 140 characters comes back unchanged: the marker is dropped and no
    // typed character makes room for it.
    EXPECT_EQ(texts::AppendMarker(QString(140, 'X'), QChar(210)), QString(140, 'X'));
    // Department 0 is saved but never loaded; a user limited to department 3 cannot see 7.
    ASSERT_TRUE(texts::SaveReceiptTexts(QStringLiteral("0"), {QStringLiteral("ZERO"), QString()}));
    EXPECT_EQ(texts::LoadReceiptTexts(QStringLiteral("0")), std::nullopt);
    ASSERT_TRUE(texts::SaveReceiptTexts(QStringLiteral("7"), {QStringLiteral("L'INIZIO"), QStringLiteral("FINE")}));
    // The second save for the same department replaces the first, so the query below finds one row
    // with the new footer and the header's apostrophe intact.
    ASSERT_TRUE(texts::SaveReceiptTexts(QStringLiteral("7"), {QStringLiteral("L'INIZIO"), QStringLiteral("ARRIVEDERCI")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT HEADER, FOOTER FROM TESTOSCO WHERE CODREP = 7")),
              (QList<QStringList>{{"L'INIZIO", "ARRIVEDERCI"}}));
    // From here the row of department 7 still exists, but both loading and deleting must refuse
    // it.
    settings::RepartiUtente = QStringList{QStringLiteral("3")};
    EXPECT_EQ(texts::LoadReceiptTexts(QStringLiteral("7")), std::nullopt);
    EXPECT_FALSE(texts::DeleteReceiptTexts(QStringLiteral("7")));
    // An empty list means no restriction, so the same delete now goes through.
    settings::RepartiUtente.clear();
    EXPECT_TRUE(texts::DeleteReceiptTexts(QStringLiteral("7")));
    EXPECT_EQ(texts::LoadReceiptTexts(QStringLiteral("7")), std::nullopt);
}

TEST_F(TextWindows, TheLabelTextIsOneTextOverEveryRow)
{
    // An empty table gives no value at all, which a caller can tell apart from a stored empty
    // text.
    EXPECT_EQ(texts::LoadLabelText(), std::nullopt);
    ASSERT_TRUE(texts::SaveLabelText(QStringLiteral("Conservare in frigo")));
    // The second save updates the row of the first. The apostrophe and the line break must come
    // back exactly as given.
    ASSERT_TRUE(texts::SaveLabelText(QStringLiteral("Prodotto dell'anno\r\nseconda riga")));
    EXPECT_EQ(rows(QStringLiteral("SELECT TETICHET FROM TETICHE")),
              (QList<QStringList>{{"Prodotto dell'anno\r\nseconda riga"}}));
    // A second row is added behind the function's back, to show that the next save writes the same
    // text into both rows and does not pick one.
    exec(QStringLiteral("INSERT INTO TETICHE (TETICHET) VALUES ('altra')"));
    ASSERT_TRUE(texts::SaveLabelText(QStringLiteral("una")));
    EXPECT_EQ(rows(QStringLiteral("SELECT TETICHET FROM TETICHE")), (QList<QStringList>{{"una"}, {"una"}}));
    ASSERT_TRUE(texts::DeleteLabelText());
    EXPECT_EQ(texts::LoadLabelText(), std::nullopt);
}

TEST_F(TextWindows, ADescriptiveTextStaysWithItsDepartment)
{
    // Both departments get a text with the same number 3, so a lookup by number alone would mix up
    // Manzo and Orata.
    exec(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (1, 'CARNI')"));
    exec(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (2, 'PESCE')"));
    exec(QStringLiteral("INSERT INTO TDESC (CODREP, CODTES, DESCR1, FLAG) VALUES (1, 3, 'Manzo', 0)"));
    exec(QStringLiteral("INSERT INTO TDESC (CODREP, CODTES, DESCR1, FLAG) VALUES (2, 3, 'Orata', 0)"));
    // Holds the state of the window without any controls: the tests call its methods as the
    // window's events would and read its members directly. The department comes first, since the
    // list and the numbers belong to it.
    texts::DescriptiveTexts w;
    w.load();
    w.setDepartment(QStringLiteral("1"));
    EXPECT_EQ(w.departmentName, QStringLiteral("CARNI"));
    w.listClicked(QStringLiteral("3"));
    EXPECT_EQ(w.text, QStringLiteral("Manzo"));
    EXPECT_TRUE(w.deleteEnabled);
    // Another department lets the loaded text go: nothing of department 1 reaches department 2.
    w.setDepartment(QStringLiteral("2"));
    EXPECT_TRUE(w.number.isEmpty());
    EXPECT_TRUE(w.text.isEmpty());
    EXPECT_FALSE(w.saveEnabled);
    EXPECT_FALSE(w.deleteEnabled);
    EXPECT_EQ(w.saveCaption, QStringLiteral("&Inserisci"));
    ui->answer(ui::mb::OK);
    // Called although saveEnabled is false: the save checks for an empty number itself and does
    // not rely on the button being off.
    EXPECT_FALSE(w.save());
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Digitare il codice."));
    // Had the number or text of department 1 been carried over, the row of department 2 would have
    // changed here.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODREP, DESCR1 FROM TDESC ORDER BY CODREP")),
              (QList<QStringList>{{"1", "Manzo"}, {"2", "Orata"}}));
    // A delete marks the row, a save of its number brings it back listed.
    w.listClicked(QStringLiteral("3"));
    ui->answer(ui::mb::Yes);
    w.remove();
    EXPECT_TRUE(w.rows.empty());
    // The delete keeps the row and sets FLAG to 2, which takes it out of the list. The rows
    // inserted with FLAG 0 were listed.
    EXPECT_EQ(rows(QStringLiteral("SELECT FLAG FROM TDESC WHERE CODREP = 2")), (QList<QStringList>{{"2"}}));
    w.setNumber(QStringLiteral("3"));
    w.setText(QStringLiteral("Orata all'acqua pazza"));
    ASSERT_TRUE(w.save());
    // One entry under number 3 with the new text: the marked row is in use again and the list was
    // refreshed by the save.
    EXPECT_EQ(w.rows, (std::vector<QStringList>{{"3", "Orata all'acqua pazza"}}));
    // Numbers above 50 are refused on leaving the field.
    w.setNumber(QStringLiteral("51"));
    ui->answer(ui::mb::OK);
    // The return value tells the caller whether the field may be left; 51 is the first number
    // above the limit.
    EXPECT_FALSE(w.numberLeft());
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Massimo 50 testi"));
    // No department description: the number field takes no focus.
    w.setDepartment(QStringLiteral("9"));
    EXPECT_FALSE(w.numberFocused());
}

}  // namespace
