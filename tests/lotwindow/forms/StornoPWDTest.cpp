// The storno of sold weight as the user types it: the lot's totals, the department and article
// sums, the bound of the value, the row written and a save the database refuses.
#include "lotwindow/forms/StornoPWD.h"

#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "state/LotState.h"
#include "state/Setup.h"
#include "support/HeldDatabase.h"
#include "support/RawRows.h"
#include "support/SimulatedNetwork.h"
#include "lotwindow/forms/KV40.h"
#include "lotwindow/forms/KV40Fixture.h"
#include "lotwindow/forms/Kv40f2.h"
#include "lotwindow/forms/ScriptedLotWindowDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

namespace mb = ui::mb;
using lotwindow::StornoPWD;

// Lot 12 (serial 21) of department 3, loaded with 50000 g, sold 42000 g: 12000 of article 5
// "FESA" and 8000 without article in department 3, 17000 in department 4, 5000 in department
// 12345; a row of type 99 that no sum counts.
class StornoRoad : public KV40Test {
protected:
    StornoRoad()
    {
        auto& s = settings::setup();
        s.PrimaSogliaGiorni = 2;
        s.SecondaSogliaGiorni = 3;
        columns(3);
        lot(3, 12, 21, 0, 0, "MEZZENA", "L12");
        exec("UPDATE RTRC SET DATA_CARICO = #2026/03/10#, DATA_VALID = #2026/03/30#, DATA_REPAC = #2026/04/30# "
             "WHERE SERIALNUMBER = 21");
        exec("INSERT INTO PLU (CODREP, CODPLU, DesPLU, CODGM) VALUES (3, 5, 'FESA', 4)");
        for (const char* sale : {"3, 5, 12000, 1", "3, 0, 8000, 1", "4, 0, 17000, 12", "12345, 0, 5000, 1",
                                 "3, 0, 99999, 99"})
            exec(QStringLiteral("INSERT INTO SHORTCODE (SCONTRINO, REPARTO, PLU, TOTALEPESO, TIPOTRAN, SERIALNUMBER) "
                                "VALUES (0, %1, 21)")
                     .arg(QLatin1String(sale)));
    }

    static lotwindow::StornoLot lot21(int32_t serial = 21)
    {
        return {.row = "12", .lotCode = "L12  ", .idKey = "L12", .description = "MEZZANA ", .loaded = "50000", .serial = serial};
    }
    // The storno window on the lot, driven by `act`.
    void drive(const lotwindow::StornoLot& lot, const std::function<void(StornoPWD&)>& act)
    {
        StornoPWD window(lot, nullptr);
        ASSERT_TRUE(window.Form_Load());
        road.exec(window, [&](QWidget&) { act(window); });
    }
    // Department, article, value and reason typed in turn, each followed by Tab.
    static void fill(StornoPWD& w, const QString& department, const QString& article, const QString& value,
                     const QString& reason)
    {
        Retype(*w.InputBanco, department);
        Tab();
        Retype(*w.InputPLU, article);
        Tab();
        Retype(*w.ValoreDaStornare, value);
        Tab();
        Retype(*w.MotivoStorno, reason);
    }
    QString stornoRows() { return value("SELECT COUNT(*) FROM SHORTCODE WHERE TIPOTRAN = 12 AND TOTALEPESO < 0"); }
};

TEST_F(StornoRoad, NothingSoldLeavesOnlyEsci)
{
    drive(lot21(22), [&](StornoPWD& w) {
        EXPECT_EQ(w.TotaleVenduto->text(), "0");
        EXPECT_EQ(w.TotaleRimasto->text(), "50000");
        for (QLineEdit* input : {w.InputBanco, w.InputPLU, w.ValoreDaStornare, w.MotivoStorno})
            EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
        EXPECT_FALSE(w.Command1[0]->isEnabled());
        Click(*w.Command1[1]);
    });
}

