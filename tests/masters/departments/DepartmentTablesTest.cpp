// Tares, EAN layouts and the department copy, without their windows.
#include "masters/departments/DepartmentCopy.h"
#include "masters/departments/EanLayouts.h"
#include "masters/departments/Tares.h"
#include "masters/frame/FakeMasterView.h"
#include "masters/frame/MasterController.h"
#include "state/Setup.h"
#include "state/CurrentUser.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

using namespace talvero;

namespace {

// Shared base for the tare, layout and copy tests: an upgraded shop database, scripted message
// boxes, and raw reads that show the stored values past the dialect layer.
class DepartmentTables : public test::ShopDatabaseTest {
protected:
    DepartmentTables() { test::UseUpgradedSchema(shop); }
    // The user's department list is global state. Clearing it in the destructor keeps a list set
    // by one test from restricting the next, even when an assertion ends that test early.
    ~DepartmentTables() override { settings::RepartiUtente.clear(); }
    void TearDown() override { ui.verify(); }
    void exec(const QString& sql) { db().execute(sql); }
    // A statement straight on the database, past the dialect (a table moved away makes a count fail).
    void raw(const char* sql) { ASSERT_EQ(sqlite3_exec(db().handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK); }
    QList<QStringList> rows(const QString& sql) { return test::RawRows(db().handle(), sql); }

    test::ScriptedUiScope ui;
};

TEST_F(DepartmentTables, TareWeightsListWithTheirUnit)
{
    // Only a weight of 1 takes the singular; 0 is plural like the rest. Thousands are grouped with
    // a dot, so 1500 reads 1.500.
    EXPECT_EQ(departments::TareWeightText(basic::Variant(int32_t(250))), QStringLiteral("250 Grammi"));
    EXPECT_EQ(departments::TareWeightText(basic::Variant(int32_t(1))), QStringLiteral("1 Grammo"));
    EXPECT_EQ(departments::TareWeightText(basic::Variant(int32_t(0))), QStringLiteral("0 Grammi"));
    EXPECT_EQ(departments::TareWeightText(basic::Variant(int32_t(1500))), QStringLiteral("1.500 Grammi"));
}

// The tares or layouts window of one department, without the window.
struct DepartmentWindow {
    // The scope is set and the window's own parts are installed before load, so the first list is
    // already limited to the department and formatted by those parts. Passing the installer as a
    // function lets tares and EAN layouts share this struct.
    DepartmentWindow(const masters::MasterTableSpec& spec, void (*install)(masters::TableController&),
                     const QString& department)
        : view({0, 1}), controller(spec, view)
    {
        controller.setScope(department);
        install(controller);
        controller.load();
    }
    // Imitates a keystroke: the text goes into the view and the controller is told of the change.
    // A test that calls only setFieldText changes the field without that notice.
    void type(int index, const QString& text)
    {
        view.setFieldText(index, text);
        controller.fieldChanged(index);
    }
    // Leaving the code field looks the code up and may fill the value field, so the value has to
    // be typed afterwards or the stored one would replace it.
    void enter(const QString& code, const QString& value)
    {
        type(0, code);
        controller.keyLeft();
        type(1, value);
    }
    // Declared before the controller, which is built on it: members are created in this order and
    // destroyed in reverse, so the view outlives the controller.
    test::FakeMasterView view;
    masters::MasterController controller;
};

TEST_F(DepartmentTables, TaresOfTheDepartmentListSaveAndComeBack)
{
    // The rows cover the three FLAG states in department 4, out of code order, plus a row of
    // department 6 with the same code as the deleted tare.
    exec("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (4, 2, 250, 0)");
    exec("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (4, 1, 1, 1)");
    exec("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (4, 3, 1500, 2)");
    exec("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (6, 3, 100, 0)");
    DepartmentWindow w(departments::TaresTable(), departments::InstallTareParts, "4");
    EXPECT_EQ(w.view.headers, (QStringList{"Codice", "Tara"}));
    // The list is sorted by code and leaves out tare 3, marked deleted, and the tare of department
    // 6.
    EXPECT_EQ(w.view.rows, (std::vector<QStringList>{{"1", "1 Grammo"}, {"2", "250 Grammi"}}));
    EXPECT_EQ(w.view.fieldText(1), QStringLiteral("0"));
    // A tare marked deleted is found by its code and comes back with the save.
    w.type(0, QStringLiteral("3"));
    // The lookup fills the field with the bare number 1500, not the list text "1.500 Grammi",
    // because the field is what gets edited and saved.
    w.controller.keyLeft();
    EXPECT_EQ(w.view.fieldText(1), QStringLiteral("1500"));
    EXPECT_EQ(w.view.saveCaption, QStringLiteral("&Modifica"));
    // Leaving the weight field normalises the number: 0050 becomes 50.
    w.type(1, QStringLiteral("0050"));
    w.controller.descriptionLeft();
    EXPECT_EQ(w.view.fieldText(1), QStringLiteral("50"));
    ASSERT_EQ(w.controller.save(), masters::SaveOutcome::Done);
    // A new code: no weight until the field is left, which writes 0.
    w.type(0, QStringLiteral("7"));
    w.controller.keyLeft();
    // Finding no stored tare is not enough to allow a save; the button stays off until leaving the
    // weight field has put a 0 there.
    EXPECT_FALSE(w.view.saveEnabled);
    w.controller.descriptionLeft();
    EXPECT_EQ(w.view.fieldText(1), QStringLiteral("0"));
    EXPECT_TRUE(w.view.saveEnabled);
    ASSERT_EQ(w.controller.save(), masters::SaveOutcome::Done);
    // Tare 3 went from FLAG 2 to 1 with its new weight, and tare 7 was added with 1, so both wait
    // to be sent. Tare 3 of department 6 is untouched although it has the same code.
    EXPECT_EQ(rows("SELECT CODREP, CODTARA, TARAW, FLAG FROM TARA ORDER BY CODREP, CODTARA"),
              (QList<QStringList>{{"4", "1", "1", "1"},
                                  {"4", "2", "250", "0"},
                                  {"4", "3", "50", "1"},
                                  {"4", "7", "0", "1"},
                                  {"6", "3", "100", "0"}}));
    EXPECT_EQ(w.view.keys(), (QStringList{"1", "2", "3", "7"}));
    // The save before emptied the fields, so saving again finds no code and ends in a message.
    ui->answer(ui::mb::OK);
    EXPECT_EQ(w.controller.save(), masters::SaveOutcome::Refused);
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Digitare il codice tara."));
    // The report path is the configured folder plus TARA.RPT. The filter puts the department in
    // quotes, unlike the one for EAN layouts.
    settings::setup().CartellaRapporti = QStringLiteral("C:\\R");
    w.controller.print();
    EXPECT_EQ(w.view.printed, (QStringList{QString(), "{Tara.CODREP} = '4'", "C:\\R\\TARA.RPT"}));
}

TEST_F(DepartmentTables, ATareInUseOrUncountedStays)
{
    exec("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (4, 2, 250, 0)");
    // Articles 1 and 2 are live and 3 is marked deleted (FLAG 2). All three name tare 2, so the
    // message must say 3.
    for (int plu = 1; plu <= 3; ++plu)  // a deleted article counts as well
        exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, CODTARA, FLAG) VALUES (4, %1, 2, %2)")
                 .arg(plu)
                 .arg(plu == 3 ? 2 : 0));
    DepartmentWindow w(departments::TaresTable(), departments::InstallTareParts, "4");
    w.controller.listClicked(QStringLiteral("2"));
    // A single OK is queued: a tare in use brings up a message and no question to confirm.
    ui->answer(ui::mb::OK);
    w.controller.remove();
    EXPECT_EQ(ui->boxes().back().text,
              QStringLiteral("Non e' possibile cancellare questa tara perche' utilizzata da  3 plu."));
    EXPECT_EQ(ui->boxes().back().title, QStringLiteral("ATTENZIONE"));
    EXPECT_EQ(w.view.fieldText(0), QStringLiteral("2"));  // the fields stay
    // A count that fails refuses the delete too, with no question.
    raw("ALTER TABLE PLU RENAME TO PLU_AWAY");
    // With PLU renamed the count cannot run. An unknown count is treated like a tare in use, so
    // the delete stops after the error message.
    ui->answer(ui::mb::OK);
    w.controller.remove();
    EXPECT_EQ(ui->boxes().back().title, QStringLiteral("Error in CountPluForTare()"));
    raw("ALTER TABLE PLU_AWAY RENAME TO PLU");
    // FLAG is still 0 after both refused attempts.
    EXPECT_EQ(rows("SELECT FLAG FROM TARA"), (QList<QStringList>{{"0"}}));
    // Unused: the question, then the mark with the weight shown.
    exec("DELETE FROM PLU");
    // The delete writes the weight now in the field together with the mark: the stored 250 becomes
    // 300 with FLAG 2.
    w.view.setFieldText(1, QStringLiteral("300"));
    ui->answer(ui::mb::Yes);
    w.controller.remove();
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Nessun plu utilizza questa tara.\r\nConfermare la cancellazione ?"));
    EXPECT_EQ(rows("SELECT TARAW, FLAG FROM TARA"), (QList<QStringList>{{"300", "2"}}));
    // The row is still in TARA with its mark; only the list drops it.
    EXPECT_TRUE(w.view.rows.empty());
}

