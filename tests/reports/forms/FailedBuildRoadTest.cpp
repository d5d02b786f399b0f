// The sales reports' parameter windows reached through their menu items, as a user meets them: a
// build that fails tells one box with its error, naming the field typed wrong, and prints nothing;
// a window left with "&Esci" prints nothing and builds nothing; a range typed short is the number
// typed on both roads.
#include "common/forms/TypedRoad.h"
#include "db/Database.h"
#include "mainwin/ReportMenuHandlers.h"
#include "mainwin/SalesReports.h"
#include "platform/clock/FixedClock.h"
#include "platform/ui/Ui.h"
#include "reports/ParameterWindows.h"
#include "reports/ReportControl.h"
#include "reports/forms/ReportParameterWindows.h"
#include "reports/forms/ReportPrinter.h"
#include "rooms/MenuTable.h"
#include "state/Setup.h"
#include "support/CaseName.h"
#include "support/PdfText.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <QDir>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include "SourceDir.h"

namespace talvero::reports {
namespace {

using test::Accelerator;
using test::Retype;

class FailedBuildRoadTest : public test::ShopDatabaseTest {
protected:
    FailedBuildRoadTest()
    {
        test::UseUpgradedSchema(shop);
        auto& s = settings::setup();
        s = settings::Setup{};
        s.DSN = QStringLiteral("talvero");
        s.TipoRapporti = 1;
        s.Online = QStringLiteral("1");  // no download offer
        s.CartellaRapporti = shop.path();
        s.OutputReportIF = 1;  // a PDF in STAMPE where no printer is installed
        s.OutputReportBatch = 1;
        const QDir shipped(QStringLiteral(TALVERO_SOURCE_DIR "/data/reports"));
        for (const QString& f : shipped.entryList({QStringLiteral("*.RPT")}))
            QFile::copy(shipped.filePath(f), shop.file(f));
        InstallReportWindows();
        InstallReportParameterWindows(nullptr);
        db().execute(QStringLiteral("INSERT INTO SCONTRINO (SCONTRINO, DATA, ORANR, OPERATORE, REPARTO, PLU, PESOPEZZO, "
                                    "TRANSAZIONE, TIPOTRAN, TOTALEARTICOLI, TOTALE) VALUES (1, '2026-12-26 00:00:00', 900, 3, 1, "
                                    "10, 2, 0, 0, 1, 500)"));
    }
    ~FailedBuildRoadTest() override
    {
        parameterWindows() = ParameterWindows();
        setReportOutput(nullptr);
        settings::setup() = settings::Setup{};
    }
    QStringList printed() { return QDir(shop.file(QStringLiteral("STAMPE"))).entryList({QStringLiteral("*.pdf")}, QDir::Files); }

    // Runs a report menu whose window gets `field` emptied (typed over, then Backspace), then
    // "&Conferma"; the box that follows, holding `told`, is answered OK.
    void run(const std::function<void()>& menu, const char* window, const char* field, const QString& told)
    {
        road.onWindow([=](QWidget& shown) {
            EXPECT_EQ(shown.objectName(), QString::fromLatin1(window));
            auto* typed = shown.findChild<QWidget*>(QString::fromLatin1(field));
            ASSERT_NE(typed, nullptr) << field;
            Retype(*typed, QString());
            QTest::keyClick(typed, Qt::Key_Backspace);
            Accelerator(shown, 'C');
        });
        road.answer(ui::mb::OK, told);
        menu();
    }

