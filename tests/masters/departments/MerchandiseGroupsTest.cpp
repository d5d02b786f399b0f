// The merchandise-group window's particulars through its controller.
#include "masters/departments/MerchandiseGroups.h"
#include "masters/frame/FakeMasterView.h"
#include "masters/frame/MasterController.h"
#include "state/CurrentUser.h"
#include "state/Setup.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <gmock/gmock.h>

using namespace talvero;
using masters::SaveOutcome;

namespace {

// Fixture with the controller wired as for the window: department 3 has groups in each FLAG state
// (0 in step, 1 changed, 2 deleted), and department 5 reuses group code 1.
class MerchandiseGroups : public test::ShopDatabaseTest {
protected:
    MerchandiseGroups()
    {
        test::UseUpgradedSchema(shop);
        for (const char* sql :
             {"INSERT INTO GMERCE (CODREP, CODGM, DESGM, CODCPR, FLAG) VALUES (3, 1, 'CARNI', 0, 0)",
              "INSERT INTO GMERCE (CODREP, CODGM, DESGM, CODCPR, FLAG) VALUES (3, 2, 'SALUMI', 1, 1)",
              "INSERT INTO GMERCE (CODREP, CODGM, DESGM, CODCPR, FLAG) VALUES (3, 4, 'VECCHIO', 0, 2)",
              "INSERT INTO GMERCE (CODREP, CODGM, DESGM, CODCPR, FLAG) VALUES (5, 1, 'PESCE', 0, 0)"})
            exec(QString::fromUtf8(sql));
        // The group parts are installed before load so that the first list already follows their
        // rule of staying empty until a department is entered.
        departments::InstallGroupParts(controller);
        controller.load();
    }
    void TearDown() override { ui.verify(); }
    void exec(const QString& sql) { db().execute(sql); }
    QList<QStringList> rows(const QString& sql) { return test::RawRows(db().handle(), sql); }
    // The notice to the controller does the work here: for the department it refills the list, for
    // the group code it looks up the description.
    void type(int index, const QString& text)
    {
        view.setFieldText(index, text);
        controller.fieldChanged(index);
    }

