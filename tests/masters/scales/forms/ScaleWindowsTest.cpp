/*
 * Drives the scale windows by setting their controls and calling their click handlers, then checks
 * labels, messages and stored rows. Answers to message boxes and search windows are queued before
 * the step that opens them. The windows are also shown tab by tab where they have tabs, to save a
 * picture and to check that no control is out of sight.
 */
#include "common/forms/FFind.h"
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "masters/scales/forms/BILANCE.h"
#include "masters/scales/forms/FISSI.h"
#include "masters/scales/forms/SCALECNF.h"
#include "masters/scales/forms/USERCFG.h"
#include "masters/scales/ScaleFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>

using namespace talvero;
using namespace talvero::scales;

namespace {

using Rows = QList<QStringList>;

class ScaleWindows : public test::ScaleTest {
protected:
    ScaleWindows()
    {
        exec("DELETE FROM REPARTI");
        exec("INSERT INTO REPARTI (CODREP, DESREP) VALUES (3, 'MACELLERIA'), (5, 'SALUMI')");
        exec("DELETE FROM TIPOBILANCIA");
        exec("INSERT INTO TIPOBILANCIA (CODICE, DESCOD) VALUES ('104', 'Tova Dvo')");
        exec("INSERT INTO BILANCE (CODBIL, DESBIL, CODTIP, DESTIP, STSETI, SCTYPE, DESNET, FIRMWARE) "
             "VALUES (1, 'BANCO CARNI', '104', 'Tova Dvo', 0, '@', 'Ethernet', '4.02')");
    }
    // Setting the text alone does not count as leaving the field. The signal is sent by hand
    // because the window does its lookups on LostFocus, such as finding the department name.
    static void type(common::MaskEdBox* field, const QString& text)
    {
        field->setText(text);
        emit field->LostFocus();
    }
};

TEST_F(ScaleWindows, ScaleWindowBindsDepartmentsWithOneMain)
{
    BILANCE* parts = BILANCE::Open();
    // The test owns the window from here on and deletes it when it ends, so parts is used only
    // before that.
    std::unique_ptr<masters::MasterWindow> window(parts->form);
    window->show();
    emit window->ListView1->ItemClick(window->ListView1->item(0));
    EXPECT_EQ(parts->Label2[0]->text(), QStringLiteral("Tova Dvo"));
    EXPECT_EQ(parts->Label4[3]->text(), QStringLiteral("SI"));
    EXPECT_EQ(parts->Label4[4]->text(), QStringLiteral("NO"));
    type(window->Msk1.at(3), QStringLiteral("3"));
    EXPECT_TRUE(parts->Check1->isChecked());  // the first department of the scale
    parts->Command3_Click(0);
    ASSERT_EQ(parts->ListView2->itemCount(), 1);
    EXPECT_EQ(parts->ListView2->item(0)->text(1), QStringLiteral("MACELLERIA - reparto principale."));
    EXPECT_EQ(rows("SELECT CONTAT, CODREP, MASTER FROM BILREP"), (Rows{{"1", "3", "1"}}));
    // Typed but not saved, so the window has a pending change and asks when it is left.
    type(window->Msk1.at(3), QStringLiteral("5"));
    test::SaveScreen(*window, QStringLiteral("BILANCE"));
    EXPECT_EQ(test::ControlsOutOfSight(*window), QStringList());
    // Leaving with changes: Yes saves the department (refused here: none typed) and the scale.
    window->Msk1.at(3)->setText(QString());
    // Yes answers the question about saving, OK closes the refusal for the missing department
    // code.
    ui->answer(ui::mb::Yes).answer(ui::mb::OK);
    window->controller().leave();
    EXPECT_EQ(box(0).left(11), QStringLiteral("Attenzione."));
    EXPECT_EQ(box(1), QStringLiteral("Digitare il codice del reparto."));
    EXPECT_EQ(rows("SELECT DESBIL, DESTIP FROM BILANCE"), (Rows{{"BANCO CARNI", "Tova Dvo"}}));
}

TEST_F(ScaleWindows, ScaleConfigurationSavesBothRecordsAndStaysOpenWhenRefused)
{
    SCALECNF window(QStringLiteral("3"), QStringLiteral("1"));
    window.show();
    for (int tab = 0; tab < 3; ++tab) {
        window.SSTab1->setCurrentIndex(tab);
        test::SaveScreen(window, QStringLiteral("SCALECNF_%1").arg(tab));
        EXPECT_EQ(test::ControlsOutOfSight(window), QStringList()) << tab;
    }
    // One emptied number field is enough to make the whole save fail, and the window must then
    // stay open so the input is not lost.
    window.Msk1[4]->setText(QString());
    ui->answer(ui::mb::OK);
    window.Command1_Click(0);
    EXPECT_EQ(box(0), QStringLiteral("E' accaduto un'errore durante il salvataggio delle informazioni"));
    EXPECT_TRUE(window.isVisible());
    window.Msk1[4]->setText(QStringLiteral("100"));
    window.Check1[0]->setChecked(true);
    window.Command1_Click(0);
    EXPECT_FALSE(window.isVisible());
    // The first box alone sets the lowest bit, hence 0001.
    EXPECT_EQ(rows("SELECT CNFFLG FROM SCALECONF"), (Rows{{"0001"}}));
    // Nothing was entered for these two columns, so they show the presets of the second record,
    // written by the same click.
    EXPECT_EQ(rows("SELECT FLAG, INGLEN FROM BILANCE_TOVA"), (Rows{{"0000", "900"}}));
}

TEST_F(ScaleWindows, UserConfigurationShowsAndSavesItsWords)
{
    // PRINTOUT 7 matches no choice. Opening the window then shows two boxes, the load error first
    // and the window's own message second, so two answers are queued.
    exec("INSERT INTO USER_CONF VALUES (3,1,0,1,7,5,1,'1001','0009')");
    ui->answer(ui::mb::OK).answer(ui::mb::OK);
    {
        USERCFG broken(QStringLiteral("3"), QStringLiteral("1"));
        EXPECT_EQ(box(1), QStringLiteral("E' accaduto un'errore durante la lettura delle informazioni"));
    }
    exec("UPDATE USER_CONF SET PRINTOUT = 5");
    USERCFG window(QStringLiteral("3"), QStringLiteral("1"));
    window.show();
    EXPECT_TRUE(window.Check1[3]->isChecked());
    EXPECT_TRUE(window.Option4[2]->isChecked());
    // The name comes from REPARTI through DEFREP 5.
    EXPECT_EQ(window.Label1->text(), QStringLiteral("SALUMI"));
    for (int tab = 0; tab < 2; ++tab) {
        window.SSTab1->setCurrentIndex(tab);
        test::SaveScreen(window, QStringLiteral("USERCFG_%1").arg(tab));
        EXPECT_EQ(test::ControlsOutOfSight(window), QStringList()) << tab;
    }
    // The row held 0009 for the third variant with box 13. Choosing the second variant releases
    // the third, and with box 13 cleared only its own bit is left: 0004. USRCFG1 is not touched
    // and stays 1001.
    window.Option4[1]->setChecked(true);
    window.Check2[13]->setChecked(false);
    ui->answer(ui::mb::OK);
    window.Command1_Click(0);
    EXPECT_EQ(box(2), QStringLiteral("Informazioni inserite"));
    EXPECT_EQ(rows("SELECT PRINTOUT, USRCFG1, USRCFG2 FROM USER_CONF"), (Rows{{"5", "1001", "0004"}}));
}

TEST_F(ScaleWindows, FixedKeyEditorStoresASecondInsertOnTheSameRow)
{
    exec("DELETE FROM FISSI2");
    FISSI window;
    window.show();
    type(window.MaskEdBox1[0], QStringLiteral("1"));
    type(window.MaskEdBox1[7], QStringLiteral("3"));
    window.Combo1->setEditText(window.Combo1->itemText(5));
    type(window.MaskEdBox1[2], QStringLiteral("7"));
    // Stands in for the user picking a row in the search window: the row is placed in FFindItem
    // and 1 is returned. Its second column ends up in the label, its third in TIPOFUNZIONE. It has
    // to be queued before Command1_Click(6), which opens that window.
    ui->answerModal([](QWidget* shown) {
        static_cast<common::FFind*>(shown)->FFindItem = common::ListRow{{QStringLiteral("2"), QStringLiteral("Tasto Operatore"), QStringLiteral("800H")}};
        return 1;
    });
    window.Command1_Click(6);
    EXPECT_EQ(window.Label10[5]->text(), QStringLiteral("Tasto Operatore"));
    window.Command2_Click(0);
    // The second insert must write over the first, leaving one row for code 7.
    window.Command2_Click(0);
    EXPECT_EQ(rows("SELECT COD, TIPOFUNZIONE FROM FISSI2"), (Rows{{"7", "800H"}}));
    test::SaveScreen(window, QStringLiteral("FISSI"));
    EXPECT_EQ(test::ControlsOutOfSight(window), QStringList());
}

}  // namespace
