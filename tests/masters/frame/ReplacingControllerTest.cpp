// The controller of a table whose rows are replaced, without the window: the countries table
// over the test's database, its boxes answered by the scripted ui.
#include "db/Sql.h"
#include "masters/frame/ReplacingController.h"
#include "masters/tracetables/ReferenceTables.h"
#include "masters/frame/FakeMasterView.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <gtest/gtest.h>

using namespace talvero;
using masters::ReplacingController;
using masters::SaveOutcome;

namespace {

// Drives a replacing controller through a fake view and scripted box answers, then compares the
// fields, the boxes and the stored rows with what a save, a delete or a failed read must leave.
// The constructor reduces TRCISO to country 250 and loads the controller, so every test starts
// from one known row. A test queues its answer before the step that raises the box, since the box
// is answered while that step runs. Results are read back with raw SQL rather than through the
// controller.
class ReplacingControllerTest : public test::ShopDatabaseTest {
protected:
    ReplacingControllerTest()
    {
        test::UseUpgradedSchema(shop);
        // VELLAN is emptied too, because the last test reads the whole table to see which further
        // writes stood.
        for (const char* table : {"TRCISO", "VELLAN"})
            db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        db().execute(QStringLiteral("INSERT INTO TRCISO (CODISON, CODISOA1, CODISOA2, DESISO) "
                                    "VALUES ('250', 'FR', 'FRA', 'Francia')"));
        controller.load();
    }
    void TearDown() override { ui.verify(); }
    void type(int index, const QString& text)
    {
        // The controller is told only the index, so the new text must already be in the view.
        view.setFieldText(index, text);
        controller.fieldChanged(index);
    }
    QStringList rows(const QString& sql) { return test::JoinedRows(db().handle(), sql); }
    QString box(size_t n) { return ui->boxes().at(n).title + u'|' + ui->boxes().at(n).text; }
    void raw(const QString& sql) { test::RawExecUnchecked(db().handle(), sql); }

    test::ScriptedUiScope ui;
    test::FakeMasterView view{{0, 1, 2, 3}};
    // Members are built in declaration order: the view must exist before the controller takes it,
    // and all of them before the constructor's body calls load().
    ReplacingController controller{masters::tracetables::CountriesTable(), view};
};

TEST_F(ReplacingControllerTest, ASaveReplacesTheKeysWholeRowTellsItAndStartsAgain)
{
    EXPECT_TRUE(view.saveEnabled);
    EXPECT_TRUE(view.deleteEnabled);
    type(0, QStringLiteral("250"));  // typing the key loads its row
    EXPECT_EQ(view.fieldText(2), QStringLiteral("FRA"));
    EXPECT_EQ(view.fieldText(3), QStringLiteral("Francia"));
    type(2, QString());
    type(3, QStringLiteral("La Francia"));
    controller.keyLeft();  // looks nothing up: the typed fields stay
    EXPECT_EQ(view.fieldText(3), QStringLiteral("La Francia"));
    ui->answer(ui::mb::OK);
    EXPECT_EQ(controller.save(), SaveOutcome::Done);
    EXPECT_EQ(box(0), QStringLiteral("Messaggio di servizio|Informazioni inserite"));
    EXPECT_EQ(ui->boxes().at(0).icon, ui::mb::Information);
    // Field 1 was never typed, so its FR comes from the row loaded with the key; the emptied field
    // 2 leaves nothing between two bars.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODISON, CODISOA1, CODISOA2, DESISO FROM TRCISO")),
              QStringList{"250|FR||La Francia"});
    for (int index : {0, 1, 2, 3})
        EXPECT_EQ(view.fieldText(index), QString()) << index;
    EXPECT_EQ(view.rows, (std::vector<QStringList>{{"250", "FR", "", "La Francia"}}));
    EXPECT_TRUE(view.saveEnabled);  // the buttons stay as they are
    EXPECT_FALSE(controller.dataChanged());
    controller.leave();  // nothing records unsaved changes: no question
    EXPECT_TRUE(view.closed);
}

