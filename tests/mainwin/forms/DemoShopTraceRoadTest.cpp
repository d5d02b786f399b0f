// The traceability tables on the demo shop as the set-up makes it, as a new user reaches them:
// EAN128 on, "Tracciabilità EAN128" in the menu, a country typed, saved and printed.
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "db/Database.h"
#include "mainwin/DemoProgram.h"
#include "app/MenuRooms.h"
#include "mainwin/forms/WINMAIN.h"
#include "masters/frame/forms/MasterWindow.h"
#include "platform/ui/Ui.h"
#include "reports/ReportControl.h"
#include "reports/forms/ReportPrinter.h"
#include "rooms/MenuTable.h"
#include "settings/LoadSaveSetup.h"
#include "settings/dialogs/TraceMenu.h"
#include "state/Setup.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

// The main window is not a member here: the test creates it locally, while the fixture looks after
// the demo shop, the report windows and their cleanup.
class DemoShopTraceRoad : public ::testing::Test {
protected:
    DemoShopTraceRoad()
    {
        // EAN128 is set before the shop opens; the test relies on it when it expects mnuTrc to be
        // enabled.
        demo.setIni(QStringLiteral("Setup"), QStringLiteral("EAN128"), QStringLiteral("1"));
        shop.open();
        reports::InstallReportWindows();
    }
    ~DemoShopTraceRoad() override
    {
        // By now the test's local main window is already gone, so the handlers installed over it
        // must not stay behind for the next test.
        rooms::ClearMenuHandlers();
        reports::setReportOutput(nullptr);
    }

    DemoProgram demo;
    OpenedDemoShop shop{demo};
};

TEST_F(DemoShopTraceRoad, ACountryTypedFromTheMenuIsSavedAndPrinted)
{
    // The checks at the end read a PDF from STAMPE, so the test runs only where no printer is
    // installed.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    mainwin::WINMAIN window;
    app::InstallMenuRooms(window);
    // This comes after the window and its rooms exist, because the enabled state is then read from
    // that window's own menu.
    settings::UpdateTraceMenu();
    ASSERT_TRUE(window.Menu.at(QStringLiteral("mnuTrc"))->isEnabled());
    TypedRoad road;
    // The handler and the answer to the message box are queued before RunMenuItem, which opens the
    // window they are meant for.
    road.onWindow([&](QWidget& w) {
        auto& countries = dynamic_cast<masters::MasterWindow&>(w);
        EXPECT_EQ(countries.objectName(), QStringLiteral("TRCISO"));
        // The demo holds every ISO country: one of the codes the standard leaves to its users.
        Type(*countries.Msk1.at(0), QStringLiteral("900"));
        for (const char* text : {"XA", "XAA", "Zona franca"}) {
            // Each Tab moves to the next field and the text goes to whatever has the focus, so the
            // window's tab order is checked too: 900, then XA, XAA and the description.
            Tab();
            Type(*Focused(), QString::fromUtf8(text));
        }
        Click(*countries.Command2[0]);
        Click(*countries.Command2[2]);  // "&Stampa"
        Click(*countries.Command2[3]);
    });
    road.answer(ui::mb::OK, QStringLiteral("Informazioni inserite"));
    rooms::RunMenuItem(QStringLiteral("mnuTrcISO"));
    // The preview of the report, printed from its own button to the PDF it proposes.
    QPrintPreviewDialog* preview = nullptr;
    // The preview is still open when RunMenuItem returns, and nothing hands it back, so it is
    // looked up among the visible top-level windows by its object name.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("ReportPreview"))
            preview = qobject_cast<QPrintPreviewDialog*>(w);
    ASSERT_NE(preview, nullptr) << road.boxes.join(u'\n').toStdString();
    QAction* print = nullptr;
    // The action's text depends on whether a Qt translation is loaded, so both the Italian and the
    // English word are accepted.
    for (QAction* a : preview->findChildren<QAction*>())
        if (a->text() == QLatin1String("Stampa") || a->text() == QLatin1String("Print"))
            print = a;
    ASSERT_NE(print, nullptr);
    // Queued before the trigger, because the print dialog has to be answered while trigger() is
    // still running.
    road.onWindow([](QWidget& dialog) { static_cast<QDialog&>(dialog).accept(); });  // the print dialog, as proposed
    print->trigger();
    preview->close();
    EXPECT_EQ(db::DbConnection().openRecordset(QStringLiteral("SELECT DESISO FROM TRCISO WHERE CODISON = '900'"))
                  .field(0)
                  .toString(),
              QStringLiteral("Zona franca"));
    QStringList pdfs = QDir(demo.file(QStringLiteral("STAMPE"))).entryList({QStringLiteral("*.pdf")});
    // This must be an ASSERT: pdfs.first() below is not valid on an empty list.
    ASSERT_EQ(pdfs.size(), 1) << road.boxes.join(u'\n').toStdString();
    QProcess text;
    // The last "-" sends the text to standard output and -layout keeps the columns. If pdftotext
    // cannot start, the output is empty and every check below fails.
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), demo.file(QStringLiteral("STAMPE/") + pdfs.first()), QStringLiteral("-")});
    text.waitForFinished();
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // Besides the new row, 380 and ITALIA must appear: the report prints the table, not just the
    // country typed.
    for (const char* expected : {"Tabella ISO 3166", "900", "XAA", "Zona franca", "380", "ITALIA"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(expected))) << expected << "\n" << printed.toStdString();
}

}  // namespace
}  // namespace talvero::test
