/*
 * Drives the master-data windows through their widgets against a shop database and checks both
 * what they show and what they store. The fixture first replaces the rows of the tables used here,
 * so the counts and codes in the tests refer to that data. A test opens a window through its
 * factory function, emits the list and field signals that a click or a focus change would cause,
 * presses the command buttons and reads the table back with SQL. Message boxes are answered from a
 * script, so an answer is queued before the step that raises its box.
 */
#include "common/FormStack.h"
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "masters/departments/MarginClasses.h"
#include "masters/departments/forms/COLORI.h"
#include "masters/departments/forms/IVA.h"
#include "masters/codetables/forms/ServiceCodeWindows.h"
#include "masters/texts/forms/TextWindows.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>

using namespace talvero;
using masters::MasterWindow;

namespace {

class MasterWindows : public test::ShopDatabaseTest {
protected:
    void SetUp() override
    {
        // Statements run in list order, and a table's DELETE precedes its INSERT; otherwise rows
        // already there would spoil the expected counts. Rate 2 holds 5.5 so that the percentage
        // test has a fraction to format, and error 31 holds a carriage return plus line feed
        // inside its text.
        for (const char* sql :
             {"DELETE FROM IVA",
              "DELETE FROM ALLINEAMENTO",
              "DELETE FROM EMISSIONE",
              "DELETE FROM ERRORI",
              "INSERT INTO IVA VALUES (0,'Esente',0),(1,'Ridotta',4),(2,'Ridotta 5,5',5.5),(3,'Ordinaria',22)",
              "INSERT INTO ALLINEAMENTO VALUES (0,'Sinistra'),(1,'Centrato'),(2,'Destra')",
              "INSERT INTO EMISSIONE VALUES ('1','STAMPA'),('2','VIDEO'),('3','STAMPA SENZA CONFERMA')",
              "DELETE FROM TPREZZI",
              "DELETE FROM STATI",
              "DELETE FROM LOTTI",
              "INSERT INTO TPREZZI VALUES ('1','Prezzo al kg','KG'),('2','Prezzo a pezzo','PZ')",
              "INSERT INTO STATI VALUES ('A','Attivo'),('S','Sospeso')",
              "INSERT INTO LOTTI VALUES ('L1','12/10/2026'),('L2','14/10/2026')",
              "DELETE FROM COLORI",
              "INSERT INTO COLORI VALUES ('01','Verde',1),('02','Rosso',0)",
              "DELETE FROM COMPANY",
              "DELETE FROM PROMO",
              "DELETE FROM TIPOBILANCIA",
              "INSERT INTO TIPOBILANCIA (CODICE, DESCOD) VALUES ('101','Tova W6-1'),('102','Tova W6-2'),"
              "('103','Tova ARC'),('104','Tova Dvo'),('105','Jn'),('106','Rx5'),('107','Norva'),('108','Lusmer')",
              "INSERT INTO COMPANY VALUES ('1','Macelleria Rossi'),('2','Via Roma 1 - Torino')",
              "INSERT INTO PROMO VALUES ('1','Offerta della settimana'),('2','Prodotti tipici')",
              "INSERT INTO ERRORI VALUES ('12','Carta finita'),('31','Testina "
              "calda'||char(13)||char(10)||'Attendere')"})
            db().execute(QString::fromUtf8(sql));
    }
    test::ScriptedUiScope ui;
};

TEST_F(MasterWindows, ScreensOfTheVatAndServiceCodeWindows)
{
    // The factory is a plain function pointer, so it must take just the parent widget. "row" is
    // the code looked up in column 0, and "rows" must equal the number of rows SetUp inserts;
    // change both together with the seed data.
    struct Case {
        MasterWindow* (*open)(QWidget*);
        const char* row;
        int rows;
    };
    for (const Case& c :
         {Case{masters::NewIVA, "3", 4}, Case{service::NewALLINEA, "1", 3}, Case{service::NewEMISSIONE, "3", 3},
          Case{service::NewERRORI, "31", 2}, Case{service::NewTPREZZO, "2", 2}, Case{service::NewSTATI, "S", 2},
          Case{service::NewLOTTI, "L1", 2}, Case{texts::NewCompany, "1", 2}, Case{texts::NewPROMO, "2", 2},
          Case{service::NewTIPOBILA, "104", 8}, Case{masters::NewCOLORI, "01", 2}}) {
        // No parent is passed, so the unique_ptr is the only owner and the window is destroyed at
        // the end of each pass.
        std::unique_ptr<MasterWindow> window(c.open(nullptr));
        window->show();
        // A wrong count ends the whole test here, so the windows after it in the table are not
        // checked in that run.
        ASSERT_EQ(window->ListView1->itemCount(), c.rows) << qPrintable(window->objectName());
        // The row is found by its code, not its position, so the check does not depend on how the
        // list is sorted.
        for (int r = 0; r < window->ListView1->itemCount(); ++r)
            if (window->ListView1->item(r)->text(0) == QString::fromUtf8(c.row))
                emit window->ListView1->ItemClick(window->ListView1->item(r));
        EXPECT_EQ(window->Command2[0]->text(), QStringLiteral("&Modifica"));
        // A window whose spec has no save function counts as read-only: the delete button and
        // Command2[4] must then both be disabled. COLORI is the exception for delete, which stays
        // disabled there after a list click.
        const bool readOnly = !window->controller().spec().save;
        const bool deleteAfterListClick = window->objectName() != QLatin1String("COLORI");
        EXPECT_EQ(window->Command2[1]->isEnabled(), !readOnly && deleteAfterListClick);
        EXPECT_NE(window->Command2[4]->isEnabled(), readOnly);
        test::SaveScreen(*window, window->objectName());
        EXPECT_EQ(test::ControlsOutOfSight(*window), QStringList()) << qPrintable(window->objectName());
    }
}

TEST_F(MasterWindows, VatWindowTypesSavesAndListsARate)
{
    std::unique_ptr<MasterWindow> window(masters::NewIVA());
    window->show();
    test::TypeText(*window->Msk1[0], QStringLiteral("16"));
    // Queued before LostFocus is emitted, because the refusal box opens inside that signal. 16 is
    // one above the 15 named in the message.
    ui->answer(ui::mb::OK);
    emit window->Msk1[0]->LostFocus();
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Massimo 15 aliquote"));
    // Emptied so that the next code starts from a blank field, whatever the refusal left in it.
    window->Msk1[0]->clear();
    test::TypeText(*window->Msk1[0], QStringLiteral("5"));
    emit window->Msk1[0]->LostFocus();
    // Code 5 is not among the seeded codes 0 to 3, so leaving the field offers an insert. The
    // button stays disabled until a description is typed.
    EXPECT_EQ(window->Command2[0]->text(), QStringLiteral("&Inserisci"));
    EXPECT_FALSE(window->Command2[0]->isEnabled());
    test::TypeText(*window->Msk1[1], QStringLiteral("Ridotta"));
    EXPECT_TRUE(window->Command2[0]->isEnabled());
    test::TypeText(*window->Msk1[2], QStringLiteral("10"));
    window->Command2[0]->click();
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT DESIVA FROM IVA WHERE CODIVA = 5")).toString(),
              QStringLiteral("Ridotta"));
    // Four seeded rates plus the new one. The empty key field and the cleared change mark show
    // that the window is ready for another entry.
    EXPECT_EQ(window->ListView1->itemCount(), 5);
    EXPECT_TRUE(window->Msk1[0]->text().isEmpty());
    EXPECT_FALSE(window->controller().dataChanged());
}

