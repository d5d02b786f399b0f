// The direct texts (TXTDIR) and short codes (SHCOLREP) of a department, opened from the department
// window and driven as a user drives them, their "&Trasmetti" run against the simulated scale
// network.
#include "answers/InterpretRCmd.h"
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "masters/departments/forms/REPARTI.h"
#include "masters/tracetables/forms/DTRC.h"
#include "masters/tracetables/forms/SHCOLREP.h"
#include "masters/tracetables/forms/TXTDIR.h"
#include "masters/tracetables/forms/TraceColumnFields.h"
#include "platform/ui/Ui.h"
#include "state/NetworkState.h"
#include "state/Setup.h"
#include "support/LotNetworks.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"
#include "support/SimulatedNetwork.h"
#include "transfer/AnswerInterpreter.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using masters::tracetables::DTRC;
using masters::tracetables::SHCOLREP;
using masters::tracetables::TXTDIR;

// Runs the windows a department opens (direct texts, short codes and lot associations) from the
// typed keys to the stored rows and the sent records. fromDepartment does the shared part: it
// opens the department window, types the department, calls a hidden button's handler and hands the
// new window to the test's own steps. Since that window opens inside the handler, its driver and
// the box answers must be registered beforehand. The constructor points the work folder and lock
// file into the test's own directory and installs the answer interpreter, which the destructor
// clears.
class DepartmentTraceWindowsRoad : public ShopDatabaseTest {
protected:
    DepartmentTraceWindowsRoad()
    {
        UseUpgradedSchema(shop);
        // The tables start empty, so counts and full selects below see only what a test stored.
        // Each test must add its own headings.
        for (const char* table : {"TXTDIR", "SHCODEREP", "REPARTI"})
            db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP, FLAG) VALUES (3, 'MACELLERIA', 0), "
                                    "(5, 'SALUMERIA', 0)"));
        QDir().mkpath(shop.file(QStringLiteral("LAVORO")));
        settings::setup().CartellaLavoro = shop.file(QStringLiteral("LAVORO"));
        // A lock path inside the test's directory lets a test check that a send has given the lock
        // back.
        settings::setup().LockFile = shop.file(QStringLiteral("TALVERO.LCK"));
        transfer::SetAnswerInterpreter({[](const QString& path) { return answers::InterpretRCmd(path); }, {}});
    }
    // The interpreter outlives the fixture unless it is reset, and the next test would then run
    // with it.
    ~DepartmentTraceWindowsRoad() override { transfer::SetAnswerInterpreter({}); }

    using Answers = std::vector<std::pair<int, const char*>>;
    // The department typed into the department window, then its hidden button `index` pressed:
    // `act` drives the window it opens, whose boxes take `answers` in turn.
    template <typename Window>
    void fromDepartment(const char* department, int index, const Answers& answers,
                        const std::function<void(Window&)>& act)
    {
        masters::departments::REPARTI* departments = masters::departments::REPARTI::Open(nullptr);
        // Takes ownership of the form, which is deleted when the function ends.
        std::unique_ptr<QWidget> owner(departments->form);
        road.onWindow([&](QWidget& w) {
            auto* window = dynamic_cast<Window*>(&w);
            // A failed assertion here leaves only this lambda, so a window of the wrong type gets
            // neither the test's steps nor the closing click.
            ASSERT_NE(window, nullptr);
            act(*window);
            Click(*window->Command1[4]);  // "&Esci"
        });
        // The test's answers go in ahead of the one about changes because the boxes use them in
        // order, and the department window asks its question last.
        for (const auto& [button, text] : answers)
            road.answer(button, QString::fromUtf8(text));
        road.answer(ui::mb::No, QStringLiteral("modifiche"));  // the department typed is left as stored
        road.exec(*departments->form, [&](QWidget&) {
            Type(*departments->form->Msk1.at(0), QString::fromLatin1(department));
            // Leaving the field makes the typed department take effect before the handler uses it.
            Tab();
            EXPECT_FALSE(departments->Command3[index]->isVisible());  // no user reaches it
            departments->Command3_Click(index);  // the hidden button's own handler
            Click(*departments->form->Command2[3]);
        });
    }
    QStringList cells(const QString& sql) { return JoinedRows(db().handle(), sql); }
    // Collects the records of one command from CMD.TXT, in file order. A line can hold several
    // records separated by bars, so each piece is compared by its leading digits, such as 000270.
    QStringList sent(const char* command) const
    {
        QStringList out;
        for (const QString& line : ReadTextLines(shop.file(QStringLiteral("LAVORO/CMD.TXT"))))
            for (const QString& record : line.split(QLatin1Char('|'), Qt::SkipEmptyParts))
                if (record.startsWith(QLatin1String(command)))
                    out << record;
        return out;
    }

    // Needs the base class's shop, which is built first. As a member it is ready before the
    // constructor body runs, and it is destroyed only after the destructor body has cleared the
    // interpreter.
    LotNetworks networks{shop};
    TypedRoad road;
};