TEST_F(DepartmentTables, ADeletedDepartmentSavedAgainBringsItsTaresBack)
{
    // FLAG 1 means changed but alive, so the first BringBackDepartmentTares call has nothing to
    // do, even though tare 2 is marked deleted.
    exec("INSERT INTO REPARTI (CODREP, DESREP, FLAG) VALUES (4, 'GASTRONOMIA', 1)");
    exec("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (4, 1, 250, 0)");
    exec("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (4, 2, 300, 2)");  // deleted on its own
    exec("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (6, 1, 100, 2)");
    // A live department: its own deleted tare stays deleted.
    departments::BringBackDepartmentTares("4");
    EXPECT_EQ(rows("SELECT CODREP, CODTARA, FLAG FROM TARA ORDER BY CODREP, CODTARA"),
              (QList<QStringList>{{"4", "1", "0"}, {"4", "2", "2"}, {"6", "1", "2"}}));
    // Deleted with its tares, then saved again: every tare of it comes back, the one deleted
    // before as well (TARA keeps no mark telling them apart); other departments keep theirs.
    exec("UPDATE REPARTI SET FLAG = 2 WHERE CODREP = 4");
    // REPARTI still has FLAG 2 for department 4 when both calls run. With FLAG 1 there, the same
    // BringBackDepartmentTares call changed nothing.
    departments::MarkDepartmentTaresDeleted("4");
    departments::BringBackDepartmentTares("4");
    // Tare 1 went 0, 2, 1 and tare 2 went 2, 2, 1. They come back as changed, not as in step, so
    // the scales will receive them again.
    EXPECT_EQ(rows("SELECT CODREP, CODTARA, FLAG FROM TARA ORDER BY CODREP, CODTARA"),
              (QList<QStringList>{{"4", "1", "1"}, {"4", "2", "1"}, {"6", "1", "2"}}));
}

