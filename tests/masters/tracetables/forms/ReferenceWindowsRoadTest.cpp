// The reference tables of beef traceability and the sales categories, driven as a user drives
// them: codes typed, Tab, the buttons clicked, the boxes answered; what the tables then hold.
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "masters/tracetables/ReferenceTables.h"
#include "masters/tracetables/forms/ReferenceWindows.h"
#include "platform/ui/Ui.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using masters::MasterWindow;
namespace tt = masters::tracetables;

class ReferenceWindowsRoad : public ShopDatabaseTest {
protected:
    ReferenceWindowsRoad()
    {
        UseUpgradedSchema(shop);
        for (const char* table : {"TRCISO", "VELLAN", "CATEGORIE", "SALESCAT"})
            db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }
    QStringList rows(const QString& sql) { return JoinedRows(db().handle(), sql); }
    static QStringList listed(const MasterWindow& w)
    {
        QStringList out;
        for (int r = 0; r < w.ListView1->topLevelItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < w.ListView1->columnCount(); ++c)
                cells << w.ListView1->topLevelItem(r)->text(c);
            out << cells.join(u'|');
        }
        return out;
    }
    static QStringList headers(const MasterWindow& w)
    {
        QStringList out;
        for (int c = 0; c < w.ListView1->columnCount(); ++c)
            out << w.ListView1->headerItem()->text(c);
        return out;
    }
    // Types into the key, then into each field Tab reaches.
    static void typeRow(MasterWindow& w, const QStringList& texts)
    {
        Type(*w.Msk1.at(0), texts.value(0));
        for (int i = 1; i < texts.size(); ++i) {
            Tab();
            ASSERT_NE(Focused(), nullptr);
            Type(*Focused(), texts[i]);
        }
    }
    static void insert(MasterWindow& w) { Click(*w.Command2[0]); }
    static void leave(MasterWindow& w) { Click(*w.Command2[3]); }
};

TEST_F(ReferenceWindowsRoad, CountriesAreKeptAsTypedAndListedUnsorted)
{
    std::unique_ptr<MasterWindow> w(tt::NewTRCISO());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tabella ISO 3166 (Codici Paese)"));
    EXPECT_EQ(headers(*w), (QStringList{"ISO NUMERICO", "ISO ALFA 1", "ISO ALFA 2", "PAESE"}));
    TypedRoad road;
    road.answer(ui::mb::OK, QStringLiteral("Informazioni inserite"));
    road.answer(ui::mb::OK, QStringLiteral("Informazioni inserite"));
    road.answer(ui::mb::OK, QStringLiteral("Informazioni inserite"));
    road.exec(*w, [&](QWidget&) {
        typeRow(*w, {"380", "it", "ITA", "Citta' d'Italia"});
        insert(*w);
        typeRow(*w, {"038", "XX", "XXX", "Zero davanti"});
        insert(*w);
        typeRow(*w, {"38", "IT", "ITA", "L'Italia"});
        insert(*w);
        EXPECT_EQ(w->Msk1.at(0)->Text(), QString());
        // Typing a stored key fills its row; a list click does the same.
        Type(*w->Msk1.at(0), QStringLiteral("380"));
        EXPECT_EQ(w->Msk1.at(3)->Text(), QStringLiteral("Citta' d'Italia"));
        EXPECT_EQ(w->Msk1.at(1)->Text(), QStringLiteral("it"));
        Retype(*w->Msk1.at(0), QStringLiteral("999"));  // no such row: the fields empty
        EXPECT_EQ(w->Msk1.at(3)->Text(), QString());
        ClickRow(*w->ListView1, 1);
        EXPECT_EQ(w->Msk1.at(0)->Text(), QStringLiteral("038"));
        EXPECT_EQ(w->Msk1.at(3)->Text(), QStringLiteral("Zero davanti"));
        SaveScreen(*w, QStringLiteral("TRCISO-loaded"));
        leave(*w);
    });
    EXPECT_EQ(road.boxes.value(0), QStringLiteral("Messaggio di servizio|Informazioni inserite"));
    EXPECT_EQ(road.icons.value(0), ui::mb::Information);
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM TRCISO ORDER BY CODISON")),
              (QStringList{"038|XX|XXX|Zero davanti", "38|IT|ITA|L'Italia", "380|it|ITA|Citta' d'Italia"}));
    EXPECT_EQ(listed(*w), (QStringList{"380|it|ITA|Citta' d'Italia", "038|XX|XXX|Zero davanti", "38|IT|ITA|L'Italia"}));
}

