// The article list print window on the demo shop, as a user drives it: options enabled by the
// department and the price-change list, the lists by code and by description in the PDF, a
// missing report file told while the window stays open.
#include "common/forms/FormsTestKit.h"
#include "common/forms/TypedRoad.h"
#include "db/Database.h"
#include "mainwin/DemoProgram.h"
#include "masters/articles/forms/PLUPRT.h"
#include "platform/basic/Dates.h"
#include "platform/clock/Clock.h"
#include "platform/ui/Ui.h"
#include "reports/ReportControl.h"
#include "reports/forms/ReportPrinter.h"
#include "settings/LoadSaveSetup.h"
#include "state/Setup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

// Keeps a demo shop whose department 1 holds exactly three known articles, so that the text of a
// printed list can be checked for what it contains and what it leaves out.
class PluPrintRoad : public ::testing::Test {
protected:
    PluPrintRoad()
    {
        shop.open();
        settings::setup().OutputReportIF = 1;  // the printer: a PDF in STAMPE where none is installed
        reports::InstallReportWindows();
        // The spool is shared by the whole process, so it is reset before it gets this shop's
        // connection; the last formula of an earlier test must not decide what prints here.
        reports::SPOOL().Reset();
        reports::SPOOL().setConnect(db::ConnectString());
        // The codes and the descriptions sort in opposite ways: 901 ZUCCA comes before 902 ANANAS
        // by code and after it by description, so the two lists can be told apart. Article 903 is
        // marked deleted with FLAG 2, and 904 belongs to department 2.
        demo.exec(QStringLiteral("DELETE FROM PLU WHERE CODREP = 1"));
        demo.exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREZZO1E, FLAG) VALUES (1, 901, 'ZUCCA PROVA', 3.5, 0), "
                                 "(1, 902, 'ANANAS PROVA', 4.25, 0), (1, 903, 'CANCELLATO PROVA', 1, 2), "
                                 "(2, 904, 'ALTRO REPARTO', 1, 0)"));
    }
    ~PluPrintRoad() override
    {
        // The report output outlives the fixture, so it is taken away here. This body runs before
        // the shop and the demo folder are destroyed.
        reports::setReportOutput(nullptr);
    }
    // The text of the newest PDF in STAMPE ("" when none); its first page as a picture too.
    QString printed(const QString& screen)
    {
        QDir stampe(demo.file(QStringLiteral("STAMPE")));
        // QDir::Time sorts the newest file first, so the first name is the latest print.
        const QStringList pdfs = stampe.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
        if (pdfs.isEmpty())
            return {};
        const QString pdf = stampe.filePath(pdfs.first());
        QProcess p;
        // The layout option keeps the printed lines in their order on the page, which the position
        // checks on the names rely on. If the tool cannot run, the text comes back empty and the
        // callers' contains checks fail.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished();
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                                                       QStringLiteral("-singlefile"), pdf,
                                                       QCoreApplication::applicationDirPath() + QStringLiteral("/screens/") + screen});
        // Removing the PDF makes each call answer for one print only; a later call that finds no
        // new PDF returns an empty text instead of the old one.
        QFile::remove(pdf);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The order matters: shop is built from demo, so demo has to be constructed first and
    // destroyed last.
    DemoProgram demo;
    OpenedDemoShop shop{demo};
};