TEST_F(DepartmentTables, EanLayoutsAreCheckedAndStoredWithOneFinalC)
{
    // The same code in another department shows that saving and deleting for department 3 stay
    // within that department.
    exec("INSERT INTO CODICIEAN (CODREP, CODEAN, DESEAN, FLAG) VALUES (5, '01', '9999999999999', 0)");
    DepartmentWindow w(departments::EanLayoutsTable(), departments::InstallEanParts, "3");
    // Twelve symbols are typed in lower case; the save turns them to capitals and adds the final
    // C, giving the 13 characters stored.
    w.enter(QStringLiteral("01"), QStringLiteral("2ppppp0qqqqq"));
    ASSERT_EQ(w.controller.save(), masters::SaveOutcome::Done);
    EXPECT_EQ(rows("SELECT DESEAN FROM CODICIEAN WHERE CODREP = 3"), (QList<QStringList>{{"2PPPPP0QQQQQC"}}));
    // Loaded, it shows its 12 symbols; saved again unchanged it keeps one "C".
    w.controller.listClicked(QStringLiteral("01"));
    // The C is taken off on loading. If it stayed in the field, the next save would work on 13
    // symbols instead of 12.
    EXPECT_EQ(w.view.fieldText(1), QStringLiteral("2PPPPP0QQQQQ"));
    ASSERT_EQ(w.controller.save(), masters::SaveOutcome::Done);
    EXPECT_EQ(rows("SELECT DESEAN FROM CODICIEAN WHERE CODREP = 3"), (QList<QStringList>{{"2PPPPP0QQQQQC"}}));

    // keepsChanged tells whether the controller still reports unsaved changes after the refusal: a
    // wrong length keeps them, a wrong character drops them. The first layout has 11 symbols, and
    // its message says 13 because the final C is counted. In the others the X is symbol 3 and the
    // blank is symbol 5, counting from 1.
    const struct {
        const char* layout;
        bool keepsChanged;
        const char* message;
    } refused[] = {
        {"2PPPPP0QQQQ", true, "Il codice EAN deve essere lungo 13 caratteri."},
        {"2PXPPP0QQQQQ", false, "Incongruenza caratteri nella posizione  3 della codifica EAN."},
        {"2PPP P0QQQQQ", false, "Incongruenza caratteri nella posizione  5 della codifica EAN."},
    };
    for (const auto& c : refused) {
        w.enter(QStringLiteral("02"), QString::fromLatin1(c.layout));
        ui->answer(ui::mb::OK);
        EXPECT_EQ(w.controller.save(), masters::SaveOutcome::Refused) << c.layout;
        EXPECT_EQ(ui->boxes().back().text, QString::fromLatin1(c.message));
        EXPECT_EQ(w.controller.dataChanged(), c.keepsChanged) << c.layout;
    }
    // Twelve D symbols are accepted too. The list shows stored text with its C, and code 02 is
    // missing because each of its saves was refused.
    w.enter(QStringLiteral("03"), QStringLiteral("DDDDDDDDDDDD"));
    ASSERT_EQ(w.controller.save(), masters::SaveOutcome::Done);
    EXPECT_EQ(w.view.rows, (std::vector<QStringList>{{"01", "2PPPPP0QQQQQC"}, {"03", "DDDDDDDDDDDDC"}}));
    // The delete removes the department's row only.
    w.controller.listClicked(QStringLiteral("01"));
    // Unlike a tare, a layout is really removed from its table and not marked with FLAG 2.
    ui->answer(ui::mb::Yes);
    w.controller.remove();
    EXPECT_EQ(rows("SELECT CODREP, CODEAN FROM CODICIEAN ORDER BY CODREP"),
              (QList<QStringList>{{"3", "03"}, {"5", "01"}}));
    // The filter compares the department as a number, without quotes.
    w.controller.print();
    EXPECT_EQ(w.view.printed.value(1), QStringLiteral("{CodiciEAN.CODREP} = 3"));

    // MODEAN is emptied first so that the single row below decides the answers: a known kind gives
    // its description, an unknown one a fixed text, and an empty code no text at all.
    exec("DELETE FROM MODEAN");
    exec("INSERT INTO MODEAN (CODEAN, DESEAN) VALUES (1, 'Scontrino peso')");
    EXPECT_EQ(departments::EanKindText(QStringLiteral("1")), QStringLiteral("Scontrino peso"));
    EXPECT_EQ(departments::EanKindText(QStringLiteral("7")), QStringLiteral("Codice non trovato in tabella"));
    EXPECT_EQ(departments::EanKindText(QString()), std::nullopt);
}