    clock::FixedClock now{QDateTime(QDate(2026, 12, 26), QTime(19, 30))};
    test::TypedRoad road;
};

TEST_F(FailedBuildRoadTest, ABuildThatFailsIsToldAndNotPrinted)
{
    // The general report: a department that is no number is not taken, and the build fails on it.
    const QString failed = QStringLiteral("Impossibile preparare il rapporto: ");
    run(mainwin::mnuRapBilGen_Click, "frmFiltroRptPLU", "Msk1_2", failed);
    // The department slots: the range as typed reaches the build.
    run(mainwin::mnuRapBilRepFas_Click, "SELDATE5", "Msk1_4", failed);
    EXPECT_EQ(road.boxes.size(), 2) << road.boxes.join(u'\n').toStdString();
    for (const char* named : {"Da Reparto", "Da reparto"})
        EXPECT_EQ(road.boxes.filter(QStringLiteral("Messaggio di Servizio|Impossibile preparare il rapporto: "))
                      .filter(QString::fromLatin1(named))
                      .size(),
                  1)
            << named << "\n"
            << road.boxes.join(u'\n').toStdString();
    EXPECT_EQ(printed(), QStringList());
}

TEST_F(FailedBuildRoadTest, TheOperatorAnalysisTellsItsOwnErrorAndPrintsNothing)
{
    run(mainwin::mnuRapBilOpeAna_Click, "SELDATE2", "Msk1_4", QStringLiteral("Da operatore"));
    EXPECT_EQ(road.boxes.size(), 1) << road.boxes.join(u'\n').toStdString();
    EXPECT_EQ(printed(), QStringList());
}

// The same build confirmed as proposed prints: the road above fails for the typed field alone.
TEST_F(FailedBuildRoadTest, TheSameWindowAsProposedPrints)
{
    road.onWindow([](QWidget& shown) { Accelerator(shown, 'C'); });
    mainwin::mnuRapBilRepFas_Click();
    EXPECT_TRUE(road.boxes.isEmpty()) << road.boxes.join(u'\n').toStdString();
    EXPECT_EQ(printed().size(), 1);
}

TEST_F(FailedBuildRoadTest, EsciInEachWindowPrintsNothingAndLeavesTheWorkTables)
{
    mainwin::InstallReportMenuHandlers();
    const char* tables[] = {"OPESISA (SCONTRINO) VALUES (77)", "OPESISAT (SCONTRINO) VALUES (77)",
                            "OPEFAS (OPERATORE) VALUES (77)", "REPFAS (REPARTO) VALUES (77)",
                            "RPGENERALE (REPARTO) VALUES (77)"};
    for (const char* row : tables)
        db().execute(QStringLiteral("INSERT INTO ") + QString::fromLatin1(row));
    const std::pair<const char*, const char*> items[] = {{"mnuRapBilOpeAna", "SELDATE2"}, {"mnuRapBilOpeRgp", "SELDATE2"},
                                                         {"mnuRapBilOpeFas", "SELDATE3"}, {"mnuRapBilRepFas", "SELDATE5"},
                                                         {"mnuRapBilGen", "frmFiltroRptPLU"}};
    for (const auto& [item, window] : items) {
        EXPECT_TRUE(rooms::MenuItemVisible(QString::fromLatin1(item)) && rooms::MenuItemEnabled(QString::fromLatin1(item)))
            << item;
        road.onWindow([window = window](QWidget& shown) {
            EXPECT_EQ(shown.objectName(), QString::fromLatin1(window));
            Accelerator(shown, 'E');
        });
        EXPECT_TRUE(rooms::RunMenuItem(QString::fromLatin1(item))) << item;
    }
    EXPECT_TRUE(road.boxes.isEmpty()) << road.boxes.join(u'\n').toStdString();
    EXPECT_EQ(printed(), QStringList());
    for (const char* table : {"OPESISA", "OPESISAT", "OPEFAS", "REPFAS", "RPGENERALE"})
        EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(table)).toLong(), 1) << table;
    rooms::ClearMenuHandlers();
}

// The department range stays on the hidden, disabled menu "Ra&pporti da bilancia"; its handler
// opens it all the same.
TEST_F(FailedBuildRoadTest, TheHiddenScaleReportMenuOpensTheDepartmentRange)
{
    mainwin::InstallReportMenuHandlers();
    EXPECT_FALSE(rooms::MenuItemVisible(QStringLiteral("mnuBilRap")));
    EXPECT_FALSE(rooms::MenuItemEnabled(QStringLiteral("mnuBilRap")));
    road.onWindow([](QWidget& shown) {
        EXPECT_EQ(shown.objectName(), QStringLiteral("RPREP"));
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Rapporto per reparti"));
        Accelerator(shown, 'E');
    });
    EXPECT_TRUE(rooms::RunMenuItem(QStringLiteral("mnuBilRapRep")));
    EXPECT_FALSE(road.pending());
    EXPECT_EQ(printed(), QStringList());
    rooms::ClearMenuHandlers();
}

