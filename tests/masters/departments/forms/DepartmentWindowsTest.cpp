// The department window and the department copy, driven through their controls.
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "masters/departments/forms/COPIAREPART.h"
#include "masters/departments/forms/REPARTI.h"
#include "state/CurrentUser.h"
#include "support/DepartmentNetwork.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"
#include "support/WaitNotices.h"
#include "transfer/forms/ViewLog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <gmock/gmock.h>
#include <functional>
#include <memory>

using namespace talvero;
using masters::departments::COPIAREPART;
using masters::departments::REPARTI;

namespace {

using Rows = QList<QStringList>;
using ::testing::ElementsAre;

class DepartmentWindows : public test::ShopDatabaseTest {
protected:
    DepartmentWindows()
    {
        test::UseUpgradedSchema(shop);
        exec("DELETE FROM TABELLEDB");
        exec("INSERT INTO TABELLEDB VALUES ('PLU', 'Anagrafica PLU')");
        exec("INSERT INTO REPARTI (CODREP, DESREP, DESSCO1, PRECON, CARICO, TRACC, FLAG) VALUES "
             "(3, 'MACELLERIA', 'OFFERTA', 1, 1, -1, 0), (4, 'GASTRONOMIA', 'CALDO', 0, 0, 0, 0), "
             "(5, 'SALUMI', NULL, NULL, NULL, NULL, 0)");
    }
    ~DepartmentWindows() override { settings::RepartiUtente.clear(); }
    void TearDown() override { ui.verify(); }
    void exec(const QString& sql) { db().execute(sql); }
    Rows rows(const QString& sql) { return test::RawRows(db().handle(), sql); }
    QString box(size_t n) { return ui->boxes().at(n).text; }

    void open()
    {
        parts = REPARTI::Open();
        window.reset(parts->form);
        window->show();
    }
    void type(int index, const QString& text)
    {
        window->Msk1.at(index)->setText(text);
        emit window->Msk1.at(index)->LostFocus();
    }
    QString key() const { return window->Msk1.at(0)->Text(); }
    QStringList listed() const
    {
        QStringList out;
        for (int i = 0; i < window->ListView1->itemCount(); ++i)
            out << window->ListView1->rowTexts(window->ListView1->item(i)).join(QLatin1Char('|'));
        return out;
    }

