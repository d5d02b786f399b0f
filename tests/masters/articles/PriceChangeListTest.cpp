// The price-change list's count, clear and print formula within the user's departments.
#include "masters/articles/PriceChangeList.h"

#include "platform/clock/FixedClock.h"
#include "state/CurrentUser.h"
#include "state/Setup.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <gtest/gtest.h>
#include "SourceDir.h"

namespace talvero::masters::articles {
namespace {

class PriceChangeListTest : public test::ShopDatabaseTest {
protected:
    PriceChangeListTest()
    {
        test::UseUpgradedSchema(shop);
        // Department 3 yesterday (a window left open past midnight), department 5 today.
        db().execute(QStringLiteral("INSERT INTO RPMODIFICHE (DATANR, DATA_IN, TIPO, CODREP, CODPLU) VALUES "
                                    "(45645, '19/12/2024', 'MODIFICA', 3, 10), (45646, '20/12/2024', 'MODIFICA', 5, 20)"));
    }
    ~PriceChangeListTest() override
    {
        // RepartiUtente and the setup are global; a department list left behind would limit the
        // user of the next test.
        settings::RepartiUtente.clear();
        settings::setup() = settings::Setup{};
    }
    long rows(int department)
    {
        return shop.scalar(QStringLiteral("SELECT COUNT(*) FROM RPMODIFICHE WHERE CODREP = %1").arg(department)).toLong();
    }

    // The "today" of the list: 20/12/2024 is day 45646, the DATANR of department 5's row and of
    // the print formula.
    clock::FixedClock now{QDateTime(QDate(2024, 12, 20), QTime(9, 0))};
    test::ScriptedUiScope ui;
};

TEST_F(PriceChangeListTest, AUserWithDepartmentsCountsClearsAndPrintsOnlyTheirs)
{
    settings::RepartiUtente = {QStringLiteral("3"), QStringLiteral("7")};
    // The formula limits the print to today, while CountModifiche and ClearModifiche go by
    // department only: yesterday's row of department 3 is counted and cleared, but the formula
    // does not select it.
    EXPECT_EQ(ModificheFormula(),
              QStringLiteral("({RPMODIFICHE.CODREP} = 3 OR {RPMODIFICHE.CODREP} = 7) AND {RPMODIFICHE.DATANR} = 45646"));
    EXPECT_TRUE(CountModifiche());  // yesterday's row counts
    ClearModifiche();
    EXPECT_EQ(rows(3), 0);
    EXPECT_EQ(rows(5), 1);
    EXPECT_FALSE(CountModifiche());  // department 5's row is not theirs
}

TEST_F(PriceChangeListTest, AUserWithoutDepartmentsHasEveryDepartment)
{
    // An empty RepartiUtente means no limit, so the department part drops out of the formula
    // altogether.
    EXPECT_EQ(ModificheFormula(), QStringLiteral("{RPMODIFICHE.DATANR} = 45646"));
    EXPECT_TRUE(CountModifiche());
    ClearModifiche();
    EXPECT_EQ(rows(3) + rows(5), 0);
    EXPECT_FALSE(CountModifiche());
}

TEST_F(PriceChangeListTest, AnEntryThatIsNoNumberWidensNothing)
{
    // An entry that is no number becomes -1, which matches no row here. Dropping it instead would
    // leave an empty list, and that means every department.
    settings::RepartiUtente = {QStringLiteral("x")};
    EXPECT_EQ(ModificheFormula(), QStringLiteral("({RPMODIFICHE.CODREP} = -1) AND {RPMODIFICHE.DATANR} = 45646"));
    EXPECT_FALSE(CountModifiche());
}

TEST_F(PriceChangeListTest, AMissingTableCountsNothingWithoutABox)
{
    // Without the table the query cannot run; the count then answers false and stays silent.
    db().execute(QStringLiteral("DROP TABLE RPMODIFICHE"));
    EXPECT_FALSE(CountModifiche());
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(PriceChangeListTest, AnErrorOfTheReportRunIsShownInTheDebugBox)
{
    // The shipped template, and no output for it without windows.
    settings::setup().CartellaRapporti = QStringLiteral(TALVERO_SOURCE_DIR "/data/reports");
    ui->answer(ui::mb::OK);
    PrintModifiche();
    // Stops the test before boxes()[0] would read from an empty list.
    ASSERT_EQ(ui->boxes().size(), 1u);
    const ui::RecordedBox& box = ui->boxes()[0];
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("PrintModifiche RPT Error: 20545\r"))) << box.text.toStdString();
    EXPECT_EQ(box.icon, ui::mb::Critical);
    EXPECT_EQ(box.title, QStringLiteral("DEBUG"));
}

}  // namespace
}  // namespace talvero::masters::articles
