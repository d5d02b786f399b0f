// The markups and per-client settings windows through their controls.
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "masters/codetables/forms/MRKDSC.h"
#include "masters/codetables/forms/PERSONAL.h"
#include "state/ClientLink.h"
#include "state/ProgramState.h"
#include "state/Setup.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace talvero;

namespace {

// Opens each window on a fresh database and works it through its controls, then reads the stored
// row and the running settings.
class MarkupClientWindows : public test::ShopDatabaseTest {
protected:
    void SetUp() override
    {
        test::UseUpgradedSchema(shop);
        settings::setup() = settings::Setup{};
    }
    // The setup, the client link and the lire mode are shared by the whole process, and the second
    // test changes all three; without the reset they would carry over into later tests.
    void TearDown() override
    {
        settings::setup() = settings::Setup{};
        settings::ResetClientLink();
        mainwin::ResetModoLire();
    }
    // Returns one value as text. The queries join several columns with ||, where a single null
    // makes the whole result null, so a column left unfilled fails the comparison too.
    QString one(const QString& sql) { return shop.scalar(sql).toString(); }
    test::ScriptedUiScope ui;
};

// The stored 12.5 is shown with a comma as "12,5" and has to be read back as the same number.
// Shown with a point, it would be refused on saving.
TEST_F(MarkupClientWindows, ALoadedPercentageSavedAgainKeepsItsValue)
{
    db().execute(QStringLiteral("INSERT INTO MARKDSC VALUES (2, 'SCONTO', 'SCONTO 10', '-', 12.5, 0), "
                                "(3, 'VECCHIO', 'VECCHIO', '+', 5, 2)"));
    service::MRKDSC window;
    window.show();
    ASSERT_EQ(window.ListView1->itemCount(), 1);
    window.ListView1->setSelectedItem(window.ListView1->item(0));
    // Selecting the row from code does not count as the user's click, so the signal that loads the
    // fields is emitted by hand.
    emit window.ListView1->ItemClick(window.ListView1->item(0));
    EXPECT_EQ(window.Msk1Code->Text(), QStringLiteral("2"));
    EXPECT_EQ(window.Msk1[1]->text(), QStringLiteral("SCONTO"));
    EXPECT_EQ(window.Msk1[3]->text(), QStringLiteral("12,5"));
    EXPECT_TRUE(window.Option1[1]->isChecked());
    test::SaveScreen(window, QStringLiteral("MRKDSC"));
    EXPECT_EQ(test::ControlsOutOfSight(window), QStringList());
    ui->answer(ui::mb::OK);
    window.Command1[0]->click();
    EXPECT_DOUBLE_EQ(shop.scalar(QStringLiteral("SELECT MRKDSC FROM MARKDSC WHERE CODMRK = 2")).toDouble(), 12.5);
    // A deleted code typed and saved is live again, with what the fields hold.
    window.Msk1Code->setText(QStringLiteral("3"));
    EXPECT_EQ(window.Msk1[1]->text(), QStringLiteral("VECCHIO"));
    window.Msk1[3]->setText(QStringLiteral("1.234,50"));
    // In Qt setText does not emit textEdited, so the signal is sent by hand to stand for typing.
    emit window.Msk1[3]->textEdited(window.Msk1[3]->text());
    window.Option1[1]->click();
    ui->answer(ui::mb::OK);
    window.Command1[0]->click();
    // The sign and the number are separate columns joined by the query: '-' from the option just
    // clicked, 1234.5 from "1.234,50", and FLAG back from 2 to 0.
    EXPECT_EQ(one(QStringLiteral("SELECT MYSIGN || MRKDSC || '|' || FLAG FROM MARKDSC WHERE CODMRK = 3")),
              QStringLiteral("-1234.5|0"));
    EXPECT_EQ(window.ListView1->itemCount(), 2);
    EXPECT_TRUE(window.Msk1Code->Text().isEmpty());
}

TEST_F(MarkupClientWindows, ClientSettingsReachTheProgramAndTheWorkstationsRow)
{
    settings::setup().PortaServer = 2000;
    settings::PortaClient = 2001;
    service::PERSONAL window(nullptr, QStringLiteral("10.0.0.5"));
    window.show();
    EXPECT_EQ(window.Text7[0]->text(), QStringLiteral("2000"));
    // Without a row for this address no output is preselected, so the combo has no current entry.
    EXPECT_EQ(window.Combo1->currentIndex(), -1);
    EXPECT_FALSE(window.Check2[0]->isChecked());
    window.Text7[1]->setText(QStringLiteral("3000"));
    // The port takes effect while it is being typed, and the lire box does so on the click;
    // neither waits for the save.
    EXPECT_EQ(settings::PortaClient, 3000);
    window.Check1->click();
    EXPECT_EQ(mainwin::ModoLire, 1);
    window.Text2->setText(QStringLiteral("CASSA 1"));
    window.Text6->setText(QStringLiteral("Macelleria Demo"));
    window.Combo1->setCurrentIndex(1);
    // The folder fields take only what the picker gives, into the ticked one.
    window.Check2[1]->click();
    window.Check2[0]->click();
    // The two boxes exclude each other, so there is one target for the picked folder: Text1 is
    // filled and Text4 stays empty.
    EXPECT_FALSE(window.Check2[1]->isChecked());
    window.Drive1->setEditText(QStringLiteral("D:\\"));
    EXPECT_EQ(window.Text1->text(), QStringLiteral("D:\\"));
    EXPECT_TRUE(window.Text4->text().isEmpty());
    test::SaveScreen(window, QStringLiteral("PERSONAL"));
    EXPECT_EQ(test::ControlsOutOfSight(window), QStringList());
    window.Command2[0]->click();
    // The window got its address in the constructor, and this address becomes the key of the new
    // row. The second combo entry, index 1, is stored as OUTPUT 1 and is also what OutputReportIF
    // holds afterwards.
    EXPECT_EQ(one(QStringLiteral("SELECT IPCLIENT || '|' || NOMECONNESSIONE || '|' || OUTPUT || '|' || REPORTDIR || '|' || "
                                 "LIREVALUTA || '|' || TIPOCON || '|' || PTCLIENT || '|' || PTSERVER FROM PERSONALIZZAZIONE")),
              QStringLiteral("10.0.0.5|CASSA 1|1|D:\\|1|RS232|3000|2000"));
    EXPECT_EQ(settings::setup().CartellaRapporti, QStringLiteral("D:\\"));
    EXPECT_EQ(settings::setup().OutputReportIF, 1);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