TEST_F(MasterWindows, AnErrorTextKeepsItsLineBreaks)
{
    std::unique_ptr<MasterWindow> window(service::NewERRORI());
    window->show();
    test::TypeText(*window->Msk1[0], QStringLiteral("40"));
    emit window->Msk1[0]->LostFocus();
    // The editor holds a bare line feed, while the table must get carriage return plus line feed:
    // 17 characters here become 18 when stored.
    window->Text1->setPlainText(QStringLiteral("Riga uno\nRiga due"));
    EXPECT_TRUE(window->Command2[0]->isEnabled());
    window->Command2[0]->click();
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT TERRORE FROM ERRORI WHERE CODERR = '40'")).toString(),
              QStringLiteral("Riga uno\r\nRiga due"));
}

}  // namespace

namespace {

TEST_F(MasterWindows, StatesAndLotsAreModelessWindowsInTheFormStack)
{
    // The stack is global, so all slots are emptied first; otherwise the windows might not land in
    // slots 0 and 1.
    common::FormStack.fill(QString());
    // QPointer, not unique_ptr: these windows delete themselves when closed, and the pointer
    // turning null is how the test sees it.
    QPointer<MasterWindow> states(service::NewSTATI(nullptr));
    QPointer<MasterWindow> lots(service::NewLOTTI(nullptr));
    EXPECT_FALSE(states->isModal());
    EXPECT_EQ(common::FormStack[0], QStringLiteral("STATI"));
    EXPECT_EQ(common::FormStack[1], QStringLiteral("LOTTI"));
    EXPECT_EQ(lots->ListView1->itemCount(), 2);

    lots->Command2[3]->click();  // "&Esci" unloads the window and empties its slot
    // No event loop runs in the test, so the deferred deletion is delivered by hand. Without this
    // the pointer would not yet be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lots.isNull());
    // Closing the second window empties only its own slot; the first entry does not move.
    EXPECT_EQ(common::FormStack[0], QStringLiteral("STATI"));
    EXPECT_TRUE(common::FormStack[1].isEmpty());
    EXPECT_FALSE(states->isVisible());  // nothing brings STATI back to the front

    states->Command2[3]->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(states.isNull());
    EXPECT_TRUE(common::FormStack[0].isEmpty());
}

TEST_F(MasterWindows, VatPercentageShowsTwoDecimalsWhileNotFocused)
{
    std::unique_ptr<MasterWindow> window(masters::NewIVA());
    window->show();
    for (int r = 0; r < window->ListView1->itemCount(); ++r)
        if (window->ListView1->item(r)->text(0) == QLatin1String("2"))
            emit window->ListView1->ItemClick(window->ListView1->item(r));
    EXPECT_EQ(window->Msk1[2]->text(), QStringLiteral("5,50"));
    emit window->Msk1[2]->GotFocus();
    EXPECT_EQ(window->Msk1[2]->text(), QStringLiteral("5,5"));  // the value as loaded, to edit
    window->Msk1[2]->clear();
    test::TypeText(*window->Msk1[2], QStringLiteral("4,555"));
    emit window->Msk1[2]->LostFocus();
    EXPECT_EQ(window->Msk1[2]->text(), QStringLiteral("4,56"));
    window->Command2[0]->click();  // the typed value is stored, not the rounded one shown
    // Had the displayed 4,56 been stored, the result would be off by 0.005, which is 500 times the
    // tolerance, so this tells the two values apart.
    EXPECT_NEAR(shop.scalar(QStringLiteral("SELECT PERIVA FROM IVA WHERE CODIVA = 2")).toDouble(), 4.555, 1e-5);
}

TEST_F(MasterWindows, MarginClassKeepsItsStoredFlagAndDeletesOnlyFromTheKeyField)
{
    db().execute(QStringLiteral("INSERT INTO COLORI VALUES ('03','Giallo',2),('04','Blu',NULL)"));
    std::unique_ptr<MasterWindow> window(masters::NewCOLORI());
    window->show();
    // If no row has the code, nothing is emitted and the window keeps its former record, so the
    // code passed must exist in the list.
    const auto click = [&](const QString& code) {
        for (int r = 0; r < window->ListView1->itemCount(); ++r)
            if (window->ListView1->item(r)->text(0) == code)
                emit window->ListView1->ItemClick(window->ListView1->item(r));
    };
    click(QStringLiteral("01"));
    EXPECT_TRUE(window->Check1.at(masters::kEnabledField)->isChecked());
    EXPECT_FALSE(window->Command2[1]->isEnabled());  // a list click leaves "&Cancella" disabled
    emit window->Msk1[0]->LostFocus();
    EXPECT_TRUE(window->Command2[1]->isEnabled());

    click(QStringLiteral("03"));  // a value other than 0 or 1 is written back as it was
    EXPECT_FALSE(window->Check1.at(masters::kEnabledField)->isChecked());
    window->Command2[0]->click();
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT ABILE FROM COLORI WHERE CODCOL = '03'")).toInt(), 2);

    click(QStringLiteral("04"));  // Null reads as not enabled, without an error box
    EXPECT_TRUE(ui->boxes().empty());
    EXPECT_EQ(window->Msk1[2]->text(), QStringLiteral("Blu"));
    EXPECT_FALSE(window->Check1.at(masters::kEnabledField)->isChecked());
    // The box was unchecked, so one click checks it, and the save then replaces the Null with 1.
    window->Check1.at(masters::kEnabledField)->click();
    window->Command2[0]->click();
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT ABILE FROM COLORI WHERE CODCOL = '04'")).toInt(), 1);
}

}  // namespace
