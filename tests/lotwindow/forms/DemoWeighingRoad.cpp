// On the demo shop as the set-up makes it, a new user's first half-carcass weighing: the lot
// window's F9 on the demo's simulated terminal, a tare, a change of scale and back, the weight
// accepted, and F1 storing it with the terminal's authentication number.
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "db/Database.h"
#include "mainwin/DemoProgram.h"
#include "settings/LoadSaveSetup.h"
#include "state/LotState.h"
#include "state/ReportRange.h"
#include "state/Setup.h"
#include "platform/inifile/SettingsFile.h"
#include "lotwindow/forms/KV40.h"
#include "lotwindow/forms/WHINTER.h"
#include "lotwindow/forms/ScriptedLotWindowDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

class DemoWeighingRoad : public ::testing::Test {
protected:
    DemoWeighingRoad()
    {
        demo.setIni(QStringLiteral("Setup"), QStringLiteral("SorgentePeso"), QStringLiteral("1"));
        demo.setIni(QStringLiteral("Setup"), QStringLiteral("EAN128"), QStringLiteral("1"));
        demo.emptyLotRegister(0);
        demo.exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, STATUS, FLAG, RIGA1, "
                                 "CODICE1, NORM, MACI) VALUES (0, 0, 0, 0, 0, 0, 'LOTTO', '1', '', '')"));
        shop.open();
        dialogs.onWeighing = lotwindow::OpenWeighingWindow;
    }
    ~DemoWeighingRoad() override
    {
        lots::ResetLotState();
    }

    DemoProgram demo;
    OpenedDemoShop shop{demo};
    ScriptedLotWindowDialogs dialogs;
};

TEST_F(DemoWeighingRoad, AHalfCarcassWeighedAndStored)
{
    namespace f = lotwindow::field;
    TypedRoad road;
    road.onWindow([](QWidget& window) {
        auto& w = static_cast<lotwindow::WHINTER&>(window);
        QTest::qWait(250);
        EXPECT_EQ(w.Label2[f::Net]->text(), "  112.450");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);  // tare
        EXPECT_EQ(w.Label2[f::Command]->text(), "TARA SETTATA");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);  // to scale 2, moving
        QTest::qWait(250);
        EXPECT_EQ(w.Label2[f::Scale]->text(), "2");
        EXPECT_FALSE(w.Command1[6]->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);  // back to 1
        QTest::qWait(250);
        EXPECT_EQ(w.Label2[f::Scale]->text(), "1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    });
    reports::RepartoLotti = QStringLiteral("0");
    lotwindow::KV40 window;
    road.exec(window, [&](QWidget&) {
        ASSERT_TRUE(window.Command1[8]->isEnabled());
        QTest::keyClicks(window.Text1[0], QStringLiteral("L200"));
        Tab();
        QTest::keyClick(window.Text1[0], Qt::Key_F9);
        EXPECT_EQ(window.LabelPesoRL->text(), "112450");
        EXPECT_EQ(window.LabelPesoCalcolato->text(), "112450");
        EXPECT_TRUE(window.Command1[0]->isEnabled());  // F1 stores
        QTest::keyClick(window.Text1[0], Qt::Key_F1);
        QTest::keyClick(window.Msk1, Qt::Key_F5);
    });
    EXPECT_EQ(demo.scalar("SELECT RIGA1 FROM RTRC WHERE RIGA > 0").toString(), "L200");
    EXPECT_EQ(demo.scalar("SELECT TIPOPESO & ' ' & PESORL & ' ' & ALIBI FROM RTRC_REG").toString(), "2 112450 501");
    inifile::clearCache();  // the terminal writes kdsim.ini from its own copy of the reader
    EXPECT_EQ(inifile::readValue(demo.file("kdsim.ini"), "Terminale", "Bilancia").value_or(""), "1");
}

}  // namespace
}  // namespace talvero::test