// The two list options depend on the department number alone and the change list on today's
// changes alone, so the four cases cover both conditions independently. The first option stays
// checked even where it is disabled.
TEST_F(PluPrintRoad, TheDepartmentAndThePriceChangeListEnableTheOptions)
{
    struct Case {
        int codRep;
        bool changedToday;
        bool listsEnabled, changesEnabled;
    };
    // The day comes from the program's clock, not from the system's, so that the row counts as
    // today's for the window too. DATA_IN holds only the word 'oggi', so the number in DATANR has
    // to be what matches.
    const long today = basic::DayNumber(clock::Today());
    for (const Case c : {Case{0, false, false, false}, Case{0, true, false, true}, Case{1, false, true, false},
                         Case{1, true, true, true}}) {
        // Each case starts with an empty change list; otherwise the row added for the second case
        // would enable the option in the third.
        demo.exec(QStringLiteral("DELETE FROM RPMODIFICHE"));
        if (c.changedToday)
            demo.exec(QStringLiteral("INSERT INTO RPMODIFICHE (DATANR, DATA_IN, TIPO, CODREP, DESREP, CODPLU, DESPLU, "
                                     "OLDPRZ1, NEWPRZ1, OLDPRZ2, NEWPRZ2) VALUES (%1, 'oggi', 'MODIFICA', 1, 'REP', 901, "
                                     "'ZUCCA MODIFICATA', 3, 3.5, 0, 0)")
                          .arg(today));
        // Built after the rows are in place, because the options are checked straight after
        // construction.
        masters::articles::PLUPRT window(c.codRep);
        SCOPED_TRACE(testing::Message() << "CodRep " << c.codRep << " changed " << c.changedToday);
        EXPECT_TRUE(window.Option1[0]->isChecked());
        EXPECT_EQ(window.Option1[0]->isEnabled(), c.listsEnabled);
        EXPECT_EQ(window.Option1[1]->isEnabled(), c.listsEnabled);
        EXPECT_EQ(window.Option1[2]->isEnabled(), c.changesEnabled);
        if (!c.changesEnabled)
            continue;
        TypedRoad road;
        road.exec(window, [&](QWidget&) {
            Click(*window.Option1[2]);
            Click(*window.Command2[0]);
            EXPECT_TRUE(window.isVisible());
            Click(*window.Command2[1]);
        });
        // The changed article belongs to department 1, and it must be printed even when the window
        // was opened with department 0.
        EXPECT_TRUE(printed(QStringLiteral("report-pluprt-changes")).contains(QStringLiteral("ZUCCA MODIFICATA")));
    }
}

TEST_F(PluPrintRoad, ListsTheDepartmentsLiveArticlesByCodeAndByDescription)
{
    // With a printer installed the list would go there and leave no PDF to read.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    masters::articles::PLUPRT window(masters::articles::CodRepOf(QStringLiteral("0001")));
    QString byCode, byDescription;
    TypedRoad road;
    road.exec(window, [&](QWidget&) {
        SaveScreen(window, QStringLiteral("pluprt"));
        Click(*window.Command2[0]);
        // Read and removed before the second print, so that each text belongs to its own option.
        byCode = printed(QStringLiteral("report-plucod"));
        Click(*window.Option1[1]);
        Click(*window.Command2[0]);
        byDescription = printed(QStringLiteral("report-pludes"));
        EXPECT_TRUE(window.isVisible());
        Click(*window.Command2[1]);
    });
    EXPECT_EQ(reports::SPOOL().SelectionFormula, QStringLiteral("{PLU.CODREP} = 1"));
    for (const QString& text : {byCode, byDescription}) {
        EXPECT_TRUE(text.contains(QStringLiteral("ZUCCA PROVA")) && text.contains(QStringLiteral("3,50"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("CANCELLATO"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("ALTRO REPARTO"))) << text.toStdString();
    }
    EXPECT_LT(byCode.indexOf(QStringLiteral("ZUCCA")), byCode.indexOf(QStringLiteral("ANANAS"))) << byCode.toStdString();
    EXPECT_LT(byDescription.indexOf(QStringLiteral("ANANAS")), byDescription.indexOf(QStringLiteral("ZUCCA")));
}

TEST_F(PluPrintRoad, AMissingReportFileIsToldAndTheWindowStaysOpen)
{
    const QTemporaryDir empty;
    // An existing but empty folder makes the report file the only thing missing. The folder object
    // has to live until the window is done.
    settings::setup().CartellaRapporti = empty.path();
    masters::articles::PLUPRT window(1);
    TypedRoad road;
    road.answer(ui::mb::OK, QStringLiteral("Impossibile trovare il report"));
    road.exec(window, [&](QWidget&) {
        Click(*window.Option1[1]);
        Click(*window.Command2[0]);
        EXPECT_TRUE(window.isVisible());
        Click(*window.Command2[1]);
    });
    // Nothing pending means the queued answer was used, so the message really appeared.
    EXPECT_FALSE(road.pending());
}

// Leading zeros are dropped, so "0007" gives 7. Empty text and letters give 0, the number with
// which the window disables both article lists.
TEST(PluPrintCodRep, IsTheDepartmentsNumberOrZero)
{
    EXPECT_EQ(masters::articles::CodRepOf(QStringLiteral("0007")), 7);
    EXPECT_EQ(masters::articles::CodRepOf(QString()), 0);
    EXPECT_EQ(masters::articles::CodRepOf(QStringLiteral("ab")), 0);
}

}  // namespace
}  // namespace talvero::test