// Walks one row through loading, picking, saving, deleting and sending. COLONNA counts from 0, so
// COLONNA 1 is box Text1[1], the second column.
TEST_F(DepartmentTraceWindowsRoad, DirectTextRowsLoadUnderTheirTitlesAndADeletionIsSent)
{
    db().execute(QStringLiteral("INSERT INTO TXTDIR (CODREP, RIGA, COLONNA, TESTO, FLAG) VALUES "
                                "(3, 0, 0, 'Origine', 0), (3, 0, 1, 'Nato in', 0), (3, 7, 0, 'ITALIA', 0), "
                                "(3, 7, 1, 'FRANCIA', 0), (3, 12, 0, 'SPAGNA', 0)"));
    fromDepartment<TXTDIR>("3", 9, {{ui::mb::OK, "Informazioni inserite"}, {ui::mb::OK, "Informazioni cancellate"}}, [&](TXTDIR& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Testi diretti - 3 MACELLERIA"));
        // Row 0 holds the headings themselves. They appear in the boxes as editable text, so the
        // labels fall back to the default names.
        Type(*w.Msk1[0], QStringLiteral("0"));  // row 0 under the default titles
        EXPECT_EQ(w.Label1[2]->text(), QStringLiteral("Colonna 1"));
        EXPECT_EQ(w.Text1[1]->Text(), QStringLiteral("Nato in"));
        // Row 1 has no texts, but any row other than 0 brings the stored headings back as labels.
        Retype(*w.Msk1[0], QStringLiteral("1"));
        EXPECT_EQ(w.Label1[2]->text(), QStringLiteral("Origine"));
        Type(*w.Msk1[0], QStringLiteral("2"));  // "12", loaded at the second digit
        EXPECT_EQ(w.Text1[0]->Text(), QStringLiteral("SPAGNA"));
        // With no row number the list shows whole rows: 7 and 12, without the heading row.
        Retype(*w.Msk1[0], QStringLiteral(""));
        ASSERT_EQ(w.ListView1->topLevelItemCount(), 2);  // the grid, by row
        ClickRow(*w.ListView1, 0);
        EXPECT_EQ(w.Msk1[0]->Text(), QStringLiteral("7"));
        EXPECT_EQ(w.Text1[1]->Text(), QStringLiteral("FRANCIA"));
        Tab();
        Tab();  // the second cell: the texts of its column are offered
        Retype(*w.Text1[1], QStringLiteral("X"));
        // Only FRANCIA is offered, since row 12 has no second text and the heading of row 0 is not
        // a choice.
        ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
        // The pick replaces the X in the box that has the focus and must leave the first box as it
        // was.
        ClickRow(*w.ListView1, 0);
        EXPECT_EQ(w.Text1[1]->Text(), QStringLiteral("FRANCIA"));
        EXPECT_EQ(w.Text1[0]->Text(), QStringLiteral("ITALIA"));
        Tab();
        EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);  // column 3 holds no texts yet
        // The apostrophe must reach the table as text and not end an SQL string early.
        Retype(*w.Text1[2], QStringLiteral("D'allevamento"));
        SaveScreen(w, QStringLiteral("TXTDIR-row7"));
        Click(*w.Command1[0]);
        EXPECT_EQ(w.Text1[2]->Text(), QStringLiteral("D'allevamento"));  // the boxes keep their texts
        Click(*w.Command1[1]);  // no question
        EXPECT_EQ(w.Msk1[0]->Text(), QString());
        Click(*w.Command1[5]);
    });
    EXPECT_EQ(road.boxes.value(1), QStringLiteral("Messaggio di servizio|Informazioni cancellate"));
    // The record carries department 3 and row 7, followed by 200 blanks in place of any text.
    EXPECT_EQ(sent("000270"), QStringList{QStringLiteral("000270000000030007") + QString(200, u' ')});
    // Row 7 had three cells after the save, and all of them are gone once the deletion is sent.
    // The two headings and the single text of row 12 remain with FLAG 0.
    EXPECT_EQ(cells(QStringLiteral("SELECT RIGA, COUNT(*), MIN(FLAG) FROM TXTDIR GROUP BY RIGA ORDER BY RIGA")),
              (QStringList{"0|2|0", "12|1|0"}));
    EXPECT_FALSE(QFile::exists(settings::setup().LockFile));
}