    test::ScriptedUiScope ui;
    REPARTI* parts = nullptr;
    std::unique_ptr<masters::MasterWindow> window;
};

TEST_F(DepartmentWindows, OnlyTheUsersDepartmentsAreListedAndLoaded)
{
    settings::RepartiUtente = {QStringLiteral("3"), QStringLiteral("5")};
    open();
    EXPECT_EQ(listed(), (QStringList{"3|MACELLERIA|SI|SI", "5|SALUMI|NO|NO"}));
    type(0, QStringLiteral("4"));
    EXPECT_EQ(key(), QString());
    EXPECT_EQ(window->Msk1.at(1)->Text(), QString());
    EXPECT_FALSE(parts->Frame1->isEnabled());
    type(0, QStringLiteral("3"));
    EXPECT_EQ(window->Msk1.at(1)->Text(), QStringLiteral("MACELLERIA"));
    EXPECT_EQ(window->Command2[0]->text(), QStringLiteral("&Modifica"));
    EXPECT_TRUE(window->Command2[1]->isEnabled());
    EXPECT_TRUE(parts->Frame1->isEnabled());
    EXPECT_TRUE(parts->Option1[0]->isChecked());
    EXPECT_TRUE(parts->Check1->isChecked());
    EXPECT_TRUE(parts->Option2[0]->isChecked());
    EXPECT_EQ(parts->Text1->toPlainText(), QStringLiteral("OFFERTA"));
    // A row of Nulls: neither pre-packing answer, no load department, no traceability.
    emit window->ListView1->ItemClick(window->ListView1->item(1));
    EXPECT_EQ(window->Msk1.at(1)->Text(), QStringLiteral("SALUMI"));
    EXPECT_FALSE(parts->Option1[0]->isChecked() || parts->Option1[1]->isChecked());
    EXPECT_FALSE(parts->Check1->isChecked());
    EXPECT_TRUE(parts->Option2[1]->isChecked());
    // The side list offers the user's departments for the key; a click there loads it.
    emit window->Msk1.at(0)->GotFocus();
    ASSERT_EQ(parts->ListView2->itemCount(), 2);
    parts->ListView2_Click(parts->ListView2->item(0)->text(0));
    EXPECT_EQ(window->Msk1.at(1)->Text(), QStringLiteral("MACELLERIA"));
    test::SaveScreen(*window, QStringLiteral("REPARTI"));
    EXPECT_EQ(test::ControlsOutOfSight(*window), QStringList());
    // Another department put in the key without leaving it is neither saved nor deleted.
    window->Msk1.at(0)->setText(QStringLiteral("4"));
    EXPECT_EQ(window->controller().save(), masters::SaveOutcome::Refused);
    // The delete asks nothing, so no question tells which tables hold that department.
    exec("INSERT INTO PLU (CODREP, CODPLU, FLAG) VALUES (4, 1, 0)");
    window->controller().remove();
    EXPECT_EQ(rows("SELECT DESREP, FLAG FROM REPARTI WHERE CODREP = 4"), (Rows{{"GASTRONOMIA", "0"}}));
    EXPECT_EQ(key(), QString());
    // Nor is a window of its own opened for it (an accelerator such as "Co&dici EAN" clicks the
    // button while the key field keeps the focus); the scripted ui fails on any window.
    type(0, QStringLiteral("3"));
    window->Msk1.at(0)->setText(QStringLiteral("4"));
    for (int i = 0; i < 11; ++i)
        parts->Command3_Click(i);
    EXPECT_EQ(ui->modalsShown(), 0);
}

TEST_F(DepartmentWindows, AnEditOutsideTheCodeFieldsIsAskedAboutOnLeaving)
{
    struct Case {
        const char* what;
        std::function<void(REPARTI&)> edit;
        const char* stored;  // DESSCO1|PRECON|CARICO after "Yes" to the leave question
    };
    const Case cases[] = {
        {"advertising line",
         [](REPARTI& p) {
             // as typing does: the document takes the text and counts as modified
             p.Text1->setPlainText(QStringLiteral("NUOVA"));
             p.Text1->document()->setModified(true);
         },
         "NUOVA|1|1"},
        {"pre-packing answer", [](REPARTI& p) { p.Option1[1]->click(); }, "OFFERTA|0|1"},
        {"load department box", [](REPARTI& p) { p.Check1->click(); }, "OFFERTA|1|0"},
    };
    for (const Case& c : cases) {
        exec("UPDATE REPARTI SET DESSCO1 = 'OFFERTA', PRECON = 1, CARICO = 1 WHERE CODREP = 3");
        open();
        type(0, QStringLiteral("3"));
        const std::size_t before = ui->boxes().size();
        c.edit(*parts);
        ui->answer(ui::mb::Yes);
        window->controller().leave();
        ASSERT_EQ(ui->boxes().size(), before + 1) << c.what;
        EXPECT_EQ(box(before).left(11), QStringLiteral("Attenzione.")) << c.what;
        EXPECT_EQ(rows("SELECT DESSCO1 || '|' || PRECON || '|' || CARICO FROM REPARTI WHERE CODREP = 3"),
                  (Rows{{QString::fromUtf8(c.stored)}}))
            << c.what;
        window.reset();
    }
    // With no department shown, a click asks nothing.
    open();
    const std::size_t before = ui->boxes().size();
    parts->Option1[1]->click();
    window->controller().leave();
    EXPECT_EQ(ui->boxes().size(), before);
}

TEST_F(DepartmentWindows, ANewDepartmentIsStoredAsShown)
{
    exec("INSERT INTO CODICIEAN (CODREP, CODEAN, DESEAN, FLAG) VALUES (9, '01', '2PPPPP0QQQQQC', 0)");
    open();
    type(0, QStringLiteral("9"));
    EXPECT_EQ(window->Command2[0]->text(), QStringLiteral("&Inserisci"));
    EXPECT_FALSE(window->Command2[0]->isEnabled());
    window->Msk1.at(1)->setText(QStringLiteral("PANE E' FRESCO"));
    window->Msk1.at(2)->setText(QStringLiteral("3"));
    EXPECT_EQ(parts->Label2[0]->text(), QStringLiteral("MACELLERIA"));
    window->Msk1.at(3)->setText(QStringLiteral("01"));
    EXPECT_EQ(parts->Label2[1]->text(), QStringLiteral("2PPPPP0QQQQQC"));
    parts->Text1->setPlainText(QStringLiteral("L'OFFERTA"));
    parts->Option1[1]->setChecked(true);
    parts->Check1->setChecked(true);
    window->Command2[0]->click();
    EXPECT_EQ(rows("SELECT DESREP, REPPRI, DSRPRI, EANSCO, DESEAN, DESSCO1, PRECON, CARICO, TRACC, FLAG "
                   "FROM REPARTI WHERE CODREP = 9"),
              (Rows{{"PANE E' FRESCO", "3", "MACELLERIA", "01", "2PPPPP0QQQQQC", "L'OFFERTA", "0", "1", "0", "1"}}));
    // After an insert the fields are empty while delete and the sub-window buttons stay on.
    EXPECT_EQ(key(), QString());
    EXPECT_EQ(window->Command2[0]->text(), QStringLiteral("&Modifica"));
    EXPECT_FALSE(window->Command2[0]->isEnabled());
    EXPECT_TRUE(window->Command2[1]->isEnabled());
    EXPECT_TRUE(parts->Frame1->isEnabled());
    EXPECT_THAT(listed(), ::testing::Contains(QStringLiteral("9|PANE E' FRESCO|SI|NO")));
    // Delete with no department shown wants a code; nothing is written.
    ui->answer(ui::mb::OK);
    window->Command2[1]->click();
    EXPECT_EQ(box(0), QStringLiteral("Digitare il codice del reparto."));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM REPARTI WHERE FLAG = 2"), (Rows{{"0"}}));
}

TEST_F(DepartmentWindows, ADeleteMarksTheDepartmentWithItsTaresAndASaveBringsThemBack)
{
    exec("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (4, 1, 250, 0), (4, 2, 300, 0), (5, 1, 100, 0)");
    open();
    type(0, QStringLiteral("4"));
    parts->Text1->setPlainText(QStringLiteral("NUOVA RIGA"));
    ui->answer(ui::mb::Yes);
    window->Command2[1]->click();
    EXPECT_EQ(box(0), QStringLiteral("Confermare la cancellazione del reparto ?"));
    // The fields as they stood are written with the mark.
    EXPECT_EQ(rows("SELECT DESSCO1, FLAG FROM REPARTI WHERE CODREP = 4"), (Rows{{"NUOVA RIGA", "2"}}));
    EXPECT_EQ(rows("SELECT CODREP, CODTARA, FLAG FROM TARA ORDER BY CODREP, CODTARA"),
              (Rows{{"4", "1", "2"}, {"4", "2", "2"}, {"5", "1", "0"}}));
    EXPECT_EQ(listed(), (QStringList{"3|MACELLERIA|SI|SI", "5|SALUMI|NO|NO"}));
    EXPECT_EQ(key(), QString());
    EXPECT_FALSE(window->controller().dataChanged());
    // Typed again it loads, and a save brings it back listed with its tares.
    type(0, QStringLiteral("4"));
    EXPECT_EQ(window->Msk1.at(1)->Text(), QStringLiteral("GASTRONOMIA"));
    window->Command2[0]->click();
    EXPECT_EQ(rows("SELECT FLAG FROM REPARTI WHERE CODREP = 4"), (Rows{{"1"}}));
    EXPECT_EQ(rows("SELECT CODREP, CODTARA, FLAG FROM TARA ORDER BY CODREP, CODTARA"),
              (Rows{{"4", "1", "1"}, {"4", "2", "1"}, {"5", "1", "0"}}));
    EXPECT_EQ(listed().size(), 3);
}

TEST_F(DepartmentWindows, ADepartmentUsedElsewhereAsksAgain)
{
    exec("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (3, 1, 'ARROSTO', 0)");
    open();
    type(0, QStringLiteral("3"));
    ui->answer(ui::mb::Yes).answer(ui::mb::No);
    window->Command2[1]->click();
    EXPECT_EQ(box(1),
              QStringLiteral(" Anagrafica PLU\r Elenco tabelle contenenti il codice reparto.\r"
                             " Si desidera cancellarlo ugualmente ?"));
    EXPECT_EQ(ui->boxes().at(1).icon, 0);
    EXPECT_EQ(rows("SELECT FLAG FROM REPARTI WHERE CODREP = 3"), (Rows{{"0"}}));
    EXPECT_EQ(key(), QString());  // No clears the window as well
    type(0, QStringLiteral("3"));
    ui->answer(ui::mb::Yes).answer(ui::mb::Yes);
    window->Command2[1]->click();
    EXPECT_EQ(rows("SELECT FLAG FROM REPARTI WHERE CODREP = 3"), (Rows{{"2"}}));
}

TEST_F(DepartmentWindows, TheSubWindowButtonsOpenTheirWindowsOnlyForACode)
{
    open();
    // With an empty key no button opens anything (the scripted ui fails on any window).
    for (int i = 0; i < 11; ++i)
        parts->Command3_Click(i);
    EXPECT_EQ(ui->modalsShown(), 0);
    // Each button with a code shown opens its window, or nothing where the table has none.
    type(0, QStringLiteral("3"));
    QStringList opened;
    for (int i = 0; i < 11; ++i) {
        if (!masters::departments::SubWindows[i].open) {
            opened << QString();
            continue;
        }
        ui->answerModal([&opened](QWidget* w) {
            opened << w->objectName();
            if (w->objectName() == QLatin1String("ETIREP")) {
                w->show();
                EXPECT_EQ(test::ControlsOutOfSight(*w), QStringList());
                test::SaveScreen(*w, QStringLiteral("ETIREP"));
            }
            return 0;
        });
        parts->Command3_Click(i);
    }
    EXPECT_EQ(
        opened,
        (QStringList{
            "TARE", "EAN", "ETIREP", "COPIAREPART", "ETINOR", "ETIMAC", "DTRC", "COPIAREPART", "COPIAREPART", "TXTDIR",
            "SHCOLREP"}));
    // The ones offered: the hidden frames and buttons stay hidden.
    EXPECT_TRUE(parts->Command3[8]->isVisible());
    EXPECT_FALSE(parts->Command3[9]->isVisible());
    EXPECT_FALSE(parts->Frame2->isVisible());
    EXPECT_FALSE(parts->Frame5->isVisible());
}

TEST_F(DepartmentWindows, ACopyThroughTheWindowIsListedAtOnce)
{
    exec("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (3, 1, 250, 1)");
    open();
    type(0, QStringLiteral("3"));
    ui->answerModal([this](QWidget* w) {
        auto* copy = dynamic_cast<COPIAREPART*>(w);
        EXPECT_NE(copy, nullptr);
        if (!copy)
            return 0;
        copy->show();
        EXPECT_EQ(copy->Msk1[0]->Text(), QStringLiteral("3"));
        EXPECT_EQ(copy->Label2->text(), QStringLiteral("MACELLERIA"));
        // The same code, then a good one.
        copy->Msk1[1]->setText(QStringLiteral("3"));
        ui->answer(ui::mb::OK).answer(ui::mb::OK);
        copy->Command2_Click(0);
        copy->Msk1[1]->setText(QStringLiteral("8"));
        copy->Msk1[2]->setText(QStringLiteral("NUOVO"));
        ui->answer(ui::mb::OK).answer(ui::mb::OK);
        copy->Command2_Click(0);
        emit copy->Msk1[0]->GotFocus();
        test::SaveScreen(*copy, QStringLiteral("COPIAREPART"));
        EXPECT_EQ(test::ControlsOutOfSight(*copy), QStringList());
        copy->Command2_Click(1);
        return 0;
    });
    parts->Command3_Click(8);
    EXPECT_EQ(box(0), QStringLiteral("Confermate l'operazione"));
    EXPECT_EQ(ui->boxes().at(1).title + QLatin1Char('|') + box(1),
              QStringLiteral("Errore|Errore durante la copia del reparto"));
    EXPECT_EQ(box(3), QStringLiteral("Reparto copiato"));
    EXPECT_EQ(rows("SELECT DESREP, FLAG FROM REPARTI WHERE CODREP = 8"), (Rows{{"NUOVO", "0"}}));
    EXPECT_EQ(rows("SELECT TARAW, FLAG FROM TARA WHERE CODREP = 8"), (Rows{{"250", "1"}}));
    EXPECT_THAT(listed(), ::testing::Contains(QStringLiteral("8|NUOVO|SI|SI")));
    // The window was cleared but keeps its key and description.
    EXPECT_EQ(key(), QStringLiteral("3"));
    EXPECT_FALSE(window->Command2[1]->isEnabled());
    EXPECT_FALSE(parts->Frame1->isEnabled());
}

TEST_F(DepartmentWindows, TheCopyDescribesOnlyTheUsersDepartments)
{
    settings::RepartiUtente = {QStringLiteral("3"), QStringLiteral("5")};
    COPIAREPART copy(QStringLiteral("3"));
    EXPECT_EQ(copy.Label2->text(), QStringLiteral("MACELLERIA"));
    copy.Msk1[0]->setText(QStringLiteral("4"));
    EXPECT_EQ(copy.Label2->text(), QString());
}

// "&Trasmetti" with department 12 shown, end to end on the simulated scale network.
class DepartmentWindowSend : public DepartmentWindows {
protected:
    test::DepartmentNetwork network{shop};
};

TEST_F(DepartmentWindowSend, TransmitSendsEveryDepartmentTableAndTheShownDepartmentsTraceRows)
{
    exec("UPDATE REPARTI SET FLAG = 2 WHERE CODREP = 4");
    exec("INSERT INTO REPARTI (CODREP, DESREP, DESSCO1, FLAG) VALUES (12, 'PESCHERIA', 'FRESCO', 1)");
    exec("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (3, 1, 250, 0), (4, 1, 100, 2)");
    exec("INSERT INTO CODICIEAN (CODREP, CODEAN, DESEAN, FLAG) VALUES (3, '01', '2PPPPP0QQQQQC', 0)");
    exec("INSERT INTO TDESC (CODREP, CODTES, DESCR1, FLAG) VALUES (12, 1, 'DI MARE', 0)");
    exec("INSERT INTO ETIREP (CODREP, LABELN, FLAG) VALUES (3, 1, 1), (5, 1, 0)");
    exec("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, COL1, LIMIT1, FLAG) VALUES (12, 12, 'ABC', 7, 2500, 1), "
         "(3, 13, 'DEF', 7, 2500, 1)");
    exec("INSERT INTO TXTDIR (CODREP, RIGA, COLONNA, TESTO, FLAG) VALUES (12, 1, 0, 'VIA', 1), (3, 2, 0, 'PIAZZA', 1)");
    open();
    type(0, QStringLiteral("12"));
    window->Msk1.at(1)->setText(QStringLiteral("NON SALVATA"));  // only what is stored goes
    window->Command2[5]->click();

    // Department 4 went out as a deletion, so the scales no longer hold it.
    EXPECT_THAT(network.held(206), ElementsAre("0000 0003", "0000 0005", "0000 0012"));
    // Every advertising line; department 5 has none, so it went as a deletion.
    EXPECT_THAT(network.held(213), ElementsAre("0003 ", "0004 ", "0012 "));
    EXPECT_EQ(network.held(214).size(), 1);
    EXPECT_THAT(network.held(215), ::testing::ElementsAre(QStringLiteral("0003 01"), QStringLiteral("0004 01")));
    EXPECT_EQ(network.held(229).size(), 1);
    EXPECT_THAT(network.held(243), ElementsAre("0003 0"));  // only the changed layout
    EXPECT_EQ(network.held(287).size(), 1);
    EXPECT_EQ(network.held(270).size(), 1);
    // The queued SQL ran: the deleted rows are gone, the others in step; department 3's trace
    // rows wait for their own send.
    EXPECT_EQ(rows("SELECT CODREP, DESREP, FLAG FROM REPARTI ORDER BY CODREP"),
              (Rows{{"3", "MACELLERIA", "0"}, {"5", "SALUMI", "0"}, {"12", "PESCHERIA", "0"}}));
    EXPECT_EQ(rows("SELECT CODREP, FLAG FROM TARA"), (Rows{{"3", "0"}}));
    EXPECT_EQ(rows("SELECT CODREP, FLAG FROM SHCODEREP ORDER BY CODREP"), (Rows{{"3", "1"}, {"12", "0"}}));
    EXPECT_EQ(rows("SELECT CODREP, FLAG FROM TXTDIR ORDER BY CODREP"), (Rows{{"3", "1"}, {"12", "0"}}));
    EXPECT_EQ(rows("SELECT CODREP, FLAG FROM ETIREP ORDER BY CODREP"), (Rows{{"3", "0"}, {"5", "0"}}));
}

// One wait window while the departments go out, none left standing behind the failure box.
TEST_F(DepartmentWindowSend, OneWaitNoticeWhileSendingAndNoneBehindTheFailureBox)
{
    test::WaitNoticeWatch watch;
    int atTheBox = -1;
    test::TypedRoad road;
    const auto send = [&](bool fails) {
        if (fails)
            road.answer(ui::mb::OK, QStringLiteral("Errore durante il colloquio con le bilance"),
                        [&](QWidget&) { atTheBox = test::WaitNoticesShown(); });
        road.onWindow([](QWidget& log) { test::Click(*dynamic_cast<transfer::ViewLog&>(log).Command1); });
        test::Click(*window->Command2[5]);  // "&Trasmetti"
    };
    open();
    road.exec(*window, [&](QWidget&) {
        send(false);
        EXPECT_EQ(test::WaitNoticesShown(), 0);
        network.ethernet.withConfig({QStringLiteral("[Guasti]"), QStringLiteral("Codice=1")});
        send(true);
        test::Click(*window->Command2[3]);  // "&Esci"
    });
    EXPECT_EQ(watch.whileSending, 1);
    EXPECT_EQ(atTheBox, 0);
    EXPECT_EQ(test::WaitNoticesShown(), 0);
}

}  // namespace
