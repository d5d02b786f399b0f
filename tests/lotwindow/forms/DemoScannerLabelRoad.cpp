// On the demo shop as the set-up makes it, a new user's first label: EAN128, the keyboard scanner
// and one label per lot set in the settings, F7 in the lot window, a label typed as a scanner
// types it, F1, the weighing's label on the stand-in printer (a PDF in STAMPE).
#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "db/Database.h"
#include "mainwin/DemoProgram.h"
#include "settings/LoadSaveSetup.h"
#include "state/LotState.h"
#include "state/ReportRange.h"
#include "state/Setup.h"
#include "state/TraceLogState.h"
#include "support/PdfText.h"
#include "lotwindow/forms/KV40.h"
#include "lotwindow/forms/KV40Labels.h"
#include "lotwindow/forms/NETIC.h"
#include "lotwindow/forms/PQCScn.h"
#include "lotwindow/forms/ScriptedLotWindowDialogs.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

class DemoScannerLabelRoad : public ::testing::Test {
protected:
    DemoScannerLabelRoad()
    {
        demo.setIni(QStringLiteral("Setup"), QStringLiteral("EAN128"), QStringLiteral("1"));
        demo.setIni(QStringLiteral("Setup"), QStringLiteral("TipoScanner"), QStringLiteral("0"));
        demo.setIni(QStringLiteral("Setup"), QStringLiteral("LabelQty"), QStringLiteral("1"));
        demo.emptyLotRegister(0);
        // The technician's column definitions of the general lot table: the lot code and the
        // country of slaughter come from the label.
        demo.exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, STATUS, FLAG, RIGA1, RIGA2, "
                                 "CODICE1, CODICE2, NORM, MACI) VALUES (0, 0, 0, 0, 0, 0, 'LOTTO', 'MACELLATO IN', "
                                 "'1', '7', '', '')"));
        demo.exec(QStringLiteral("INSERT INTO TRCISO VALUES ('380', 'IT', 'ITA', 'ITALIA')"));
        shop.open();
        dialogs.printLabels([](int) {});
        dialogs.onScanner = lotwindow::OpenScannerWindow;
    }
    ~DemoScannerLabelRoad() override
    {
        lots::ResetLotState();
        common::ResetTraceLogState();
    }

    DemoProgram demo;
    OpenedDemoShop shop{demo};
    ScriptedLotWindowDialogs dialogs;
};

TEST_F(DemoScannerLabelRoad, ALabelScannedStoredAndPrinted)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    TypedRoad road;
    road.onWindow([](QWidget& window) {
        auto& scanner = static_cast<lotwindow::PQCScn&>(window);
        QTest::keyClicks(scanner.Text1, QStringLiteral("10L100"));
        QTest::keyClick(scanner.Text1, Qt::Key_Return);
        QTest::keyClicks(scanner.Text1, QStringLiteral("3102001500424380"));
        QTest::keyClick(scanner.Text1, Qt::Key_Return);
        QTest::keyClick(scanner.Text1, Qt::Key_F1);
    });
    road.onWindow([](QWidget& window) {  // the label count, opened on LabelQty
        QTest::keyClick(static_cast<lotwindow::NETIC&>(window).Msk1, Qt::Key_Return);
    });
    reports::RepartoLotti = QStringLiteral("0");
    lotwindow::KV40 window;
    QString shortCode;
    road.exec(window, [&](QWidget&) {
        shortCode = window.Msk1->Text();
        QTest::keyClick(window.Msk1, Qt::Key_F7);
        EXPECT_EQ(window.Text1[0]->text(), QStringLiteral("L100"));
        EXPECT_EQ(window.Text1[1]->text(), QStringLiteral("ITALIA"));
        QTest::keyClick(window.Text1[0], Qt::Key_F1);
        QTest::keyClick(window.Msk1, Qt::Key_F5);
    });
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT RIGA1 FROM RTRC WHERE RIGA > 0")).toString(), QStringLiteral("L100"));
    const QString label = TakePrintedText(demo.file(QStringLiteral("STAMPE")), QStringLiteral("demo-etichetta-lotto"));
    EXPECT_TRUE(label.contains(QStringLiteral("COD. BREVE: ") + shortCode)) << label.toStdString();
    EXPECT_TRUE(label.contains(QStringLiteral("LOTTO L100"))) << label.toStdString();
    EXPECT_TRUE(label.simplified().contains(QStringLiteral("Peso acquisito g 15000 "))) << label.toStdString();
    EXPECT_TRUE(label.contains(QStringLiteral("Inserimento dati scanner"))) << label.toStdString();
}

}  // namespace
}  // namespace talvero::test