// A failure while the records are being built shows two boxes, first one naming C270_2002 and then
// the general message.
TEST_F(DepartmentTraceWindowsRoad, AFailingDirectTextBuilderEndsTheBatchAndGivesTheLockBack)
{
    fromDepartment<TXTDIR>("3", 9, {{ui::mb::OK, "C270_2002"}, {ui::mb::OK, "elaborazione del file comando"}}, [&](TXTDIR& w) {
        // The table is renamed after the window has opened, so loading works and only the send
        // fails.
        RawExecUnchecked(db().handle(), QStringLiteral("ALTER TABLE TXTDIR RENAME TO TXTDIR_VIA"));
        Click(*w.Command1[5]);
    });
    EXPECT_EQ(road.boxes.value(1),
              QStringLiteral("Errore|E'accaduto un'errore durante l'elaborazione del file comando"));
    // The lock file must be gone on the failing path too, or it would stand in the way of later
    // sends.
    EXPECT_FALSE(QFile::exists(settings::setup().LockFile));
}

// A text without a row number has no place to go: both save and delete report an error, and the
// table stays empty.
TEST_F(DepartmentTraceWindowsRoad, EmptyRowNumberWritesNothing)
{
    fromDepartment<TXTDIR>("3", 9, {{ui::mb::OK, "salvataggio"}, {ui::mb::OK, "cancellazione"}}, [&](TXTDIR& w) {
        Type(*w.Text1[0], QStringLiteral("Senza riga"));
        Click(*w.Command1[0]);
        Click(*w.Command1[1]);
    });
    EXPECT_EQ(road.boxes.value(0), QStringLiteral("Errore|E' accaduto un'errore durante il salvataggio delle informazioni"));
    EXPECT_TRUE(cells(QStringLiteral("SELECT * FROM TXTDIR")).isEmpty());
}

