/*
 * Checks the fills for scales, article labels and keys. The scale test runs its statements on the
 * small database, while the others compare the SQL text, where an empty text stands for a fill
 * that runs nothing.
 */
#include "ListsFixture.h"
#include "common/lists/DescribedLists.h"

using namespace talvero::common;
using namespace talvero::common::lists;

namespace {

using talvero::test::lines;

class DescribedTables : public talvero::test::ListsDatabase {};

TEST_F(DescribedTables, ScalesOfADepartmentOrAllScales)
{
    // Scale 2 is stored twice. The blank department gives three lines, but the other fills show
    // code 2 once, with the description stored first.
    runAll({"INSERT INTO BILANCE VALUES (1, 'BANCO')", "INSERT INTO BILANCE VALUES (2, 'CASSA')",
            "INSERT INTO BILANCE VALUES (2, 'CASSA BIS')", "INSERT INTO BILREP VALUES (2, 5)"});
    EXPECT_EQ(lines(RunListQuery(CaricaListaBilRep(QStringLiteral("   ")))).size(), 3);
    EXPECT_EQ(lines(RunListQuery(CaricaListaBilRep(QStringLiteral("5")))), (QStringList{"2|CASSA"}));
    EXPECT_EQ(lines(RunListQuery(CaricaListaBilancia(0))), (QStringList{"1|BANCO", "2|CASSA"}));
    EXPECT_EQ(lines(RunListQuery(CaricaListaBilancia(5))), (QStringList{"2|CASSA"}));
}

TEST_F(DescribedTables, ScaleOrLabelCodesThatAreNoNumbersRunNoStatement)
{
    EXPECT_TRUE(CaricaListaBilRep(QStringLiteral("5 OR 1=1")).sql.isEmpty());
    EXPECT_TRUE(CaricaListaEtiPlu(QStringLiteral("1"), QStringLiteral("2'")).sql.isEmpty());
    // Blanks around a code are dropped, because the number is written into the statement and not
    // the typed text.
    EXPECT_EQ(CaricaListaEtiPlu(QStringLiteral(" 1"), QStringLiteral("2 ")).sql,
              QStringLiteral("SELECT * FROM ETIPLU WHERE CODREP = 1 AND CODPLU = 2"));
}

TEST_F(DescribedTables, KeyListWithoutDepartmentAndScaleRunsNoStatement)
{
    // Zero means that a department or scale was not given. Each one given adds its own condition,
    // and with neither there is nothing to list.
    EXPECT_TRUE(CaricaListaRKeyDef(0, 0).sql.isEmpty());
    EXPECT_EQ(CaricaListaRKeyDef(3, 0).sql,
              QStringLiteral("SELECT * FROM RKEYDEF WHERE CODREP = 3 ORDER BY KEYNUM ASC"));
    EXPECT_EQ(CaricaListaRKeyDef(0, 2).sql,
              QStringLiteral("SELECT * FROM RKEYDEF WHERE BILANCIA = 2 ORDER BY KEYNUM ASC"));
    EXPECT_EQ(CaricaListaRKeyDef(3, 2).sql,
              QStringLiteral("SELECT * FROM RKEYDEF WHERE CODREP = 3 AND BILANCIA = 2 ORDER BY KEYNUM ASC"));
}

}  // namespace