TEST_F(ReferenceWindowsRoad, BreedsSortedANullWasteListsEmptyAndSavesZero)
{
    db().execute(QStringLiteral("INSERT INTO VELLAN (CODTER, RAZZA, DESCRIZIONE, SFRIDO) VALUES "
                                "('PIE', 'PIEMONTESE', 'Razza piemontese', NULL), ('CHI', 'CHIANINA', NULL, 12)"));
    std::unique_ptr<MasterWindow> w(tt::NewVELLAN());
    EXPECT_EQ(listed(*w), (QStringList{"CHI|CHIANINA||12", "PIE|PIEMONTESE|Razza piemontese|"}));
    const QString fifty = QStringLiteral("RAZZA DAL NOME LUNGO CHE PRENDE CINQUANTA LETTERE.");
    ASSERT_EQ(fifty.size(), 50);
    TypedRoad road;
    road.answer(ui::mb::OK, QStringLiteral("Informazioni inserite"));
    road.answer(ui::mb::OK, QStringLiteral("Informazioni inserite"));
    road.exec(*w, [&](QWidget&) {
        ClickRow(*w->ListView1, 1);
        EXPECT_EQ(w->Msk1.at(0)->Text(), QStringLiteral("PIE"));
        EXPECT_EQ(w->Msk1.at(2)->Text(), QString());
        EXPECT_EQ(w->Text1->toPlainText(), QStringLiteral("Razza piemontese"));
        insert(*w);
        typeRow(*w, {"LNG", fifty});
        Tab();
        Type(*w->Text1, QStringLiteral("L'antica"));
        Enter();
        Type(*w->Text1, QStringLiteral("razza"));
        Tab();
        Type(*Focused(), QStringLiteral("7"));
        SaveScreen(*w, QStringLiteral("VELLAN-typed"));
        insert(*w);
        leave(*w);
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT CODTER, RAZZA, DESCRIZIONE, SFRIDO FROM VELLAN ORDER BY CODTER")),
              (QStringList{"CHI|CHIANINA|<null>|12", "LNG|" + fifty + "|L'antica\r\nrazza|7",
                           "PIE|PIEMONTESE|Razza piemontese|0"}));
}

TEST_F(ReferenceWindowsRoad, CategoriesSortedAClickLoadsNothingAndNoneIsDeleted)
{
    db().execute(QStringLiteral("INSERT INTO CATEGORIE (CODICE, DESCRIZIONE) VALUES ('V', 'VITELLO'), ('A', 'ADULTO')"));
    std::unique_ptr<MasterWindow> w(tt::NewCATEG());
    EXPECT_EQ(listed(*w), (QStringList{"A|ADULTO", "V|VITELLO"}));
    EXPECT_FALSE(w->Command2[1]->isEnabled());
    TypedRoad road;
    road.answer(ui::mb::OK, QStringLiteral("Informazioni inserite"));
    road.exec(*w, [&](QWidget&) {
        ClickRow(*w->ListView1, 1);
        EXPECT_EQ(w->Msk1.at(0)->Text(), QString());
        EXPECT_EQ(w->Msk1.at(1)->Text(), QString());
        Type(*w->Msk1.at(0), QStringLiteral("V"));
        EXPECT_EQ(w->Msk1.at(1)->Text(), QStringLiteral("VITELLO"));
        Tab();
        Retype(*Focused(), QStringLiteral("VITELLONE"));
        insert(*w);
        EXPECT_FALSE(w->Command2[1]->isEnabled());
        SaveScreen(*w, QStringLiteral("CATEG-saved"));
        leave(*w);
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM CATEGORIE ORDER BY CODICE")), (QStringList{"A|ADULTO", "V|VITELLONE"}));
}

TEST_F(ReferenceWindowsRoad, SalesCategoryTickIsStoredListedAndKeptAfterTheClear)
{
    std::unique_ptr<MasterWindow> w(tt::NewSALESCAT());
    QCheckBox& tick = *w->Check1.at(tt::kPrintVatField);
    TypedRoad road;
    road.answer(ui::mb::OK, QStringLiteral("Informazioni inserite"));
    road.answer(ui::mb::OK, QStringLiteral("Informazioni inserite"));
    road.exec(*w, [&](QWidget&) {
        typeRow(*w, {"3", "Banco dell'est"});
        Click(tick);
        insert(*w);
        EXPECT_TRUE(tick.isChecked());  // the clear keeps it
        EXPECT_EQ(w->Msk1.at(0)->Text(), QString());
        typeRow(*w, {"4", "Secondo"});  // saved without touching the tick
        insert(*w);
        Click(tick);
        Type(*w->Msk1.at(0), QStringLiteral("9"));  // no such code: the tick stays as it is
        EXPECT_FALSE(tick.isChecked());
        Retype(*w->Msk1.at(0), QStringLiteral("3"));
        EXPECT_TRUE(tick.isChecked());
        EXPECT_EQ(w->Msk1.at(1)->Text(), QStringLiteral("Banco dell'est"));
        SaveScreen(*w, QStringLiteral("SALESCAT-loaded"));
        leave(*w);
    });
    EXPECT_EQ(rows(QStringLiteral("SELECT * FROM SALESCAT ORDER BY CODICE")),
              (QStringList{"3|Banco dell'est|1", "4|Secondo|1"}));
    EXPECT_EQ(listed(*w), (QStringList{"3|Banco dell'est|SI", "4|Secondo|SI"}));
    db().execute(QStringLiteral("UPDATE SALESCAT SET IVA = 0 WHERE CODICE = 4"));
    std::unique_ptr<MasterWindow> again(tt::NewSALESCAT());
    EXPECT_EQ(listed(*again), (QStringList{"3|Banco dell'est|SI", "4|Secondo|NO"}));
}

TEST_F(ReferenceWindowsRoad, ABlankSalesCategoryCodeWritesNothing)
{
    std::unique_ptr<MasterWindow> w(tt::NewSALESCAT());
    TypedRoad road;
    road.answer(ui::mb::OK, QStringLiteral("salvataggio"));
    road.answer(ui::mb::OK, QStringLiteral("cancellare"));
    road.answer(ui::mb::OK, QStringLiteral("cancellazione"));
    road.exec(*w, [&](QWidget&) {
        Type(*w->Msk1.at(1), QStringLiteral("Senza codice"));
        insert(*w);
        EXPECT_EQ(w->Msk1.at(1)->Text(), QStringLiteral("Senza codice"));  // a failed save keeps what was typed
        Click(*w->Command2[1]);
        leave(*w);
    });
    EXPECT_EQ(road.boxes.value(0),
              QStringLiteral("Errore|E' accaduto un'errore durante il salvataggio delle informazioni"));
    EXPECT_EQ(road.icons.value(0), ui::mb::Critical);
    EXPECT_EQ(road.boxes.value(2),
              QStringLiteral("Errore|E' accaduto un'errore durante la cancellazione delle informazioni"));
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM SALESCAT")).isEmpty());
}

TEST_F(ReferenceWindowsRoad, DeleteAskedWithOkAndCancelAndTheFieldsEmptyEitherWay)
{
    db().execute(QStringLiteral("INSERT INTO TRCISO (CODISON, CODISOA1, CODISOA2, DESISO) VALUES ('250', 'FR', 'FRA', 'Francia')"));
    db().execute(QStringLiteral("INSERT INTO VELLAN (CODTER, RAZZA) VALUES ('PIE', 'PIEMONTESE')"));
    const struct {
        std::function<MasterWindow*()> open;
        const char* key;
        const char* question;
        const char* table;
    } cases[] = {
        {[] { return tt::NewTRCISO(); }, "250", "Volete cancellare il codice selezionato", "TRCISO"},
        {[] { return tt::NewVELLAN(); }, "PIE", "Siete sicuri di voler cancellare il codice selezionato", "VELLAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        std::unique_ptr<MasterWindow> w(c.open());
        TypedRoad road;
        road.answer(ui::mb::Cancel, QString::fromUtf8(c.question));
        road.answer(ui::mb::OK, QString::fromUtf8(c.question));
        road.exec(*w, [&](QWidget&) {
            Type(*w->Msk1.at(0), QString::fromUtf8(c.key));
            Click(*w->Command2[1]);
            EXPECT_EQ(w->Msk1.at(0)->Text(), QString());
            EXPECT_EQ(w->Msk1.at(1)->Text(), QString());
            EXPECT_EQ(rows(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(c.table))).size(), 1);
            Type(*w->Msk1.at(0), QString::fromUtf8(c.key));
            Click(*w->Command2[1]);
            leave(*w);
        });
        EXPECT_EQ(road.boxes.value(0), QStringLiteral("Messaggio di servizio|") + QString::fromUtf8(c.question));
        EXPECT_EQ(road.icons.value(0), ui::mb::Question);
        EXPECT_EQ(road.boxes.size(), 2);  // a good delete says nothing
        EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(c.table))).isEmpty());
    }
}

