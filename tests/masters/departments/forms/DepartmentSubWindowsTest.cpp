// The tares and EAN layouts windows of one department, as the department window opens them.
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "masters/departments/forms/EAN.h"
#include "masters/departments/forms/GRUPPOM.h"
#include "masters/departments/forms/TARE.h"
#include "masters/frame/forms/MasterWindow.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <sqlite3.h>

using namespace talvero;
using masters::MasterWindow;

namespace {

// Opens the tare, EAN layout and merchandise group windows on an upgraded schema and works them
// through their fields, buttons and list signals. A test fills the tables, opens a window, then
// checks three things against each other: the list, the entry fields and the stored rows. Fields
// get their text first and the signal for leaving them second, since some of the tidying happens
// only on leaving. Any message box needs its answer queued before the click that raises it.
class DepartmentSubWindows : public test::ShopDatabaseTest {
protected:
    // The base class is built first, so the shop database exists here, and the upgrade is done
    // before a test inserts its rows.
    DepartmentSubWindows() { test::UseUpgradedSchema(shop); }
    void TearDown() override { ui.verify(); }
    void exec(const QString& sql) { db().execute(sql); }
    // A statement straight on the database, past the dialect (a table moved away makes a count fail).
    void raw(const char* sql) { ASSERT_EQ(sqlite3_exec(db().handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK); }
    QList<QStringList> rows(const QString& sql) { return test::RawRows(db().handle(), sql); }
    // Both factories get department 12 and its name directly, so the caption "12 - PESCHERIA"
    // needs no row in REPARTI. The window has no parent; the caller takes ownership.
    static MasterWindow* open(QDialog* (*make)(const QString&, const QString&, QWidget*))
    {
        auto* window = dynamic_cast<MasterWindow*>(make(QStringLiteral("12"), QStringLiteral("PESCHERIA"), nullptr));
        window->show();
        return window;
    }
    // Emits the list's own signal for the row whose first column equals the code. A code that is
    // not listed emits nothing, and the checks after the call are what would notice it.
    static void click(MasterWindow& window, const QString& code)
    {
        for (int r = 0; r < window.ListView1->itemCount(); ++r)
            if (window.ListView1->item(r)->text(0) == code)
                emit window.ListView1->ItemClick(window.ListView1->item(r));
    }
    static QStringList listed(MasterWindow& window, int column)
    {
        QStringList out;
        for (int r = 0; r < window.ListView1->itemCount(); ++r)
            out << window.ListView1->item(r)->text(column);
        return out;
    }

    test::ScriptedUiScope ui;
};

TEST_F(DepartmentSubWindows, TaresListTheirWeightsAndATareInUseStays)
{
    // The weights pick out the formats: 1 takes the singular "Grammo" and 1500 gets a thousands
    // point. Tare 4 belongs to department 7 and must stay out of the list.
    exec("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (12, 1, 250, 0), (12, 2, 1, 0), (12, 3, 1500, 1), "
         "(7, 4, 90, 0)");
    // Three articles use tare 3, which gives the 3 in the refusal message further down.
    for (int plu = 1; plu <= 3; ++plu)
        exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, CODTARA, FLAG) VALUES (12, %1, 3, 0)").arg(plu));
    std::unique_ptr<MasterWindow> window(open(masters::departments::NewTARE));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tare per reparto"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("12 - PESCHERIA"));
    EXPECT_EQ(listed(*window, 1), (QStringList{"250 Grammi", "1 Grammo", "1.500 Grammi"}));
    EXPECT_EQ(window->Msk1[1]->Text(), QStringLiteral("0"));
    test::SaveScreen(*window, QStringLiteral("TARE"));
    EXPECT_EQ(test::ControlsOutOfSight(*window), QStringList());

