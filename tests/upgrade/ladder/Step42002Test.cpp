// The step to 42002: the keyboards' department field widened, its rows kept.
#include "upgrade/ladder/LadderFixture.h"

namespace talvero::db::upgrade::test {
namespace {

// Climbs to 42001, stores a keyboard row with a short department, finishes the climb and checks
// the declared type, the kept row and a value of full width.
class Step42002 : public LadderTest {};

TEST_F(Step42002, WidensTheKeyboardDepartmentFieldAndKeepsTheRows)
{
    climbTo(42001);
    exec(QStringLiteral("INSERT INTO RKEY (CODREP, BILANCIA, CODDEP, FKEY) VALUES (1, 2, '0001', 'A1B2')"));
    upgrade();
    EXPECT_GE(storedVersion(), 42002);
    EXPECT_EQ(value(QStringLiteral("SELECT type FROM pragma_table_info('RKEY') WHERE name = 'CODDEP'")),
              QStringLiteral("TEXT(64)"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CODREP, BILANCIA, CODDEP, FKEY FROM RKEY")),
              (Rows{{"1", "2", "0001", "A1B2"}}));
    // 60 zeros and four digits make exactly 64 characters, the new limit, so a value cut short
    // would differ.
    const QString wide = QString(60, QLatin1Char('0')) + QStringLiteral("0012");
    exec(QStringLiteral("UPDATE RKEY SET CODDEP = '%1'").arg(wide));
    EXPECT_EQ(value(QStringLiteral("SELECT CODDEP FROM RKEY")), wide);
}

}  // namespace
}  // namespace talvero::db::upgrade::test
