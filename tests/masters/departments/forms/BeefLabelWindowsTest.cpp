// The beef labelling windows ETINOR and ETIMAC through their controls, the lookups scripted.
#include "common/forms/FFind.h"
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "db/Database.h"
#include "masters/departments/forms/BeefLabelWindow.h"
#include "masters/departments/forms/ETIMAC.h"
#include "masters/departments/forms/ETINOR.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <memory>

using namespace talvero;
using namespace talvero::masters::departments;

namespace {

// Clicks the real buttons of both labelling windows while a scripted UI plays the lookups, then
// compares labels, message boxes and table rows with what was picked. Each test starts from a shop
// database holding three places, four plants and two breeds, and the expected lists are built on
// those rows. A lookup or a message box has to be queued before the click, or the opening of the
// window, that brings it up, because the answer is taken while that call is still running. Windows
// are then opened again or the tables read directly, to tell stored values from values merely
// shown.
class BeefLabelWindows : public test::ShopDatabaseTest {
protected:
    void SetUp() override
    {
        // IT has two plants, FR one and PL none, so a plant list shows which place it was filtered
        // by. The plant with the empty place is the one listed while no place is set. Each array
        // element is one statement; the two LABCARNI literals join into one.
        for (const char* sql : {"INSERT INTO PRVCARNI VALUES ('IT', 'Italia'), ('FR', 'Francia'), ('PL', 'Polonia')",
                                "INSERT INTO LABCARNI VALUES ('IT', 'IT-1234'), ('IT', 'IT-77CE'), ('FR', 'FR-001'),"
                                " ('', 'SENZA-LUOGO')",
                                "INSERT INTO RAZZE VALUES ('Chianina'), ('Piemontese')"})
            db().execute(QString::fromUtf8(sql));
    }

    // The cast is unchecked, so the factory passed in has to build a BeefLabelWindow. No parent is
    // given, which leaves the returned pointer as the only owner.
    static std::unique_ptr<BeefLabelWindow> open(QDialog* (*factory)(const QString&, const QString&, QWidget*),
                                                 const char* department, const char* description)
    {
        std::unique_ptr<BeefLabelWindow> window(static_cast<BeefLabelWindow*>(
            factory(QString::fromUtf8(department), QString::fromUtf8(description), nullptr)));
        // Showing the window instead of running it modally returns at once, so the test can click
        // its buttons and later ask isVisible() whether a button closed it.
        window->show();
        return window;
    }

    // Queues the lookup: checks the codes it lists, then accepts the row of `code` or, for an
    // empty code, leaves with "&Esci".
    void pick(const QStringList& listed, const QString& code)
    {
        // The list and the code are captured by value because the answer runs after pick() has
        // returned, when a button opens the lookup.
        ui->answerModal([listed, code](QWidget* shown) {
            auto* find = static_cast<common::FFind*>(shown);
            QStringList codes;
            for (int r = 0; r < find->ListView1->itemCount(); ++r)
                codes << find->ListView1->item(r)->text(0);
            EXPECT_EQ(codes, listed);
            for (int r = 0; r < find->ListView1->itemCount(); ++r)
                if (find->ListView1->item(r)->text(0) == code)
                    find->ListView1->setSelectedItem(find->ListView1->item(r));
            find->Command1[code.isEmpty() ? 1 : 0]->click();
            return 0;
        });
    }

    // Label2[0] is the description, and the value picked with Command1[i] stands in Label2[i + 1]:
    // the breed of ETINOR comes from Command1[5] and shows at index 6.
    static QStringList shown(const BeefLabelWindow& window)
    {
        QStringList texts;
        for (const QLabel* box : window.Label2)
            texts << box->text();
        return texts;
    }

    // A database NULL comes back as "<null>", so a column never written can be told from one
    // stored as an empty text.
    QList<QStringList> rows(const char* sql) { return test::RawRows(db().handle(), QString::fromUtf8(sql)); }