TEST_F(StornoRoad, TotalsFollowTheDepartmentAndTheValue)
{
    drive(lot21(), [&](StornoPWD& w) {
        SaveScreen(w, "StornoPWD");
        EXPECT_EQ(w.RigaDiIngresso->text(), "12");
        EXPECT_EQ(w.TextCodeLotto->text(), "L12  ");
        EXPECT_EQ(w.IngressoTotale->text(), "50000");
        EXPECT_EQ(w.TotaleVenduto->text(), "42000");
        EXPECT_EQ(w.TotaleRimasto->text(), "8000");
        EXPECT_EQ(w.NuovoTotale->text(), "8000");
        EXPECT_EQ(Focused(), w.InputBanco);
        fill(w, "3", "0", "1500", "");
        EXPECT_EQ(w.NuovoTotale->text(), "9500");
        EXPECT_EQ(w.VendBancoPlu->text(), "18500");
        EXPECT_FALSE(w.Command1[0]->isEnabled()) << "no reason";
        Type(*w.MotivoStorno, "x");
        EXPECT_TRUE(w.Command1[0]->isEnabled());
        Retype(*w.ValoreDaStornare, "1000");
        EXPECT_EQ(w.VendBancoPlu->text(), "19000");
        EXPECT_EQ(w.NuovoTotale->text(), "9000");
        SaveScreen(w, "StornoPWD-ready");
        Retype(*w.InputBanco, "4");
        Tab();
        EXPECT_EQ(w.ValoreDaStornare->text(), "0");
        EXPECT_EQ(w.VendBancoPlu->text(), "17000");
        EXPECT_EQ(w.NuovoTotale->text(), "8000");
        EXPECT_FALSE(w.Command1[0]->isEnabled());
        Retype(*w.InputBanco, "0");
        Tab();
        EXPECT_TRUE(w.InputPLU->isReadOnly());
        Tab();
        ASSERT_EQ(Focused(), w.ValoreDaStornare);
        EXPECT_TRUE(w.ValoreDaStornare->isReadOnly());
        Click(*w.Command1[1]);
    });
    EXPECT_EQ(stornoRows(), "0");
}

// "&Conferma" stays off for a value above the weight sold in the department (20000) or for the
// article (12000), a value that is no whole number, and a department written as no number.
TEST_F(StornoRoad, ConfermaOnlyForAWholeValueUpToTheWeightSoldThere)
{
    struct Case {
        const char *department, *article, *value;
        bool enabled;
    };
    const Case cases[] = {{"3", "0", "20000", true},  {"3", "0", "20001", false}, {"3", "0", "25000", false},
                          {"3", "5", "12000", true},  {"3", "5", "13000", false}, {"3", "0", "1000.5", false},
                          {"3", "0", "1e3", false},   {"3", "0", "abc", false},   {"3", "0", "-5", false},
                          {"3a", "0", "100", false},  {"12345", "0", "5000", true}, {"9", "0", "1", false}};
    drive(lot21(), [&](StornoPWD& w) {
        for (const Case& c : cases) {
            fill(w, c.department, c.article, c.value, "reso");
            EXPECT_EQ(w.Command1[0]->isEnabled(), c.enabled) << c.department << " " << c.article << " " << c.value;
        }
        Click(*w.Command1[1]);
    });
}

TEST_F(StornoRoad, AnArticleNotCodedTakesNoValue)
{
    drive(lot21(), [&](StornoPWD& w) {
        fill(w, "3", "5", "1000", "reso");
        EXPECT_EQ(w.DescrizionePLU->text(), "FESA");
        EXPECT_EQ(w.VendBancoPlu->text(), "11000");
        EXPECT_TRUE(w.Command1[0]->isEnabled());
        Retype(*w.InputPLU, "99");
        EXPECT_EQ(w.DescrizionePLU->text(), "Non codificato");
        EXPECT_EQ(w.ValoreDaStornare->text(), "0");
        EXPECT_FALSE(w.Command1[0]->isEnabled()) << "the value reset to 0";
        Tab();
        EXPECT_TRUE(w.ValoreDaStornare->isReadOnly());
        QTest::keyClicks(w.ValoreDaStornare, "700");
        EXPECT_EQ(w.ValoreDaStornare->text(), "0");
        Retype(*w.InputPLU, "0");
        Tab();
        EXPECT_FALSE(w.ValoreDaStornare->isReadOnly());
        EXPECT_EQ(w.VendBancoPlu->text(), "20000");
        Click(*w.Command1[1]);
    });
}

