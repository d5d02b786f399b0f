// A sales report on the demo shop as the set-up makes it, as a user prints it: the download
// question, the date window confirmed, the preview, its print dialog, the PDF in STAMPE.
#include "answers/InterpretRCmd.h"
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
#include "support/SimulatedNetwork.h"
#include "transfer/AnswerInterpreter.h"
#include "upgrade/UpgradeDatabase.h"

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
        shop.open();
        reports::InstallReportWindows();
        reports::InstallReportParameterWindows(nullptr);
    }
    ~DemoShopReportRoad() override
    {
        reports::setReportOutput(nullptr);
    }

    static QPrintPreviewDialog* preview()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("ReportPreview"))
                return qobject_cast<QPrintPreviewDialog*>(w);
        return nullptr;
    }

    // The clerk opens the department report, has the day downloaded and prints nothing.
    static void downloadByTheReport()
    {
        answers::InstallAnswerInterpreter();
        TypedRoad road;
        road.answer(ui::mb::OK, QStringLiteral("scaricare i dati"));
        road.onWindow([](QWidget& dates) {
            EXPECT_EQ(dates.objectName(), QStringLiteral("SELDATE1"));
            Accelerator(dates, 'E');  // downloaded, nothing printed
        });
        mainwin::mnuRapBilRep_Click();
        transfer::SetAnswerInterpreter({});
    }
    // The export of the rows not yet exported, as a child process; its console line.
    QString exportAll()
    {
        const auto run = demo.run({QStringLiteral("/EXPALL")});
        EXPECT_EQ(run.exitCode, 0) << qPrintable(run.out + run.err);
        return run.out;
    }
    long count(const QString& sql) { return demo.scalar(sql).toLong(); }
    // The records a whole day's export holds: today's articles sold for more than nothing.
    long articlesToday()
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM (SELECT REPARTO, PLU") + todayLines
                     + QStringLiteral(" GROUP BY REPARTO, PLU HAVING SUM(TOTALE) > 0)"));
    }

    DemoProgram demo;
    OpenedDemoShop shop{demo};
    // Today's article lines of SCONTRINO.
    const QString todayLines = QStringLiteral(" FROM SCONTRINO WHERE substr(DATA, 1, 10) = '%1' AND COALESCE(TIPOTRAN, 0) NOT IN (3, 103)")
                              .arg(clock::Today().toString(QStringLiteral("yyyy-MM-dd")));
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

// A clerk prints the department report during the day and downloads the day from the scales
// (its lines stored not waiting for the export); the night receipt job and the export then still
// give the older software the whole day.
TEST_F(DemoShopReportRoad, TheNightExportHasTheDayAReportRead)
{
    ASSERT_EQ(demo.run({QStringLiteral("/RESEND")}).exitCode, 0);  // the scales hold the articles and sell
    db::upgrade::UpgradeDatabase();  // as the start does: the schema version the receipts are stored by
    downloadByTheReport();
    const long articles = articlesToday();
    ASSERT_GT(articles, 0) << "the download read the day";
    ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*)") + todayLines + QStringLiteral(" AND FLGEXP <> 0")), 0);

    const auto night = demo.run({QStringLiteral("/NIGHTTRC")});
    EXPECT_EQ(night.exitCode, 0) << qPrintable(night.out + night.err);
    const QString exported = exportAll();
    EXPECT_EQ(ReadTextLines(demo.file(QStringLiteral("4VPLU-SQ"))).size(), articles) << qPrintable(exported);
    EXPECT_TRUE(exported.contains(QStringLiteral("esportati %1 articoli in 4VPLU-SQ").arg(articles))) << qPrintable(exported);
    // The day gone out, the next export says so, and how many lines it holds.
    const long lines = count(QStringLiteral("SELECT COUNT(*)") + todayLines);
    const QString again = exportAll();
    EXPECT_TRUE(again.contains(
        QStringLiteral("EXPALL: nessuna riga in attesa di esportazione: le %1 righe degli scontrini di oggi risultano "
                       "già esportate, 4VPLU-SQ vuoto, esito OK")
            .arg(lines)))
        << qPrintable(again);
}

// The report's download after the night receipt job leaves the day waiting for its export; once
// exported, a download and another night job read it again and it does not go out a second time.
TEST_F(DemoShopReportRoad, ADownloadKeepsTheDayWaitingOrExported)
{
    ASSERT_EQ(demo.run({QStringLiteral("/RESEND")}).exitCode, 0);
    db::upgrade::UpgradeDatabase();
    ASSERT_EQ(demo.run({QStringLiteral("/NIGHTTRC")}).exitCode, 0);
    const long articles = articlesToday();
    ASSERT_GT(articles, 0);
    downloadByTheReport();
    const QString exported = exportAll();
    EXPECT_TRUE(exported.contains(QStringLiteral("esportati %1 articoli in 4VPLU-SQ").arg(articles))) << qPrintable(exported);

    downloadByTheReport();
    ASSERT_EQ(demo.run({QStringLiteral("/NIGHTTRC")}).exitCode, 0);
    const QString again = exportAll();
    EXPECT_TRUE(again.contains(QStringLiteral("nessuna riga in attesa di esportazione"))) << qPrintable(again);
    EXPECT_TRUE(ReadTextLines(demo.file(QStringLiteral("4VPLU-SQ"))).isEmpty());
}

}  // namespace
}  // namespace talvero::test