    // The order counts when lists are compared: places are expected as inserted, IT before FR, not
    // by the alphabet.
    const QStringList places{"IT", "FR", "PL"};
    const QStringList breeds{"Chianina", "Piemontese"};
    test::ScriptedUiScope ui;
};

TEST_F(BeefLabelWindows, EtinorPicksEveryValueSavesOnAccettaAndShowsThemAgain)
{
    {
        // The inner block destroys this window before the next one opens, so whatever the second
        // window shows has to come from the table.
        auto window = open(NewETINOR, "12", "CARNI D'ORO");
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Etichettatura carni bovine"));
        EXPECT_EQ(shown(*window), QStringList({"CARNI D'ORO", "", "", "", "", "", ""}));
        ASSERT_EQ(window->List1->count(), 3);
        EXPECT_EQ(window->List1->item(1)->text(), QStringLiteral("FR"));
        EXPECT_EQ(window->List1->item(1)->checkState(), Qt::Unchecked);
        // Before any place is chosen only the plants without a place are listed.
        pick({"SENZA-LUOGO"}, {});
        window->Command1[1]->click();
        pick(places, QStringLiteral("IT"));
        window->Command1[0]->click();
        // IT was set by the lookup before, so FR-001 and the plant without a place drop out of the
        // list.
        pick({"IT-1234", "IT-77CE"}, QStringLiteral("IT-77CE"));
        window->Command1[1]->click();
        pick(places, QStringLiteral("FR"));
        window->Command1[2]->click();
        // This plant list follows the place picked with Command1[2], which is FR, and not the IT
        // held by the first place.
        pick({"FR-001"}, QStringLiteral("FR-001"));
        window->Command1[3]->click();
        pick(places, QStringLiteral("PL"));
        window->Command1[4]->click();
        pick(breeds, QStringLiteral("Chianina"));
        window->Command1[5]->click();
        // A lookup left with "&Esci" empties its value; another place keeps the plant chosen.
        pick(places, {});
        window->Command1[4]->click();
        pick(places, QStringLiteral("PL"));
        window->Command1[0]->click();
        // PL now stands beside IT-77CE, a plant of IT: changing the place does not check the plant
        // against it.
        EXPECT_EQ(shown(*window), QStringList({"CARNI D'ORO", "PL", "IT-77CE", "FR", "FR-001", "", "Chianina"}));
        window->List1->item(0)->setCheckState(Qt::Checked);
        test::SaveScreen(*window, QStringLiteral("ETINOR"));
        EXPECT_EQ(test::ControlsOutOfSight(*window), QStringList());
        window->Command2[0]->click();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), QDialog::Accepted);
    }
    // Selecting all columns also proves that there is a single row, that the emptied place is
    // stored as an empty text, and that the tick on IT has no column.
    EXPECT_EQ(rows("SELECT * FROM ETINOR"),
              QList<QStringList>({{"12", "CARNI D'ORO", "PL", "IT-77CE", "FR", "FR-001", "", "Chianina"}}));
    // Opened again with a new description: the stored values, the current description, nothing ticked.
    auto window = open(NewETINOR, "12", "BOVINO ADULTO");
    EXPECT_EQ(shown(*window), QStringList({"BOVINO ADULTO", "PL", "IT-77CE", "FR", "FR-001", "", "Chianina"}));
    EXPECT_EQ(window->List1->item(0)->checkState(), Qt::Unchecked);
    // The breed is changed so that an unwanted save on leaving would show as Piemontese in the row
    // read below.
    pick(breeds, QStringLiteral("Piemontese"));
    window->Command1[5]->click();
    // "&Esci" saves nothing and asks nothing.
    window->Command2[1]->click();
    EXPECT_FALSE(window->isVisible());
    // The old description is still stored, so opening the window with a new one writes nothing by
    // itself.
    EXPECT_EQ(rows("SELECT IDENTIF, RAZZA FROM ETINOR"), QList<QStringList>({{"CARNI D'ORO", "Chianina"}}));
    auto again = open(NewETINOR, "12", "BOVINO ADULTO");
    again->Command2[0]->click();
    // A count of 1 shows that saving department 12 a second time replaces its row instead of
    // adding another.
    EXPECT_EQ(rows("SELECT COUNT(*), IDENTIF FROM ETINOR"), QList<QStringList>({{"1", "BOVINO ADULTO"}}));
}