// Saves one short code twice, with a reload in between, and then sends it.
TEST_F(DepartmentTraceWindowsRoad, AShortCodeTypedAndPickedIsSentAsItsRecord)
{
    // Row 2 is marked as a deletion and drops out of the list. The rows left are 1, 3 and 7, so
    // the second place holds row 3.
    db().execute(QStringLiteral("INSERT INTO TXTDIR (CODREP, RIGA, COLONNA, TESTO, FLAG) VALUES "
                                "(5, 0, 0, 'Origine', 0), (5, 1, 0, 'ITALIA', 0), (5, 3, 0, 'FRANCIA', 0), "
                                "(5, 2, 0, 'TOLTO', 2), (5, 7, 0, 'SPAGNA', 0)"));
    fromDepartment<SHCOLREP>("5", 10, {{ui::mb::OK, "Informazioni inserite"}, {ui::mb::OK, "Informazioni inserite"}}, [&](SHCOLREP& w) {
        auto& c = *w.columns;
        EXPECT_EQ(c.Label1[2]->text(), QStringLiteral("Origine"));
        // Department 5 has a heading only for its first column; the others keep their default
        // name.
        EXPECT_EQ(c.Label1[3]->text(), QStringLiteral("Colonna 2"));
        Type(*w.Msk1[0], QStringLiteral("12"));
        Tab();
        Type(*w.Msk1[1], QStringLiteral("ABC"));
        Tab();
        ASSERT_EQ(c.ListView1->topLevelItemCount(), 3);  // rows 1, 3 and 7 of column 1
        ClickRow(*c.ListView1, 1);
        EXPECT_EQ(w.Msk1[2]->Text(), QStringLiteral("3"));  // its row, not its place in the list
        EXPECT_EQ(c.Label2[0]->text(), QStringLiteral("FRANCIA"));
        // Typing over the picked 3 makes 7 the number that is stored.
        Retype(*w.Msk1[2], QStringLiteral("7"));
        Retype(*w.Msk1[12], QString());
        Tab();
        EXPECT_EQ(w.Msk1[12]->Text(), QStringLiteral("0"));  // a cleared limit gets its 0 back
        Retype(*w.Msk1[12], QStringLiteral("2500"));
        SaveScreen(w, QStringLiteral("SHCOLREP-typed"));
        Click(*w.Command1[0]);
        EXPECT_EQ(w.Msk1[2]->Text(), QStringLiteral("07"));
        // A column left empty comes back from the save as 00, just as the typed 7 comes back as
        // 07.
        EXPECT_EQ(w.Msk1[3]->Text(), QStringLiteral("00"));
        Retype(*w.Msk1[0], QStringLiteral("0"));  // clears and loads nothing
        EXPECT_EQ(w.Msk1[1]->Text(), QString());
        Retype(*w.Msk1[0], QStringLiteral("12"));
        // Typing the code again reloads the stored row, which shows that the limit was really
        // saved.
        EXPECT_EQ(w.Msk1[12]->Text(), QStringLiteral("2500"));
        // Changes the description under the same code, this time with an apostrophe. The second
        // save must replace the first row and not add another.
        Retype(*w.Msk1[1], QStringLiteral("L'ABC"));
        Click(*w.Command1[0]);
        Click(*w.Command1[5]);
    });
    // A single row for code 12 after two saves, and FLAG 0 because the send went through.
    EXPECT_EQ(cells(QStringLiteral("SELECT CODSHS, DESSHS, COL1, COL2, LIMIT1, LIMIT2, FLAG FROM SHCODEREP")),
              QStringList{"12|L'ABC|7|0|2500|0|0"});
    // The description is padded to 20 characters: the 5 of L'ABC and 15 blanks. Then come ten
    // two-digit columns, 07 and nine times 00, and the limit 2500 as 0002500 with zeros after it.
    EXPECT_EQ(sent("000287"), QStringList{QStringLiteral("0002870000000500012L'ABC") + QString(15, u' ') + "07"
                                          + QString(18, u'0') + "00025000000000"});
}

