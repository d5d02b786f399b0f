/*
 * Opens five table windows on a small fixed set of rows, clicks one row in each and saves a
 * picture of the result. One table of cases drives a single loop, so the windows are held to the
 * same checks: the number of rows listed, the caption after a click, the presence of the send
 * button and no control out of sight. The fixture must fill the tables before a window is created,
 * because the expected counts come from those rows.
 */
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "masters/codetables/forms/ServiceCodeWindows.h"
#include "masters/texts/forms/TextWindows.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <QPushButton>
#include <memory>

using namespace talvero;
using masters::MasterWindow;

namespace {

class TextSendWindows : public test::ShopDatabaseTest {
protected:
    void SetUp() override
    {
        // The order matters. The FLAG columns are added first, because the inserts name no columns
        // and need a place for their third value, and the deletes clear earlier rows that would
        // upset the counts.
        for (const char* sql :
             {"ALTER TABLE OPER ADD COLUMN FLAG INTEGER", "ALTER TABLE DATETXT ADD COLUMN FLAG LONG",
              "CREATE TABLE ROVING (CODBIL LONG,CDGROUP LONG,DSGROUP TEXT(20),FLAG INTEGER)",
              "DELETE FROM OPER", "DELETE FROM DATETXT", "DELETE FROM ETICHETTE", "DELETE FROM MERCHANDIZING",
              "INSERT INTO OPER VALUES (1,'Anna Rossi',0),(2,'Bruno Verdi',1),(3,'Carla Neri',2)",
              "INSERT INTO DATETXT VALUES (1,'Confezionato il',1),(2,'Da consumarsi entro',1),(3,'Scadenza',NULL)",
              "INSERT INTO ETICHETTE VALUES ('E40','Etichetta piccola',40,30,1),('E60','Etichetta grande',60,80,2)",
              "INSERT INTO MERCHANDIZING VALUES (1,'Offerta della settimana'),(2,'Prodotti del territorio')",
              "INSERT INTO ROVING VALUES (NULL,1,'Salumi',0),(NULL,2,'Formaggi',0),(NULL,3,'Vecchio',1)"})
            db().execute(QString::fromUtf8(sql));
    }
    test::ScriptedUiScope ui;
};

TEST_F(TextSendWindows, ScreensOfTheOperatorsTextsFormatsAndGroupsWindows)
{
    struct Case {
        // A pointer to the function that creates the window, so that windows of different kinds
        // fit in one table.
        MasterWindow* (*open)(QWidget*);
        const char* row;
        int rows;
        bool sends;
    };
    // The counts follow from the flags: the operator with FLAG 2 is left out (2 of 3), a date text
    // with no FLAG is still listed (3 of 3), and the group with FLAG 1 is left out (2 of 3).
    for (const Case& c : {Case{texts::NewOPERATORI, "2", 2, true}, Case{texts::NewDATE, "3", 3, true},
                          Case{texts::NewEtichette, "E40", 2, false}, Case{texts::NewMerchandising, "1", 2, true},
                          Case{service::NewROVING, "2", 2, false}}) {
        // The window is created without a parent, so the pointer here owns it and closes it at the
        // end of the pass.
        std::unique_ptr<MasterWindow> window(c.open(nullptr));
        window->show();
        ASSERT_EQ(window->ListView1->itemCount(), c.rows) << qPrintable(window->objectName());
        // Finds the row by its first column and raises the list's click signal. If the code were
        // missing nothing would be clicked, and the caption check below would fail.
        for (int r = 0; r < window->ListView1->itemCount(); ++r)
            if (window->ListView1->item(r)->text(0) == QString::fromUtf8(c.row))
                emit window->ListView1->ItemClick(window->ListView1->item(r));
        EXPECT_EQ(window->Command2[0]->text(), QStringLiteral("&Modifica")) << qPrintable(window->objectName());
        // The pointer itself is the test: windows that cannot send have a null entry at index 5,
        // so code must check it before use.
        EXPECT_EQ(window->Command2[5] != nullptr, c.sends) << qPrintable(window->objectName());
        EXPECT_EQ(test::ControlsOutOfSight(*window), QStringList()) << qPrintable(window->objectName());
        test::SaveScreen(*window, window->objectName());
    }
}

}  // namespace