TEST_F(BeefLabelWindows, AFailedAccettaIsToldAndKeepsTheWindowOpenWithItsValues)
{
    // The trigger aborts each insert into ETIMAC, so the save of department 5 gets as far as the
    // database and fails there.
    test::RawExecUnchecked(db().handle(), "CREATE TRIGGER refuse BEFORE INSERT ON ETIMAC BEGIN SELECT RAISE(ABORT, 'no'); END");
    struct Case {
        const char* department;
        bool runsStatement;  // a code that is none runs no statement; the refused insert ran one
    };
    // The recorded boxes pile up over the loop, so the expected number grows with each case: 1, 2,
    // 3.
    std::size_t told = 0;
    for (const Case& c : {Case{"5", true}, Case{"", false}, Case{"5A", false}}) {
        auto window = open(NewETIMAC, c.department, "MACINATO");
        pick(places, QStringLiteral("FR"));
        window->Command1[1]->click();
        // The marker is set after the lookup, so only a statement run by the save can replace it.
        db::SqlText() = QStringLiteral("untouched");
        ui->answer(ui::mb::OK);
        window->Command2[0]->click();
        ASSERT_EQ(ui->boxes().size(), ++told) << c.department;
        EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Errore durante il salvataggio dei dati di etichettatura."));
        EXPECT_EQ(ui->boxes().back().title, QStringLiteral("Errore"));
        EXPECT_EQ(ui->boxes().back().icon, ui::mb::Critical);
        EXPECT_TRUE(window->isVisible()) << c.department;
        EXPECT_EQ(window->Label2[2]->text(), QStringLiteral("FR"));
        EXPECT_EQ(db::SqlText() != QStringLiteral("untouched"), c.runsStatement) << c.department;
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM ETIMAC"), QList<QStringList>({{"0"}}));
}

TEST_F(BeefLabelWindows, ARowThatCannotBeReadIsToldAndCannotBeOverwritten)
{
    // With the table renamed the read fails while the window is being opened, which is why the
    // answer is queued before open().
    test::RawExecUnchecked(db().handle(), "ALTER TABLE ETINOR RENAME TO ETINOR_OLD");
    ui->answer(ui::mb::OK);
    auto window = open(NewETINOR, "3", "INTERO");
    ASSERT_EQ(ui->boxes().size(), 1U);
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Errore durante la lettura dei dati di etichettatura."));
    EXPECT_FALSE(window->Command2[0]->isEnabled());
    EXPECT_TRUE(window->Command2[1]->isEnabled());
}

TEST_F(BeefLabelWindows, EtimacKeepsItsOwnRowAndLeavesEtinorAlone)
{
    // The columns left out stay NULL. If a save of ETIMAC touched this row, the comparison at the
    // end would no longer find "<null>" in them.
    db().execute(QStringLiteral("INSERT INTO ETINOR (CODREP, IDENTIF, CODMAC) VALUES (3, 'INTERO', 'IT')"));
    {
        auto window = open(NewETIMAC, "3", "MACINATO SCELTO");
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Etichettatura carni bovine macinate"));
        // This window has no list of places to tick, so code shared by both windows must expect a
        // null List1.
        EXPECT_EQ(window->List1, nullptr);
        EXPECT_EQ(shown(*window), QStringList({"MACINATO SCELTO", "", "", "", ""}));
        pick(places, QStringLiteral("IT"));
        window->Command1[0]->click();
        pick(places, QStringLiteral("FR"));
        window->Command1[1]->click();
        pick(places, QStringLiteral("PL"));
        window->Command1[2]->click();
        pick(breeds, QStringLiteral("Piemontese"));
        window->Command1[3]->click();
        test::SaveScreen(*window, QStringLiteral("ETIMAC"));
        EXPECT_EQ(test::ControlsOutOfSight(*window), QStringList());
        window->Command2[0]->click();
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_EQ(rows("SELECT * FROM ETIMAC"),
              QList<QStringList>({{"3", "MACINATO SCELTO", "IT", "FR", "PL", "Piemontese"}}));
    EXPECT_EQ(rows("SELECT * FROM ETINOR"),
              QList<QStringList>({{"3", "INTERO", "IT", "<null>", "<null>", "<null>", "<null>", "<null>"}}));
    auto window = open(NewETIMAC, "3", "MACINATO SCELTO");
    EXPECT_EQ(shown(*window), QStringList({"MACINATO SCELTO", "IT", "FR", "PL", "Piemontese"}));
}

}  // namespace
