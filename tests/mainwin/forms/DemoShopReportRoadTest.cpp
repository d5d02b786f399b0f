// A sales report on the demo shop as the set-up makes it, as a user prints it: the download
// question, the date window confirmed, the preview, its print dialog, the PDF in STAMPE.
#include "common/forms/TypedRoad.h"
#include "db/Database.h"
#include "mainwin/DemoProgram.h"
#include "mainwin/SalesReports.h"
#include "platform/basic/Dates.h"
#include "platform/clock/Clock.h"
#include "reports/forms/ReportParameterWindows.h"
#include "platform/ui/Ui.h"
#include "reports/ReportControl.h"
#include "reports/forms/ReportPrinter.h"
#include "settings/LoadSaveSetup.h"
#include "state/Setup.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

class DemoShopReportRoad : public ::testing::Test {
protected:
    DemoShopReportRoad()
    {
        qputenv("TALVERO_HOME", demo.path().toLocal8Bit());
        settings::setup() = settings::Setup{};
        settings::LoadSetup();
        EXPECT_TRUE(db::OpenData({settings::setup().DSN, settings::setup().DbUser, settings::setup().DbPassword}));
        settings::LoadSetup();  // the start reads the settings again after the database open
        reports::InstallReportWindows();
        reports::InstallReportParameterWindows(nullptr);
    }
    ~DemoShopReportRoad() override
    {
        db::DbConnection().close();
        reports::setReportOutput(nullptr);
        settings::setup() = settings::Setup{};
        qputenv("TALVERO_HOME", previousHome);
    }

    static QPrintPreviewDialog* preview()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("ReportPreview"))
                return qobject_cast<QPrintPreviewDialog*>(w);
        return nullptr;
    }

    QByteArray previousHome = qgetenv("TALVERO_HOME");
    DemoProgram demo;
};

TEST_F(DemoShopReportRoad, TheVatReportPrintsToPdfInStampe)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    const long today = basic::DayNumber(clock::Today());
    db::DbConnection().execute(QStringLiteral("INSERT INTO RP_VAT (VAT_CODE, VAT_DESC, NITEMS, WEIGHT, AMOUNT, DATANR) "
                                              "VALUES (2, 'IVA 10%%', 4, 1590, 3900, %1)")
                                   .arg(today));
    TypedRoad road;
    road.answer(ui::mb::Cancel, QStringLiteral("scaricare i dati"));
    road.onWindow([](QWidget& dates) {
        EXPECT_EQ(dates.objectName(), QStringLiteral("SELDATE1"));
        Accelerator(dates, 'C');  // "&Conferma" on the dates proposed (today)
    });
    mainwin::mnuRapBilIVA_Click();
    EXPECT_TRUE(road.boxes.filter(QStringLiteral("Impossibile trovare")).isEmpty()) << road.boxes.join(u'\n').toStdString();
    QPrintPreviewDialog* shown = preview();
    ASSERT_NE(shown, nullptr) << "no preview after Conferma";
    const QString pdf = shown->printer()->outputFileName();
    EXPECT_TRUE(pdf.startsWith(demo.file(QStringLiteral("STAMPE/")))) << pdf.toStdString();
    QAction* print = nullptr;
    for (QAction* a : shown->findChildren<QAction*>())
        if (a->text() == QLatin1String("Stampa") || a->text() == QLatin1String("Print"))
            print = a;
    ASSERT_NE(print, nullptr);
    road.onWindow([](QWidget& dialog) { static_cast<QDialog&>(dialog).accept(); });  // the print dialog, as proposed
    print->trigger();
    ASSERT_TRUE(QFileInfo(pdf).isFile()) << pdf.toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished();
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected : {"Rapporto aliquote IVA", "IVA 10%", "39,00"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(expected))) << expected << "\n" << printed.toStdString();
    if (QPrintPreviewDialog* left = preview())
        left->close();
}

}  // namespace
}  // namespace talvero::test
