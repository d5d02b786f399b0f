// An index for the time of a walk: made and dropped again, or, when asked, not made where an index
// of the table already begins with the walk's columns; one left by a killed walk goes at the end.
#include "db/Database.h"
#include "db/Sql.h"
#include "support/ShopDatabase.h"

using namespace talvero;
using db::WalkIndex;

namespace {

class WalkIndexes : public test::ShopDatabaseTest {
protected:
    void SetUp() override
    {
        for (const char* statement : {"CREATE TABLE PROVA (K LONG, L LONG, F LONG)",
                                      "CREATE UNIQUE INDEX UNO ON PROVA (K, L)", "CREATE INDEX SOLOF ON PROVA (F)"})
            db::Execute(QString::fromLatin1(statement));
    }
    long walkIndexes()
    {
        return shop.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '%TALVEROWALK%'")).toLong();
    }
};

TEST_F(WalkIndexes, AreMadeUnlessAnIndexOfTheTableBeginsWithTheColumns)
{
    const struct {
        const char* name;
        QStringList columns;
        WalkIndex::Existing existing;
        long made;
    } cases[] = {
        {"TheUniqueKey", {"K", "L"}, WalkIndex::Existing::Serves, 0},
        {"ItsFirstColumnInAnotherCase", {"k"}, WalkIndex::Existing::Serves, 0},
        {"ItsColumnsTheOtherWayRound", {"L", "K"}, WalkIndex::Existing::Serves, 1},
        {"MoreColumnsThanItHas", {"K", "L", "F"}, WalkIndex::Existing::Serves, 1},
        {"TheKeyWhenTheIndexesAreIgnored", {"K", "L"}, WalkIndex::Existing::Ignored, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const WalkIndex walk(QStringLiteral("PROVA"), c.columns, c.existing);
            EXPECT_EQ(walkIndexes(), c.made);
        }
        EXPECT_EQ(walkIndexes(), 0);
    }
}

TEST_F(WalkIndexes, OneLeftByAKilledWalkGoesAtTheEndOfTheNext)
{
    db::Execute(QStringLiteral("CREATE INDEX TALVEROWALK ON PROVA (K, L)"));
    ASSERT_EQ(walkIndexes(), 1);
    {
        const WalkIndex walk(QStringLiteral("PROVA"), {QStringLiteral("K"), QStringLiteral("L")},
                             WalkIndex::Existing::Serves);
        EXPECT_EQ(walkIndexes(), 1);
    }
    EXPECT_EQ(walkIndexes(), 0);
}

}  // namespace