// Conferma writes the storno row and sends the lot again with its dates computed afresh from its
// loading day (2 and 3 days).
TEST_F(StornoRoad, ConfermaWritesTheStornoRowAndRecomputesTheLotDates)
{
    struct Case {
        const char *department, *article, *value, *reason;
        const char* written;  // REPARTOSCO REPARTO PLU TOTALEPESO DESPLU GMERCE
    };
    const Case cases[] = {{"3", "5", "1500", "   ", "3 3 5 -1500 Storno 4"},
                          {"12345", "0", "100", "Reso cliente  ", "2345 2345 0 -100 Reso cliente 1"}};
    clock.advanceSeconds(7 * 60 + 42);
    for (const Case& c : cases) {
        exec("DELETE FROM SHORTCODE WHERE TIPOTRAN = 12 AND TOTALEPESO < 0");
        exec("UPDATE RTRC SET FLAG = 0, DATA_VALID = #2026/03/30# WHERE SERIALNUMBER = 21");
        drive(lot21(), [&](StornoPWD& w) {
            fill(w, c.department, c.article, c.value, c.reason);
            Click(*w.Command1[0]);
        });
        EXPECT_EQ(value("SELECT REPARTOSCO & ' ' & REPARTO & ' ' & PLU & ' ' & TOTALEPESO & ' ' & DESPLU & ' ' & GMERCE "
                        "FROM SHORTCODE WHERE TOTALEPESO < 0"),
                  c.written);
    }
    EXPECT_EQ(value("SELECT SCONTRINO & ' ' & DATANR & ' ' & BILANCIA & ' ' & OPERATORE & ' ' & TRANSAZIONE & ' ' & "
                    "TIPOTRAN & ' ' & PESOPEZZO & ' ' & TOTALEARTICOLI & ' ' & TOTALE & ' ' & LOTTO & ' ' & DESSHORT & "
                    "'|' & IDKEY & ' ' & SERIALNUMBER FROM SHORTCODE WHERE TOTALEPESO < 0"),
              "0 46091 0 0 1 12 2 1 0 12 MEZZANA|L12 21");
    EXPECT_EQ(value("SELECT DATA & ' ' & ORA FROM SHORTCODE WHERE TOTALEPESO < 0"), "10/03/2026 10:07:00");
    EXPECT_EQ(value("SELECT FLAG & ' ' & DATA_VALID & ' ' & DATA_REPAC FROM RTRC WHERE SERIALNUMBER = 21"),
              "1 12/03/2026 15/03/2026");
}

// A save the database refuses (the lot update, a reason longer than its column, the date upkeep
// after them) writes nothing, says so and leaves the window open.
TEST_F(StornoRoad, ARefusedSaveWritesNothingAndSaysSo)
{
    struct Case {
        const char* trigger;  // the refusal, "" for none
        int reasonLength;
    };
    const Case cases[] = {{"BEFORE UPDATE ON RTRC", 4},
                          {"", 101},
                          {"BEFORE UPDATE OF DATA_VALID ON RTRC WHEN NEW.DATA_VALID IS NOT NULL", 4}};
    for (const Case& c : cases) {
        RawExecUnchecked(db().handle(), "DROP TRIGGER IF EXISTS refuse");
        if (*c.trigger)
            RawExecUnchecked(db().handle(),
                             QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'no'); END").arg(c.trigger));
        road.answer(mb::OK, "E' accaduto un'errore durante il salvataggio delle informazioni");
        drive(lot21(), [&](StornoPWD& w) {
            fill(w, "3", "0", "1500", QString(c.reasonLength, QLatin1Char('r')));
            Click(*w.Command1[0]);
            EXPECT_TRUE(w.isVisible());
            Click(*w.Command1[1]);
        });
        EXPECT_EQ(road.boxes.last(), "Errore|E' accaduto un'errore durante il salvataggio delle informazioni") << c.trigger;
        EXPECT_EQ(road.icons.last(), mb::Critical);
        EXPECT_EQ(stornoRows(), "0") << c.trigger;
        EXPECT_EQ(value("SELECT FLAG & ' ' & DATA_VALID FROM RTRC WHERE SERIALNUMBER = 21"), "0 30/03/2026") << c.trigger;
    }
}