    test::ScriptedUiScope ui;
    // Field positions used by the tests: 0 department, 1 description, 2 group code, 3 main group.
    // The view comes before the controller, which is built on it.
    test::FakeMasterView view{{0, 1, 2, 3}};
    masters::MasterController controller{departments::MerchandiseGroupsTable(), view};
};

TEST_F(MerchandiseGroups, TheDepartmentStaysWhileItsGroupsAreEnteredOneAfterTheOther)
{
    EXPECT_TRUE(view.rows.empty());  // nothing until a department is entered
    EXPECT_EQ(view.headers, (QStringList{"Codice", "Descrizione"}));
    type(0, QStringLiteral("3"));
    // Group 4 is marked deleted and so is not listed, although typing its code still finds it.
    EXPECT_EQ(view.keys(), (QStringList{"1", "2"}));
    // A group code typed shows its stored description, also of a group deleted but not yet sent.
    type(2, QStringLiteral("4"));
    EXPECT_EQ(view.fieldText(1), QStringLiteral("VECCHIO"));
    type(1, QStringLiteral("VECCHIO D'OSSO"));
    // Saving a deleted group brings it back: FLAG goes from 2 to 1, and the apostrophe in the new
    // description is stored as typed.
    ASSERT_EQ(controller.save(), SaveOutcome::Done);
    type(2, QStringLiteral("9"));
    // An unknown code empties the description, so the text of the group before cannot be saved
    // under the new code.
    EXPECT_TRUE(view.fieldText(1).isEmpty());
    type(1, QStringLiteral("FORMAGGI"));
    type(3, QStringLiteral("1"));
    ASSERT_EQ(controller.save(), SaveOutcome::Done);
    // Only the department survives a save; the group code is emptied ready for the next group.
    EXPECT_EQ(view.fieldText(0), QStringLiteral("3"));
    EXPECT_TRUE(view.fieldText(2).isEmpty());
    EXPECT_EQ(view.keys(), (QStringList{"1", "2", "4", "9"}));
    EXPECT_EQ(rows("SELECT CODREP, CODGM, DESGM, CODCPR, FLAG FROM GMERCE ORDER BY CODREP, CODGM"),
              (QList<QStringList>{{"3", "1", "CARNI", "0", "0"},
                                  {"3", "2", "SALUMI", "1", "1"},
                                  {"3", "4", "VECCHIO D'OSSO", "0", "1"},
                                  {"3", "9", "FORMAGGI", "1", "1"},
                                  {"5", "1", "PESCE", "0", "0"}}));
    // A click in the list loads the group with its main group.
    controller.listClicked(QStringLiteral("2"));
    EXPECT_EQ(view.fieldText(3), QStringLiteral("1"));
    EXPECT_EQ(view.saveCaption, QStringLiteral("&Modifica"));
    EXPECT_TRUE(view.deleteEnabled);
    controller.print();
    // Clicking a group narrows the report to that group within its department, both compared as
    // numbers.
    EXPECT_EQ(view.printed.value(1), QStringLiteral("{GMerce.CODREP} = 3 AND {GMerce.CODGM} = 2"));
    // Checks in order, the department first.
    type(0, QString());
    // One message for each refused save: the missing department is reported first, and the missing
    // group only once the department is back.
    ui->answer(ui::mb::OK);
    EXPECT_EQ(controller.save(), SaveOutcome::Refused);
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Digitare il codice del reparto."));
    type(0, QStringLiteral("3"));
    ui->answer(ui::mb::OK);
    EXPECT_EQ(controller.save(), SaveOutcome::Refused);
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Digitare il codice del gruppo ."));
    // "A&nnulla" empties the department too; the list keeps its groups.
    controller.clear();
    EXPECT_TRUE(view.fieldText(0).isEmpty());
    EXPECT_EQ(view.keys(), (QStringList{"1", "2", "4", "9"}));
}

TEST_F(MerchandiseGroups, AGroupNamedElsewhereIsDeletedOnlyAfterTheSecondQuestion)
{
    // TABELLEDB lists the tables to search, each with the description shown to the user. With PLU
    // as its only row, the question can name just that table.
    exec("DELETE FROM TABELLEDB");
    exec("INSERT INTO TABELLEDB VALUES ('PLU', 'Anagrafica PLU')");
    // An article of department 3 that uses group 2 makes the group count as named elsewhere.
    exec("INSERT INTO PLU (CODREP, CODPLU, CODGM, FLAG) VALUES (3, 10, 2, 0)");
    type(0, QStringLiteral("3"));
    controller.listClicked(QStringLiteral("2"));
    // Yes confirms the delete and No answers the warning about the tables, so the group keeps its
    // FLAG 1.
    ui->answer(ui::mb::Yes).answer(ui::mb::No);
    controller.remove();
    EXPECT_EQ(ui->boxes().back().text,
              QStringLiteral(" Anagrafica PLU\r Elenco tabelle contenenti il codice "
                             "reparto/gruppi merceologici.\r Si desidera cancellarlo ugualmente ?"));
    EXPECT_EQ(rows("SELECT FLAG FROM GMERCE WHERE CODREP = 3 AND CODGM = 2"), (QList<QStringList>{{"1"}}));
    EXPECT_EQ(view.fieldText(0), QStringLiteral("3"));
    controller.listClicked(QStringLiteral("2"));
    ui->answer(ui::mb::Yes).answer(ui::mb::Yes);
    controller.remove();
    // After the second Yes the group is only marked with 2; its row stays and just the list drops
    // it.
    EXPECT_EQ(rows("SELECT FLAG FROM GMERCE WHERE CODREP = 3 AND CODGM = 2"), (QList<QStringList>{{"2"}}));
    EXPECT_EQ(view.keys(), QStringList{"1"});
    // Named nowhere: one question only.
    controller.listClicked(QStringLiteral("1"));
    // Group 1 of department 3 is used by no article, so a single Yes is enough. Group 4 was
    // already marked deleted, which leaves the list empty.
    ui->answer(ui::mb::Yes);
    controller.remove();
    EXPECT_TRUE(view.rows.empty());
}

TEST_F(MerchandiseGroups, ADepartmentOutsideTheUsersListsLoadsSavesAndDeletesNothing)
{
    // With only department 3 allowed, department 5 must behave as if it had not been entered,
    // though it does have group 1 in the table.
    settings::RepartiUtente = QStringList{"3"};
    type(0, QStringLiteral("5"));
    EXPECT_TRUE(view.rows.empty());
    type(2, QStringLiteral("1"));
    EXPECT_TRUE(view.fieldText(1).isEmpty());  // its description is not shown
    // The click names a group that exists in department 5, yet nothing is loaded and the delete
    // button stays off.
    controller.listClicked(QStringLiteral("1"));
    EXPECT_FALSE(view.deleteEnabled);
    type(1, QStringLiteral("ALTRO"));
    // The refusal uses the same message as an empty department field.
    ui->answer(ui::mb::OK);
    EXPECT_EQ(controller.save(), SaveOutcome::Refused);
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Digitare il codice del reparto."));
    EXPECT_EQ(rows("SELECT DESGM FROM GMERCE WHERE CODREP = 5"), (QList<QStringList>{{"PESCE"}}));
    // Going back to an allowed department fills the list again, so the earlier refusals leave
    // nothing behind.
    type(0, QStringLiteral("3"));
    EXPECT_EQ(view.keys(), (QStringList{"1", "2"}));
    // The list is global and outlives this fixture; left set, it would restrict the tests that run
    // afterwards.
    settings::RepartiUtente.clear();
}

}  // namespace