// Three clicks on delete: one without a code, one cancelled and one confirmed.
TEST_F(DepartmentTraceWindowsRoad, DeletingAShortCodeNeedsACode)
{
    // Code 0 is stored on purpose: if an empty code were read as 0, the first click would mark
    // this row.
    db().execute(QStringLiteral("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, FLAG) VALUES (5, 0, 'ZERO', 0), "
                                "(5, 12, 'ABC', 0)"));
    // The first click takes two answers, the question and then the error. The second takes Cancel,
    // and the third takes the question and the confirmation.
    fromDepartment<SHCOLREP>("5", 10, {{ui::mb::OK, "Siete sicuri di voler cancellare il codice breve selezionato"}, {ui::mb::OK, "cancellazione del codice breve"}, {ui::mb::Cancel, "cancellare"}, {ui::mb::OK, "cancellare"}, {ui::mb::OK, "Codice breve cancellato"}}, [&](SHCOLREP& w) {
        Click(*w.Command1[1]);  // an empty code: nothing marked
        Type(*w.Msk1[0], QStringLiteral("12"));
        Click(*w.Command1[1]);  // Cancel still empties the fields
        EXPECT_EQ(w.Msk1[1]->Text(), QString());
        EXPECT_EQ(w.Msk1[12]->Text(), QStringLiteral("0"));
        // Nothing is retyped, yet code 12 gets marked below, so Cancel must have left the code
        // itself in its field.
        Click(*w.Command1[1]);
    });
    EXPECT_EQ(road.boxes.value(1), QStringLiteral("Errore|E' accaduto un'errore durante la cancellazione del codice breve"));
    EXPECT_EQ(cells(QStringLiteral("SELECT CODSHS, FLAG FROM SHCODEREP ORDER BY CODSHS")), (QStringList{"0|0", "12|2"}));
}

// Ties lot 7 to a short code over three saves and checks that the ticks survive a change of lot.
TEST_F(DepartmentTraceWindowsRoad, ALotRowIsTiedToAShortCodeWithItsTicks)
{
    db().execute(QStringLiteral("DELETE FROM RTRC"));
    db().execute(QStringLiteral("DELETE FROM DTRC"));
    // The heading row of another department comes after the general register's.
    db().execute(QStringLiteral(
        "INSERT INTO RTRC (CODREP, CODGM, RIGA, STATUS, RIGA1, RIGA2, RIGA3, RIGA5) VALUES "
        "(4, 0, 0, 0, 'Altro', 'Altro', 'Altro', 'Altro'), (0, 0, 0, 0, 'Origine', 'Nato in', '  ', 'Lotto'), "
        "(0, 0, 7, 0, 'ITALIA', 'FRANCIA', NULL, 'L7'), (0, 0, 8, 10, 'CHIUSO', 'CHIUSO', NULL, 'L8')"));
    fromDepartment<DTRC>("3", 6, {{ui::mb::OK, "Informazioni inserite"}, {ui::mb::OK, "Informazioni inserite"},
                                  {ui::mb::OK, "Informazioni inserite"}}, [&](DTRC& w) {
        EXPECT_EQ(w.Label2[0]->text(), QStringLiteral("Origine"));  // no lot texts for the blank row
        EXPECT_TRUE(w.Check1[2]->isHidden());  // a blank heading hides its line
        EXPECT_TRUE(w.Check1[3]->isHidden());
        Type(*w.Msk1[0], QStringLiteral("7"));
        EXPECT_EQ(w.Label2[1]->text(), QStringLiteral("Nato in FRANCIA"));
        // A lot with no association yet proposes its own number as the short code and LOTTO with
        // that number as the description.
        EXPECT_EQ(w.Msk1[1]->Text(), QStringLiteral("7"));
        EXPECT_EQ(w.Msk1[2]->Text(), QStringLiteral("LOTTO 7"));
        // Ticks columns 1, 2 and 5, the three with a heading.
        for (int i : {0, 1, 4})
            Click(*w.Check1[i]);
        Retype(*w.Msk1[1], QStringLiteral("12"));
        Retype(*w.Msk1[2], QStringLiteral("Manzo d'Italia"));
        SaveScreen(w, QStringLiteral("DTRC-lot7"));
        Click(*w.Command1[0]);
        EXPECT_EQ(w.Msk1[2]->Text(), QStringLiteral("Manzo d'Italia"));  // kept after the save
        // The second save runs with an empty code and must replace the first row without losing
        // the ticks.
        Retype(*w.Msk1[1], QString());
        Click(*w.Command1[0]);
        Retype(*w.Msk1[0], QStringLiteral("8"));  // a closed lot: the bare headings
        // Lot 8 has STATUS 10, so its texts are left out and the label falls back to the heading
        // alone.
        EXPECT_EQ(w.Label2[1]->text(), QStringLiteral("Nato in"));
        Retype(*w.Msk1[0], QStringLiteral("7"));  // the stored ticks come back
        EXPECT_TRUE(w.Check1[4]->isChecked());
        EXPECT_FALSE(w.Check1[3]->isChecked());
        // The code was saved empty, so 12 is typed again for the last save to store it.
        Retype(*w.Msk1[1], QStringLiteral("12"));
        Click(*w.Command1[0]);
    });
    // Each tick writes the lot number in its column: 07 07 00 00 07 and then zeros. MACINATO stays
    // all zeros because no box of Check2 was ticked. CODBR2 is CODBR1 plus 50, here 12 and 62,
    // with the same description. The row is stored under department 0 although the window was
    // opened from 3.
    EXPECT_EQ(cells(QStringLiteral("SELECT CODREP, LOTTO, NORMALE, MACINATO, FLAG, CODBR1, DESBR1, CODBR2, DESBR2 "
                                   "FROM DTRC")),
              QStringList{"0|7|07070000070000000000|00000000000000000000|0|12|Manzo d'Italia|62|Manzo d'Italia"});
}