// Adds a full source department 1 and an older target department 5 to the shared fixture, so a
// copy has rows both to bring over and to replace.
class DepartmentCopy : public DepartmentTables {
protected:
    DepartmentCopy()
    {
        // The doubled quote is SQL for L'OFFERTA. The copy has to carry the apostrophe through
        // intact.
        exec("INSERT INTO REPARTI (CODREP, DESREP, REPPRI, DESSCO1, PRECON, CARICO, TRACC, FLAG) "
             "VALUES (1, 'MACELLERIA', '2', 'L''OFFERTA', 1, 1, -1, 1)");
        exec("INSERT INTO BILREP (CODBIL, CONTAT, CODREP, DESREP, MASTER) VALUES (1, 4, 1, 'MACELLERIA', 1)");
        exec("INSERT INTO CODICIEAN (CODREP, CODEAN, DESEAN, FLAG) VALUES (1, '01', '2PPPPP0QQQQQC', 1)");
        // Marked deleted on purpose: the copy is expected to take the mark along.
        exec("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (1, 1, 250, 2)");
        exec("INSERT INTO SHCODE (CODREP, CODPLU) VALUES (1, 42)");
        exec("INSERT INTO COLLEG (CODREP) VALUES (1)");
        exec("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (1, 42, 'BISTECCA', 1)");
        exec("INSERT INTO FISSI (COD, CODBIL, CODREP) VALUES ('A', 1, 1)");
        exec("INSERT INTO FISSI1 (REPARTO, BILANCIA, TASTIERA) VALUES (1, 1, 'T1')");
        // This row names a department in four columns, which lets the copy test show which of them
        // change and which stay.
        exec("INSERT INTO FISSI2 (CODREPARTO, CODBILANCIA, COD, CODREP1, CODPLU1, CODREP2, CODPLU2, REPARTO) "
             "VALUES (1, 1, 7, 1, 42, 1, 43, 0)");
        exec("INSERT INTO TRACC (CODREP, CODPLU) VALUES (1, 42)");
        exec("INSERT INTO GMERCE (CODREP, CODGM, DESGM, CODCPR, FLAG) VALUES (1, 3, 'CARNI', 0, 1)");
        exec("INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (1, 42, 'MANZO', 1)");
        exec("INSERT INTO ETIPLU (CODREP, CODPLU) VALUES (1, 42)");
        // Department 5 as it stood before.
        exec("INSERT INTO REPARTI (CODREP, DESREP, FLAG) VALUES (5, 'VECCHIO', 0)");
        // Tare 9 exists only in the target: it must vanish after a good copy and still be there
        // after a failed one.
        exec("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (5, 9, 90, 0)");
    }
    // The column is a parameter because the tables name their department differently: CODREP,
    // REPARTO or CODREPARTO.
    long count(const char* table, const char* column, int department)
    {
        return shop.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3")
                               .arg(QLatin1String(table), QLatin1String(column))
                               .arg(department))
            .toString()
            .toLong();
    }
};