    click(*window, QStringLiteral("3"));
    // The field holds the bare number 1500, while the list shows the same weight as "1.500
    // Grammi".
    EXPECT_EQ(window->Msk1[1]->Text(), QStringLiteral("1500"));
    ui->answer(ui::mb::OK);
    window->Command2[1]->click();
    EXPECT_EQ(ui->boxes().back().title, QStringLiteral("ATTENZIONE"));
    // The text is compared exactly, including the two blanks before the count.
    EXPECT_EQ(ui->boxes().back().text,
              QStringLiteral("Non e' possibile cancellare questa tara perche' utilizzata da  3 plu."));
    // A count that cannot be made refuses the delete as well.
    raw("ALTER TABLE PLU RENAME TO PLU_AWAY");
    ui->answer(ui::mb::OK);
    window->Command2[1]->click();
    EXPECT_EQ(ui->boxes().back().title, QStringLiteral("Error in CountPluForTare()"));
    raw("ALTER TABLE PLU_AWAY RENAME TO PLU");
    // FLAG still has its inserted value 1 after both refusals, and the fields keep showing tare 3.
    EXPECT_EQ(rows("SELECT FLAG FROM TARA WHERE CODTARA = 3"), (QList<QStringList>{{"1"}}));
    EXPECT_EQ(window->Msk1[0]->Text(), QStringLiteral("3"));