// Another station holding the database past the busy wait: Conferma says so in the window's box,
// writes nothing and keeps what was typed; pressed again once the database is free it stores.
TEST_F(StornoRoad, ConfermaUnderAHeldDatabaseSaysSoAndStoresOnceFree)
{
    HeldDatabase other(db(), shop.databaseFile());
    road.answer(mb::OK, "E' accaduto un'errore durante il salvataggio delle informazioni");
    QStringList kept;
    drive(lot21(), [&](StornoPWD& w) {
        fill(w, "3", "5", "1500", "Reso");
        other.hold();
        Click(*w.Command1[0]);
        EXPECT_TRUE(w.isVisible());
        for (QLineEdit* f : {w.InputBanco, w.InputPLU, w.ValoreDaStornare, w.MotivoStorno})
            kept << f->text();
        other.release();
        Click(*w.Command1[0]);
    });
    EXPECT_EQ(road.boxes, QStringList{"Errore|E' accaduto un'errore durante il salvataggio delle informazioni\r"
                                      "Archivio in uso da un'altra postazione, riprovare"});
    EXPECT_EQ(kept, (QStringList{"3", "5", "1500", "Reso"}));
    EXPECT_EQ(value("SELECT TOTALEPESO & ' ' & DESPLU FROM SHORTCODE WHERE TIPOTRAN = 12 AND TOTALEPESO < 0"),
              "-1500 Reso");
    EXPECT_EQ(TransferLogTexts().filter("Errore non gestito"), QStringList{});
}

// Two stornos of the lot in one minute (same department and article, the sales key then the
// same): the second takes the minute's next free second. With every second of the minute taken
// the storno is refused, saying why.
TEST_F(StornoRoad, StornosInOneMinuteTakeItsNextFreeSecond)
{
    const auto storno = [&](const char* grams) {
        drive(lot21(), [&](StornoPWD& w) {
            fill(w, "3", "0", grams, "reso");
            Click(*w.Command1[0]);
            if (w.isVisible())  // refused
                Click(*w.Command1[1]);
        });
    };
    storno("1500");
    storno("500");
    EXPECT_TRUE(road.boxes.isEmpty()) << road.boxes.join(u'\n').toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM SHORTCODE WHERE TOTALEPESO < 0 AND REPARTO = 3"), "2");
    EXPECT_EQ(value("SELECT MIN(ORA) & ' ' & MAX(ORA) FROM SHORTCODE WHERE TOTALEPESO < 0"), "10:00:00 10:00:01");
    EXPECT_EQ(value("SELECT SUM(TOTALEPESO) FROM SHORTCODE WHERE TOTALEPESO < 0"), "-2000");

    for (int second = 2; second < 60; ++second)
        exec(QStringLiteral("INSERT INTO SHORTCODE (SCONTRINO, DATA, ORA, REPARTO, BILANCIA, PLU, LOTTO, TOTALEPESO, "
                            "TIPOTRAN, SERIALNUMBER) VALUES (0, #2026/03/10#, #10:00:%1#, 3, 0, 0, 12, -1, 12, 21)")
                 .arg(second, 2, 10, QLatin1Char('0')));
    road.answer(mb::OK, "riprovare fra un minuto");
    storno("100");
    EXPECT_EQ(value("SELECT COUNT(*) FROM SHORTCODE WHERE TOTALEPESO = -100"), "0");
}

// The storno button of the special operations is hidden; pressed, it opens the storno on the lot
// the lot window shows, and the lot window then only refreshes.
TEST_F(StornoRoad, TheHiddenButtonOfTheSpecialOperationsOpensIt)
{
    // The dialog's answer as the lot window receives it.
    int16_t operation = -1;
    ScriptedLotWindowDialogs dialogs;
    dialogs.onSpecialOperations = [&](lotwindow::KV40& w) {
        operation = lotwindow::OpenSpecialOperations(w);
        return operation;
    };
    road.onWindow([&](QWidget& window) {
        auto& dialog = static_cast<lotwindow::Kv40f2&>(window);
        EXPECT_TRUE(dialog.Command1->isHidden());
        EXPECT_EQ(dialog.Command1->text(), "STORNO VENDUTO");
        dialog.Command1->click();
    });
    road.onWindow([&](QWidget& window) {
        auto& storno = static_cast<StornoPWD&>(window);
        EXPECT_EQ(storno.RigaDiIngresso->text(), "12");
        EXPECT_EQ(storno.TextCodeLotto->text(), "L12");
        EXPECT_EQ(storno.TotaleVenduto->text(), "42000");
        Click(*storno.Command1[1]);
    });
    KV40Test::drive("3", [&](lotwindow::KV40& w) {
        Retype(*w.Msk1, "12");
        Tab();
        QTest::keyClick(Focused(), Qt::Key_F2);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(operation, 4);
    EXPECT_TRUE(road.boxes.isEmpty()) << road.boxes.join('\n').toStdString();
}

}  // namespace
}  // namespace talvero::test
