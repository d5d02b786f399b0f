// The article send window's core: its department lines with their counts, the changed-rows
// filter it leaves, and the flag reset.
#include "sendreceive/SendPlu.h"

#include "state/CurrentUser.h"
#include "state/FlagFilterState.h"
#include "support/ShopDatabase.h"
#include "upgrade/UpgradeDatabase.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using sendreceive::TickedDepartment;

// One case: the user's own departments (empty means no restriction), the window's lines with their
// ticks, and the filter text and return value expected for them.
struct FilterCase {
    const char* name;
    QStringList userDepartments;
    std::vector<TickedDepartment> lines;
    bool onlyChanged;
    const char* filter;
    // False means that no line is ticked. The changed-rows part can still be in the filter then,
    // as in NoneTicked, so the result tells what the filter text alone does not.
    bool result;
};

class SetFilterConditionTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(SetFilterConditionTest, LeavesTheFilterOfTheTickedDepartments)
{
    const auto& c = GetParam();
    settings::RepartiUtente = c.userDepartments;
    // Old text is planted so that the cases expecting an empty filter prove that the function
    // replaces the shared value instead of leaving or extending it.
    common::FlagFilter = QStringLiteral("left from before");
    EXPECT_EQ(sendreceive::SetFilterCondition(c.lines, c.onlyChanged), c.result);
    EXPECT_EQ(common::FlagFilter, QString::fromLatin1(c.filter));
    // The department list is shared program state; left filled, it would narrow the departments in
    // later tests.
    settings::RepartiUtente.clear();
}

const std::vector<TickedDepartment> k1And3Of3 = {{1, true}, {2, false}, {3, true}};
const std::vector<TickedDepartment> kAllOf3 = {{1, true}, {2, true}, {3, true}};
// The lines as a user limited to departments 1 and 3 has them, all ticked. Without such a limit,
// ticking every line needs no CODREP part at all, as the kAllOf3 cases show.
const std::vector<TickedDepartment> k1And3All = {{1, true}, {3, true}};

INSTANTIATE_TEST_SUITE_P(
    Cases, SetFilterConditionTest,
    ::testing::Values(FilterCase{"OneAndThreeChanged", {}, k1And3Of3, true, "Nz(FLAG, 1) <> 0 AND CODREP IN( 1,3)", true},
                      FilterCase{"OneAndThreeAllRows", {}, k1And3Of3, false, "CODREP IN( 1,3)", true},
                      FilterCase{"AllTickedChanged", {}, kAllOf3, true, "Nz(FLAG, 1) <> 0", true},
                      FilterCase{"AllTickedAllRows", {}, kAllOf3, false, "", true},
                      // A user with departments is narrowed also when every line is ticked.
                      FilterCase{"UserAllTickedChanged", {"1", "3"}, k1And3All, true, "Nz(FLAG, 1) <> 0 AND CODREP IN( 1,3)", true},
                      FilterCase{"UserAllTickedAllRows", {"1", "3"}, k1And3All, false, "CODREP IN( 1,3)", true},
                      FilterCase{"NoneTicked", {}, {{1, false}, {2, false}}, true, "Nz(FLAG, 1) <> 0", false},
                      FilterCase{"NoLines", {}, {}, false, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

class SendPluDepartmentsTest : public ShopDatabaseTest {
protected:
    void SetUp() override
    {
        db::upgrade::UpgradeDatabase();  // ETIPLU and SHCODE come with the upgrade
        // Department 1 has one unchanged and one deleted article (FLAG 2), department 12 one
        // changed article but two changed ETIPLU rows, and department 3 only a FLAG of 100.
        // Departments 3 and 12 get no REPARTI row here.
        for (const char* sql : {
                 "INSERT INTO REPARTI (CODREP, DESREP) VALUES (1, 'MACELLERIA')",
                 "INSERT INTO PLU (CODREP, CODPLU, FLAG) VALUES (1, 1, 0)",
                 "INSERT INTO PLU (CODREP, CODPLU, FLAG) VALUES (1, 2, 2)",
                 "INSERT INTO PLU (CODREP, CODPLU, FLAG) VALUES (12, 1, 1)",
                 "INSERT INTO PLU (CODREP, CODPLU, FLAG) VALUES (3, 1, 100)",
                 "INSERT INTO ETIPLU (CODREP, CODPLU, FLAG) VALUES (12, 1, 1)",
                 "INSERT INTO ETIPLU (CODREP, CODPLU, FLAG) VALUES (12, 2, 1)",
             })
            db().execute(QString::fromLatin1(sql));
        // Five changed ingredient rows and nothing else changed in department 1.
        for (int i = 1; i <= 5; ++i)
            db().execute(QStringLiteral("INSERT INTO INGREDIENTI (CODREP, CODPLU, FLAG) VALUES (1, %1, 1)").arg(i));
    }
    void TearDown() override { settings::RepartiUtente.clear(); }

    std::vector<sendreceive::SendPluDepartment> load()
    {
        std::vector<sendreceive::SendPluDepartment> lines;
        sendreceive::LoadSendPluDepartments(lines);
        // Sorted by code so the tests can address lines by index without relying on the loader's
        // order.
        std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
        return lines;
    }
};

TEST_F(SendPluDepartmentsTest, LinesCarryTheLargestCountsOfTheFourTables)
{
    const auto lines = load();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, QStringLiteral("0001 - MACELLERIA"));
    EXPECT_EQ(lines[0].changed, 5);  // the ingredients, not the sum over the tables
    EXPECT_EQ(lines[0].deleted, 1);
    // A department without its REPARTI row; FLAG 100 is neither changed nor deleted.
    EXPECT_EQ(lines[1].text, QStringLiteral("0003 - "));
    EXPECT_EQ(lines[1].changed, 0);
    EXPECT_EQ(lines[1].deleted, 0);
    EXPECT_EQ(lines[2].text, QStringLiteral("0012 - "));
    // The larger of one changed PLU row and two changed ETIPLU rows; a sum would give 3.
    EXPECT_EQ(lines[2].changed, 2);
    // The code can be read back from the line text, even when the name part is empty.
    EXPECT_EQ(sendreceive::LineDepartment(lines[2].text), 12);
}

TEST_F(SendPluDepartmentsTest, OnlyTheUsersDepartmentsAreListed)
{
    // Department 3 has a PLU row too but is not in the user's list, so two of the three lines
    // remain.
    settings::RepartiUtente = {QStringLiteral("1"), QStringLiteral("12")};
    const auto lines = load();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].code, 1);
    EXPECT_EQ(lines[1].code, 12);
    // A department text that is not a number gives no department at all.
    settings::RepartiUtente = {QStringLiteral("1) OR (1=1")};
    // The result must be empty and not the full list, which is what an empty RepartiUtente gives.
    EXPECT_TRUE(load().empty());
}

TEST_F(SendPluDepartmentsTest, FlagResetClearsTheChangedRowsOfTheChosenDepartmentsOnly)
{
    EXPECT_EQ(sendreceive::FlagResetList({1, 12}), QStringLiteral("  1, 12"));
    sendreceive::ResetChangedFlags({1});
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM INGREDIENTI WHERE FLAG = 1")).toLong(), 0);
    // FLAG 2 marks a deletion and must outlive the reset, although department 1 was among those
    // chosen.
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT FLAG FROM PLU WHERE CODREP = 1 AND CODPLU = 2")).toLong(), 2);
    // Department 12 was not passed, so both of its changed rows keep their mark.
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM ETIPLU WHERE FLAG = 1")).toLong(), 2);
}

}  // namespace
}  // namespace talvero::test