    // A new tare of the department.
    window->Command2[4]->click();
    test::TypeText(*window->Msk1[0], QStringLiteral("5"));
    emit window->Msk1[0]->LostFocus();
    // The leading zero is dropped when the field is left, so "0120" reads "120" before anything is
    // saved.
    test::TypeText(*window->Msk1[1], QStringLiteral("0120"));
    emit window->Msk1[1]->LostFocus();
    EXPECT_EQ(window->Msk1[1]->Text(), QStringLiteral("120"));
    window->Command2[0]->click();
    // The department was never typed: 12 comes from the window, and a newly inserted tare gets
    // FLAG 1.
    EXPECT_EQ(rows("SELECT CODREP, TARAW, FLAG FROM TARA WHERE CODTARA = 5"), (QList<QStringList>{{"12", "120", "1"}}));
    // Code 4 is missing between 3 and 5 because that tare belongs to department 7.
    EXPECT_EQ(listed(*window, 0), (QStringList{"1", "2", "3", "5"}));
}

TEST_F(DepartmentSubWindows, EanLayoutsKeepOneFinalCAndRefuseBadSymbols)
{
    // Emptying the table first leaves code 1 as the only known kind, so code 7 below is certain to
    // be unknown.
    exec("DELETE FROM MODEAN");
    exec("INSERT INTO MODEAN (CODEAN, DESEAN) VALUES (1, 'Scontrino a peso')");
    std::unique_ptr<MasterWindow> window(open(masters::departments::NewEAN));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Codici EAN per reparto"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("12 - PESCHERIA"));
    auto* kind = window->findChild<QLabel*>(QStringLiteral("Label3"));
    test::TypeText(*window->Msk1[0], QStringLiteral("1"));
    // The description follows the typing; the signal for leaving the field comes only afterwards.
    EXPECT_EQ(kind->text(), QStringLiteral("Scontrino a peso"));
    emit window->Msk1[0]->LostFocus();
    // Typed in small letters, the layout turns to capitals on leaving the field.
    test::TypeText(*window->Msk1[1], QStringLiteral("2ppppp0qqqqq"));
    emit window->Msk1[1]->LostFocus();
    EXPECT_EQ(window->Msk1[1]->Text(), QStringLiteral("2PPPPP0QQQQQ"));
    window->Command2[0]->click();
    // The field takes 12 symbols and the save appends the "C", which makes the 13 characters the
    // length message speaks of.
    EXPECT_EQ(rows("SELECT CODREP, CODEAN, DESEAN FROM CODICIEAN"), (QList<QStringList>{{"12", "1", "2PPPPP0QQQQQC"}}));
    // Loaded again it shows the 12 symbols; saved unchanged it still has one "C".
    click(*window, QStringLiteral("1"));
    EXPECT_EQ(window->Msk1[1]->Text(), QStringLiteral("2PPPPP0QQQQQ"));
    window->Command2[0]->click();
    EXPECT_EQ(rows("SELECT DESEAN FROM CODICIEAN"), (QList<QStringList>{{"2PPPPP0QQQQQC"}}));
    EXPECT_EQ(listed(*window, 1), QStringList{"2PPPPP0QQQQQC"});

    // The first layout has 11 symbols, so even with the final "C" it reaches 12 and not 13. The
    // second has the right length but an X as its third symbol, the position named in the message.
    const std::pair<const char*, const char*> refused[] = {
        {"2PPPPP0QQQQ", "Il codice EAN deve essere lungo 13 caratteri."},
        {"2PXPPP0QQQQQ", "Incongruenza caratteri nella posizione  3 della codifica EAN."}};
    for (const auto& [layout, message] : refused) {
        window->Command2[4]->click();
        test::TypeText(*window->Msk1[0], QStringLiteral("7"));
        // Code 7 is reported as unknown in the label only; the box raised by the save is still
        // about the layout.
        EXPECT_EQ(kind->text(), QStringLiteral("Codice non trovato in tabella"));
        emit window->Msk1[0]->LostFocus();
        test::TypeText(*window->Msk1[1], QString::fromLatin1(layout));
        ui->answer(ui::mb::OK);
        window->Command2[0]->click();
        EXPECT_EQ(ui->boxes().back().text, QString::fromLatin1(message));
    }
    // The one row is the layout saved earlier, so neither refused entry was stored.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM CODICIEAN"), (QList<QStringList>{{"1"}}));
    test::SaveScreen(*window, QStringLiteral("EAN"));
    EXPECT_EQ(test::ControlsOutOfSight(*window), QStringList());
}

TEST_F(DepartmentSubWindows, MerchandiseGroupsOfTheDepartmentPickedInTheSideList)
{
    // Group code 1 exists in both departments, as CARNI in 3 and PESCE in 5, so a description
    // looked up by group code alone could be the wrong one.
    exec("INSERT INTO REPARTI (CODREP, DESREP, FLAG) VALUES (3, 'MACELLERIA', 0), (5, 'PESCHERIA', 0)");
    exec("INSERT INTO GMERCE (CODREP, CODGM, DESGM, CODCPR, FLAG) VALUES (3, 1, 'CARNI', 0, 0), "
         "(3, 2, 'BOVINO ADULTO', 1, 0), (5, 1, 'PESCE', 0, 0)");
    // This factory takes only a parent, since the department is chosen inside the window, so the
    // open() helper does not fit.
    std::unique_ptr<MasterWindow> window(dynamic_cast<MasterWindow*>(masters::departments::NewGRUPPOM(nullptr)));
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Anagrafica gruppi merceologici"));
    auto* picks = window->findChild<common::ListView*>(QStringLiteral("ListView2"));
    ASSERT_EQ(picks->itemCount(), 2);
    // The main list stays empty until a department is picked in the side list.
    EXPECT_EQ(window->ListView1->itemCount(), 0);
    emit picks->ItemClick(picks->item(0));
    EXPECT_EQ(window->Msk1[0]->Text(), QStringLiteral("3"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label2_0"))->text(), QStringLiteral("MACELLERIA"));
    EXPECT_EQ(listed(*window, 1), (QStringList{"CARNI", "BOVINO ADULTO"}));
    click(*window, QStringLiteral("2"));
    // Group 2 was stored with CODCPR 1, and the label beside it shows the name of group 1 in the
    // same department, CARNI.
    EXPECT_EQ(window->Msk1[3]->Text(), QStringLiteral("1"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label2_1"))->text(), QStringLiteral("CARNI"));
    EXPECT_GT(window->Command2[5]->x(), window->Command2[3]->x());  // "&Trasmetti" at the right end
    test::SaveScreen(*window, QStringLiteral("GRUPPOM"));
    EXPECT_EQ(test::ControlsOutOfSight(*window), QStringList());
}

}  // namespace