TEST_F(ReplacingControllerTest, AFailingReadTellsItAndLeavesTheOtherFieldsEmpty)
{
    // Typed before the key, so that finding field 3 empty at the end shows the failed read cleared
    // it.
    type(3, QStringLiteral("scritto"));
    raw(QStringLiteral("ALTER TABLE TRCISO RENAME TO TRCISO_VIA"));
    ui->answer(ui::mb::OK);
    type(0, QStringLiteral("250"));
    // The table gets its name back before the first ASSERT, which would leave the test at once on
    // a mismatch.
    raw(QStringLiteral("ALTER TABLE TRCISO_VIA RENAME TO TRCISO"));
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(box(0), QStringLiteral("Errore|E' accaduto un'errore durante la lettura delle informazioni"));
    EXPECT_EQ(ui->boxes().at(0).icon, ui::mb::Critical);
    EXPECT_EQ(view.fieldText(0), QStringLiteral("250"));
    EXPECT_EQ(view.fieldText(3), QString());
}

// The further writes of a save and of a delete stand or fall with the row's own statement.
TEST_F(ReplacingControllerTest, FurtherWritesGoWithTheRowOrNotAtAll)
{
    // Each hook leaves its own code in VELLAN, S for a save and D for a delete, so the table tells
    // which of them stood.
    const auto further = [](const char* code) {
        db::Execute(QStringLiteral("INSERT INTO VELLAN (CODTER, RAZZA) VALUES ('%1', 'con')").arg(QLatin1String(code)));
    };
    controller.hooks.alsoSaved = [&](masters::TableController&, bool exists) {
        EXPECT_TRUE(exists);  // a replace deletes the key's rows whether there are any
        further("S");
    };
    controller.hooks.alsoDeleted = [&](masters::TableController&) { further("D"); };
    const auto save = [&] { return controller.save(); };
    const auto remove = [&] {
        ui->answer(ui::mb::OK);  // the question
        controller.remove();
    };
    const struct {
        const char* trigger;
        std::function<void()> click;
        const char* failure;
    } refused[] = {
        {"BEFORE INSERT", [&] { EXPECT_EQ(save(), SaveOutcome::Failed); },
         "E' accaduto un'errore durante l'inserimento delle informazioni"},
        {"BEFORE DELETE", remove, "E' accaduto un'errore durante la cancellazione delle informazioni"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.trigger);
        raw(QStringLiteral("CREATE TRIGGER refuse %1 ON TRCISO BEGIN SELECT RAISE(ABORT, 'rifiutato'); END")
                .arg(QLatin1String(c.trigger)));
        type(0, QStringLiteral("250"));
        type(3, QStringLiteral("nuovo"));
        // The delete case has two answers waiting, this one and the one remove queues for the
        // question; both are OK, so their order makes no difference.
        ui->answer(ui::mb::OK);  // the failure
        c.click();
        // Boxes pile up over the loop: the first case leaves 1, the second brings them to 3 with
        // its question, and the failure is the last one both times.
        EXPECT_EQ(box(ui->boxes().size() - 1), QStringLiteral("Errore|") + QString::fromUtf8(c.failure));
        // When the insert is refused, the replace has already deleted the old row, so Francia
        // still standing shows that the delete was rolled back.
        EXPECT_EQ(rows(QStringLiteral("SELECT CODISON, DESISO FROM TRCISO")), QStringList{"250|Francia"});
        EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM VELLAN")).isEmpty());
        // Both cases create a trigger of this name, and the successful save and delete below need
        // the table without one.
        raw(QStringLiteral("DROP TRIGGER refuse"));
    }
    type(0, QStringLiteral("250"));
    type(3, QStringLiteral("nuovo"));
    ui->answer(ui::mb::OK);  // "Informazioni inserite"
    EXPECT_EQ(save(), SaveOutcome::Done);
    EXPECT_EQ(rows(QStringLiteral("SELECT CODISON, DESISO FROM TRCISO")), QStringList{"250|nuovo"});
    // A save that is done empties the fields, so the key is typed again to load the row for the
    // delete.
    type(0, QStringLiteral("250"));
    remove();
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM TRCISO")).isEmpty());
    // One S and one D: the refused attempts added nothing, and each successful click wrote once.
    EXPECT_EQ(rows(QStringLiteral("SELECT CODTER FROM VELLAN ORDER BY CODTER")), (QStringList{"D", "S"}));
}

}  // namespace