// The label of a line is its heading, a space and the lot's text. A NULL heading counts as empty
// text, so column 4 gives a space and X8.
TEST_F(DepartmentTraceWindowsRoad, ANullHeadingIsAnEmptyOneUnderWhichEachLotStandsAlone)
{
    db().execute(QStringLiteral("DELETE FROM RTRC"));
    // Both lots have a text in column 4 while its heading is NULL, which keeps an empty heading
    // apart from an empty text.
    db().execute(QStringLiteral(
        "INSERT INTO RTRC (CODREP, CODGM, RIGA, STATUS, RIGA1, RIGA4) VALUES (0, 0, 0, 0, 'Origine', NULL), "
        "(0, 0, 7, 0, 'ITALIA', 'X7'), (0, 0, 8, 0, 'FRANCIA', 'X8')"));
    fromDepartment<DTRC>("3", 6, {}, [&](DTRC& w) {
        Type(*w.Msk1[0], QStringLiteral("7"));
        // Moves straight from one lot to another: the label must be built again from the heading,
        // not added to what lot 7 left there.
        Retype(*w.Msk1[0], QStringLiteral("8"));
        EXPECT_EQ(w.Label2[0]->text(), QStringLiteral("Origine FRANCIA"));
        EXPECT_EQ(w.Label2[3]->text(), QStringLiteral(" X8"));  // not " X7 X8"
        // The line stays hidden even though its label now has text, because the heading alone
        // decides.
        EXPECT_TRUE(w.Label2[3]->isHidden());
        EXPECT_TRUE(w.Check1[3]->isHidden());
        EXPECT_TRUE(w.Check2[3]->isHidden());
    });
}

// An empty row number stops the save, while an empty short code does not.
TEST_F(DepartmentTraceWindowsRoad, ALotAssociationWithABlankShortCodeAndABlankRow)
{
    db().execute(QStringLiteral("DELETE FROM DTRC"));
    fromDepartment<DTRC>("3", 6, {{ui::mb::OK, "un errore durante il salvataggio"}, {ui::mb::OK, "Informazioni inserite"}},
                         [&](DTRC& w) {
        Click(*w.Command1[0]);  // no row number: nothing written
        Type(*w.Msk1[0], QStringLiteral("5"));
        // Removes the proposed code 5 but leaves the proposed description, which is stored as
        // LOTTO 5.
        Retype(*w.Msk1[1], QString());
        Click(*w.Command1[0]);
    });
    EXPECT_EQ(road.boxes.value(0), QStringLiteral("Errore|E' accaduto un errore durante il salvataggio delle informazioni"));
    // The empty code is stored as 0, and the second code follows it as 0 plus 50.
    EXPECT_EQ(cells(QStringLiteral("SELECT LOTTO, CODBR1, CODBR2, DESBR1 FROM DTRC")), QStringList{"5|0|50|LOTTO 5"});
}

}  // namespace
}  // namespace talvero::test