TEST_F(DepartmentCopy, CopiesTheDepartmentAndEveryDependentRow)
{
    ASSERT_TRUE(departments::CopyDepartment("1", "5", "NUOVO"));
    // The target takes the new name and the source's settings, but FLAG becomes 0 although the
    // source has 1.
    EXPECT_EQ(rows("SELECT DESREP, REPPRI, DESSCO1, PRECON, CARICO, TRACC, FLAG FROM REPARTI WHERE CODREP = 5"),
              (QList<QStringList>{{"NUOVO", "2", "L'OFFERTA", "1", "1", "-1", "0"}}));
    // Walks the list that the copy itself publishes, so a new table is compared without changing
    // the test. It needs a row of department 1 in the constructor, since 0 equals 0 as well.
    for (const departments::CopiedTable& t : departments::CopiedTables)
        EXPECT_EQ(count(t.table, t.column, 5), count(t.table, t.column, 1)) << t.table;
    // The target's own tare 9 is gone, and tare 1 arrived with its FLAG 2.
    EXPECT_EQ(rows("SELECT CODTARA, FLAG FROM TARA WHERE CODREP = 5"), (QList<QStringList>{{"1", "2"}}));
    EXPECT_EQ(rows("SELECT DESREP, MASTER, CONTAT FROM BILREP WHERE CODREP = 5"),
              (QList<QStringList>{{"NUOVO", "1", "4"}}));
    // CODREPARTO and REPARTO move to 5, the latter from 0. CODREP1 and CODREP2 stay at 1, so the
    // entries still point to articles of the source department.
    EXPECT_EQ(rows("SELECT REPARTO, CODREP1, CODREP2 FROM FISSI2 WHERE CODREPARTO = 5"),
              (QList<QStringList>{{"5", "1", "1"}}));
}