TEST_F(ReferenceWindowsRoad, AnInsertRefusedKeepsTheOldRowAndTellsItsFailure)
{
    db().execute(QStringLiteral("INSERT INTO TRCISO (CODISON, DESISO) VALUES ('1', 'vecchio')"));
    db().execute(QStringLiteral("INSERT INTO VELLAN (CODTER, RAZZA) VALUES ('1', 'vecchio')"));
    db().execute(QStringLiteral("INSERT INTO CATEGORIE (CODICE, DESCRIZIONE) VALUES ('1', 'vecchio')"));
    db().execute(QStringLiteral("INSERT INTO SALESCAT (CODICE, DESCRIZIONE, IVA) VALUES (1, 'vecchio', 0)"));
    const struct {
        std::function<MasterWindow*()> open;
        const char* table;
        const char* column;  // the description, typed in the field after the key
        const char* failure;
    } cases[] = {
        {[] { return tt::NewTRCISO(); }, "TRCISO", "DESISO",
         "E' accaduto un'errore durante l'inserimento delle informazioni"},
        {[] { return tt::NewVELLAN(); }, "VELLAN", "RAZZA",
         "E' accaduto un'errore durante il salvataggio delle informazioni"},
        {[] { return tt::NewCATEG(); }, "CATEGORIE", "DESCRIZIONE",
         "E' accaduto un'errore durante il salvataggio delle informazioni"},
        {[] { return tt::NewSALESCAT(); }, "SALESCAT", "DESCRIZIONE",
         "E' accaduto un'errore durante il salvataggio delle informazioni"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QLatin1String(c.table);
        RawExecUnchecked(db().handle(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT "
                                                       "RAISE(ABORT, 'rifiutato'); END")
                                            .arg(table));
        std::unique_ptr<MasterWindow> w(c.open());
        TypedRoad road;
        road.answer(ui::mb::OK, QString::fromUtf8(c.failure));
        road.exec(*w, [&](QWidget&) {
            Type(*w->Msk1.at(0), QStringLiteral("1"));
            common::MaskEdBox* description = table == QLatin1String("TRCISO") ? w->Msk1.at(3) : w->Msk1.at(1);
            EXPECT_EQ(description->Text(), QStringLiteral("vecchio"));
            Retype(*description, QStringLiteral("nuovo"));
            insert(*w);
            EXPECT_EQ(description->Text(), QStringLiteral("nuovo"));
            leave(*w);
        });
        EXPECT_EQ(road.boxes.value(0), QStringLiteral("Errore|") + QString::fromUtf8(c.failure));
        EXPECT_EQ(rows(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(c.column), table)),
                  QStringList{"vecchio"});
        RawExecUnchecked(db().handle(), QStringLiteral("DROP TRIGGER refuse"));
    }
}

}  // namespace
}  // namespace talvero::test