// The article report's department range typed as a clerk types it, on both roads (the scales'
// totals and the receipts): a number typed short ("1", the field reading "1___") is that number,
// as "0001" is; a range left empty keeps the scales' totals whole.
struct RangeCase {
    const char* name;
    int tipoRapporti;
    const char* typed;  // into "Da Reparto" and "A Reparto"; empty: both emptied
    bool departmentOneOnly;
};

class TypedRange : public FailedBuildRoadTest, public ::testing::WithParamInterface<RangeCase> {
protected:
    TypedRange()
    {
        // One article sold in each of departments 1 and 2, as receipts and as the scales' totals.
        db().execute(QStringLiteral("DELETE FROM SCONTRINO"));
        db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (1, 'MACELLERIA'), (2, 'SALUMERIA')"));
        db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU) VALUES (1, 10, 'BISTECCA'), (2, 20, 'PROSCIUTTO')"));
        for (const auto& [dep, plu] : {std::pair{1, 10}, std::pair{2, 20}}) {
            db().execute(QStringLiteral("INSERT INTO SCONTRINO (SCONTRINO, DATA, ORANR, OPERATORE, REPARTO, PLU, PESOPEZZO, "
                                        "TRANSAZIONE, TIPOTRAN, TOTALEARTICOLI, TOTALEPESO, TOTALE) VALUES (%1, "
                                        "'2026-12-26 00:00:00', 900, 3, %1, %2, 0, 0, 0, 1, 500, 1500)")
                             .arg(dep)
                             .arg(plu));
            db().execute(QStringLiteral("INSERT INTO RP_GEN (DEP_CODE, DEP_DESC, PLU_CODE, PLU_DESC, NITEMS, WEIGHT, AMOUNT, "
                                        "DATANR) VALUES (%1, '0', %2, '%3', 1, 500, 1500, 46382)")
                             .arg(dep)
                             .arg(plu)
                             .arg(QLatin1String(dep == 1 ? "BISTECCA" : "PROSCIUTTO")));
        }
    }
};

TEST_P(TypedRange, PrintsTheDepartmentsTyped)
{
    const RangeCase& c = GetParam();
    settings::setup().TipoRapporti = c.tipoRapporti;
    road.onWindow([&](QWidget& shown) {
        EXPECT_EQ(shown.objectName(), QStringLiteral("frmFiltroRptPLU"));
        for (const char* field : {"Msk1_2", "Msk1_3"}) {
            auto* typed = shown.findChild<QWidget*>(QString::fromLatin1(field));
            ASSERT_NE(typed, nullptr) << field;
            Retype(*typed, QString::fromLatin1(c.typed));
        }
        Accelerator(shown, 'C');
    });
    mainwin::mnuRapBilGen_Click();
    EXPECT_TRUE(road.boxes.isEmpty()) << road.boxes.join(u'\n').toStdString();
    const QString text = test::TakePrintedText(shop.file(QStringLiteral("STAMPE")));
    EXPECT_TRUE(text.contains(QStringLiteral("BISTECCA"))) << text.toStdString();
    EXPECT_EQ(text.contains(QStringLiteral("PROSCIUTTO")), !c.departmentOneOnly) << text.toStdString();
    if (c.tipoRapporti == 1) {
        EXPECT_EQ(test::RawRows(db().handle(), QStringLiteral("SELECT DISTINCT REPARTO FROM RPGENERALE ORDER BY 1")),
                  (QList<QStringList>{{QStringLiteral("1")}}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedRange,
    ::testing::Values(RangeCase{"ScaleTotalsOneDigit", 0, "1", true}, RangeCase{"ScaleTotalsFourDigits", 0, "0001", true},
                      RangeCase{"ReceiptsOneDigit", 1, "1", true}, RangeCase{"ReceiptsFourDigits", 1, "0001", true},
                      // Left empty: the department part of the scales' selection is left out.
                      RangeCase{"ScaleTotalsEmptied", 0, "", false}),
    test::CaseName{});

}  // namespace
}  // namespace talvero::reports