TEST_F(DepartmentCopy, AFailureMidwayLeavesTheTargetAsItWas)
{
    // The tenth table's insert fails (the layer runs no trigger body, so straight on the file).
    ASSERT_EQ(sqlite3_exec(db().handle(),
                           "CREATE TRIGGER NOGMERCE BEFORE INSERT ON GMERCE WHEN NEW.CODREP = 5 "
                           "BEGIN SELECT RAISE(ABORT, 'no'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The trigger fires only for rows of department 5, so the seeded source is unaffected. Tables
    // handled before GMERCE have already been changed when it fails, and all of that must be
    // undone.
    EXPECT_FALSE(departments::CopyDepartment("1", "5", "NUOVO"));
    EXPECT_EQ(rows("SELECT CODREP, DESREP FROM REPARTI ORDER BY CODREP"),
              (QList<QStringList>{{"1", "MACELLERIA"}, {"5", "VECCHIO"}}));
    // Tare 9 being present shows that the removal of the old target rows was undone too, not just
    // the inserts.
    EXPECT_EQ(rows("SELECT CODTARA FROM TARA WHERE CODREP = 5"), (QList<QStringList>{{"9"}}));
    EXPECT_EQ(count("PLU", "CODREP", 5), 0);
}

TEST_F(DepartmentCopy, BadCodesAreRefusedBeforeAnythingChanges)
{
    // Besides equal, empty, zero and malformed codes, the pair 9 and 5 is well formed but names a
    // source that has no row in REPARTI.
    const char* const pairs[][2] = {{"1", "1"}, {"", "5"}, {"1", ""}, {"0", "5"}, {"1", "0"}, {"1", "5A"},
                                    {"9", "5"}, {"1", "5 OR 1"}};
    for (const auto& p : pairs)
        EXPECT_FALSE(departments::CopyDepartment(p[0], p[1], "NUOVO")) << p[0] << " " << p[1];
    // Outside the user's departments.
    settings::RepartiUtente = QStringList{"1", "3"};
    // Source 1 is in the user's list and target 5 is not; that alone refuses the copy.
    EXPECT_FALSE(departments::CopyDepartment("1", "5", "NUOVO"));
    EXPECT_EQ(rows("SELECT CODREP, DESREP FROM REPARTI ORDER BY CODREP"),
              (QList<QStringList>{{"1", "MACELLERIA"}, {"5", "VECCHIO"}}));
    EXPECT_EQ(rows("SELECT CODTARA FROM TARA WHERE CODREP = 5"), (QList<QStringList>{{"9"}}));
}

}  // namespace
