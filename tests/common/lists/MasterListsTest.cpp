/*
 * Checks the fills for departments, articles, code tables, direct texts and lots against rows
 * inserted by the tests. A CaricaLista function builds a ListQuery from its arguments and from
 * shared settings such as RepartiUtente, and RunListQuery turns it into captions, rows and perhaps
 * an error. Shared settings are therefore set before the query is built. Expected rows are written
 * as cells joined by bars.
 */
#include "ListsFixture.h"
#include "common/lists/MasterLists.h"
#include "common/lists/TraceLists.h"
#include "lots/LotList.h"
#include "support/CaseName.h"
#include "support/QtPrint.h"

namespace talvero::common::lists {
// GoogleTest finds this printer by the namespace of its argument, so it has to stand in the
// namespace of ListRow.
inline void PrintTo(const ListRow& row, std::ostream* os) { *os << row.cells.join(QLatin1Char('|')).toStdString(); }
}  // namespace talvero::common::lists

using namespace talvero::common;
using namespace talvero::common::lists;

namespace {

using talvero::test::lines;

class Departments : public talvero::test::ListsDatabase {
protected:
    void SetUp() override
    {
        ListsDatabase::SetUp();
        // Inserted out of code order, so a list that comes back sorted owes it to the statement.
        runAll({"INSERT INTO REPARTI VALUES (5, 'CARNI')", "INSERT INTO REPARTI VALUES (1, 'PANE')",
                "INSERT INTO REPARTI VALUES (3, 'SCARTI')", "INSERT INTO REPARTI VALUES (7, 'FORMAGGI')"});
    }
};

// One user and filter: the departments the user may see, the condition to append, and the exact
// statement and rows expected.
struct DepartmentCase {
    const char* name;
    QStringList allowed;
    const char* filter;
    const char* sql;
    QStringList rows;
};

class DepartmentList : public Departments, public ::testing::WithParamInterface<DepartmentCase> {};

TEST_P(DepartmentList, HonoursTheUsersDepartmentsAndTheFilter)
{
    const DepartmentCase& c = GetParam();
    talvero::settings::RepartiUtente = c.allowed;
    const ListQuery query = CaricaListaReparti(QString::fromUtf8(c.filter));
    // The whole text is compared, blanks included: the double blanks in the cases come from
    // joining the parts and must match.
    EXPECT_EQ(query.sql, QString::fromUtf8(c.sql));
    const ListTable table = RunListQuery(query);
    EXPECT_FALSE(table.failed()) << table.errorDescription.toStdString();
    EXPECT_EQ(table.captions, (QStringList{"CODICE", "DESCRIZIONE"}));
    EXPECT_EQ(lines(table), c.rows);
}

// An empty list of departments means no restriction. A filter starts with AND, so without
// departments it needs the neutral 1 = 1 before it. Entries that are no numbers are dropped: " 7 "
// and "5) OR (1=1" leave IN(7). If no entry can be read, 1 = 2 shows nothing, since dropping the
// restriction would show every department.
const DepartmentCase kDepartmentCases[] = {
    {"AllByCode", {}, "", "SELECT * FROM REPARTI ORDER BY CODREP ASC", {"1|PANE", "3|SCARTI", "5|CARNI", "7|FORMAGGI"}},
    {"DescriptionFilter",
     {},
     " AND DESREP LIKE '%CAR%'",
     "SELECT * FROM REPARTI WHERE 1 = 1  AND DESREP LIKE '%CAR%' ORDER BY CODREP ASC",
     {"3|SCARTI", "5|CARNI"}},
    {"OnlyTheUsersDepartments",
     {"3", "5"},
     "",
     "SELECT * FROM REPARTI WHERE CODREP IN(3,5)  ORDER BY CODREP ASC",
     {"3|SCARTI", "5|CARNI"}},
    {"UsersDepartmentsAndFilter",
     {"3", "5"},
     " AND DESREP LIKE '%CAR%'",
     "SELECT * FROM REPARTI WHERE CODREP IN(3,5)  AND DESREP LIKE '%CAR%' ORDER BY CODREP ASC",
     {"3|SCARTI", "5|CARNI"}},
    {"CodesReadAsNumbers",
     {" 7 ", "5) OR (1=1"},
     "",
     "SELECT * FROM REPARTI WHERE CODREP IN(7)  ORDER BY CODREP ASC",
     {"7|FORMAGGI"}},
    {"NoReadableCodeShowsNone", {"x"}, "", "SELECT * FROM REPARTI WHERE 1 = 2  ORDER BY CODREP ASC", {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, DepartmentList, ::testing::ValuesIn(kDepartmentCases), talvero::test::CaseName{});

class Articles : public talvero::test::ListsDatabase {
protected:
    void SetUp() override
    {
        ListsDatabase::SetUp();
        // After the description come FLAG, two lire prices and two euro prices. ROSETTA has FLAG
        // 2, which marks it as deleted, and ALTRO belongs to department 2.
        runAll({"INSERT INTO PLU VALUES (1, 20, 'FILONE', 0, 2390000, 0, 1234.5, -2)",
                "INSERT INTO PLU VALUES (1, 10, 'ROSETTA', 2, 5000, 7000, 2.58, 3.6)",
                "INSERT INTO PLU VALUES (2, 30, 'ALTRO', 0, 1, 1, 1, 1)"});
    }
};

TEST_F(Articles, ThePlainListHidesDeletedArticles)
{
    const ListTable table = RunListQuery(CaricaListaPlu(1, QString()));
    EXPECT_EQ(lines(table), (QStringList{"20|FILONE"}));
    EXPECT_TRUE(CaricaListaPlu(1, QString()).filterIcons);
}

TEST_F(Articles, ThePriceListHidesDeletedArticlesAndFormatsEuroPrices)
{
    const ListTable table = RunListQuery(CaricaListaPluPrezzi(1, QString()));
    EXPECT_EQ(table.captions, (QStringList{"CODICE", "DESCRIZIONE", "PREZZO I", "PREZZO II"}));
    // Euro prices get a dot for thousands, a decimal comma and two decimals, and a negative one
    // stands in brackets: 1234.5 gives 1.234,50 and -2 gives (2,00).
    EXPECT_EQ(lines(table), (QStringList{"20|FILONE|1.234,50|(2,00)"}));
    // FLAG 1 does not count as deleted, so ROSETTA comes back, sorted before FILONE by its code.
    runAll({"UPDATE PLU SET FLAG = 1 WHERE CODPLU = 10"});
    EXPECT_EQ(lines(RunListQuery(CaricaListaPluPrezzi(1, QString()))),
              (QStringList{"10|ROSETTA|2,58|3,60", "20|FILONE|1.234,50|(2,00)"}));
}

TEST_F(Articles, ThePriceListInLireModeShowsTheLirePricesAsStored)
{
    talvero::mainwin::ModoLire = 1;
    const ListTable table = RunListQuery(CaricaListaPluPrezzi(1, QStringLiteral("AND CODPLU > 15")));
    // Lire mode reads the other pair of price columns, PREVEN1 and PREVEN2, and leaves the numbers
    // unformatted.
    EXPECT_EQ(lines(table), (QStringList{"20|FILONE|2390000|0"}));
}

// Department 9 has no articles. That is no failure, and the captions must still be there for the
// empty list.
TEST_F(Articles, AnEmptyTableGivesTheCaptionsAlone)
{
    const ListTable table = RunListQuery(CaricaListaPlu(9, QString()));
    EXPECT_FALSE(table.failed());
    EXPECT_EQ(table.captions.size(), 2);
    EXPECT_TRUE(table.rows.isEmpty());
}

class CodeTables : public talvero::test::ListsDatabase {};

TEST_F(CodeTables, TaresReadGrammoForOneAndGrammiOtherwise)
{
    runAll({"INSERT INTO TARA VALUES (1, 2, 250, 0)", "INSERT INTO TARA VALUES (1, 1, 1, 1)",
            "INSERT INTO TARA VALUES (1, 3, 5, 2)", "INSERT INTO TARA VALUES (1, 4, NULL, 0)"});
    // Tare 3 is missing because of its FLAG 2. A NULL weight keeps its line, with no number and
    // the singular word.
    EXPECT_EQ(lines(RunListQuery(CaricaListaTare(1))), (QStringList{"1|1 Grammo", "2|250 Grammi", "4| Grammo"}));
}

TEST_F(CodeTables, LabelKindsByNumberAndEmptyForAnUnknownOne)
{
    runAll({"INSERT INTO ETIREP VALUES (4, 1, 0, 0)", "INSERT INTO ETIREP VALUES (4, 2, 3, 1)",
            "INSERT INTO ETIREP VALUES (4, 3, 7, 0)", "INSERT INTO ETIREP VALUES (4, 4, 1, 2)",
            "INSERT INTO ETIREP VALUES (4, 5, NULL, 0)"});
    // The last but one value is the kind: 0 and 3 have names, while 7 and NULL show an empty cell
    // and keep their line. Label 4 is left out for its FLAG 2.
    EXPECT_EQ(lines(RunListQuery(CaricaListaEtiRep(QStringLiteral("4")))),
              (QStringList{"1|Self Service", "2|Preconfezionamento", "3|", "5|"}));
}

TEST_F(CodeTables, ANullDescriptionShowsEmptyAndTheListGoesOn)
{
    runAll({"INSERT INTO TPREZZI VALUES ('A', NULL)", "INSERT INTO TPREZZI VALUES ('B', 'PESO')"});
    const ListTable table = RunListQuery(CaricaListaTPrezzi());
    EXPECT_FALSE(table.failed());
    EXPECT_EQ(lines(table), (QStringList{"A|", "B|PESO"}));
}

TEST_F(CodeTables, ADepartmentTextThatIsNoNumberRunsNoStatement)
{
    // The trailing semicolon alone makes "4;" unreadable as a number. The captions are filled in
    // all the same, so a list can still show its headings.
    for (const ListQuery& query :
         {CaricaListaEtiRep(QStringLiteral("4;")), CaricaListaCodiciEan(QStringLiteral("a"))}) {
        EXPECT_TRUE(query.sql.isEmpty()) << query.sql.toStdString();
        EXPECT_FALSE(query.captions.isEmpty());
    }
}

TEST_F(CodeTables, AStatementTheDatabaseRefusesEndsTheFillWithItsError)
{
    const ListTable table = RunListQuery(CaricaListaGMerce(1));  // no GMERCE table
    // The refusal comes back inside the table, so callers have to ask failed() instead of catching
    // something.
    EXPECT_TRUE(table.failed());
    EXPECT_TRUE(table.rows.isEmpty());
}

class Traceability : public talvero::test::ListsDatabase {};

TEST_F(Traceability, DirectTextsShareOneLinePerRow)
{
    runAll({"INSERT INTO TXTDIR VALUES (2, 1, 0, 'PRIMO', 0)", "INSERT INTO TXTDIR VALUES (2, 1, 9, 'DECIMO', 2)",
            "INSERT INTO TXTDIR VALUES (2, 4, 2, 'TERZO', 0)", "INSERT INTO TXTDIR VALUES (3, 1, 0, 'ALTRO', 0)"});
    const ListTable table = RunListQuery(CaricaListaTxtDir(2));
    // The row number and ten text columns. Stored columns count from 0 and captions from 1, so the
    // text of column 9 goes to cell 10, under COLONNA 10.
    EXPECT_EQ(table.captions.size(), 11);
    EXPECT_EQ(table.captions.at(10), QStringLiteral("COLONNA 10"));
    // The grid shows DECIMO in spite of its FLAG 2, unlike the list of a single column below.
    EXPECT_EQ(lines(table), (QStringList{"1|PRIMO|||||||||DECIMO", "4|||TERZO|||||||"}));
    EXPECT_EQ(lines(RunListQuery(CaricaListaTestiColonna(2, 9))), QStringList());  // FLAG 2 left out
    EXPECT_EQ(lines(RunListQuery(CaricaListaTestiColonna(2, 2))), (QStringList{"TERZO"}));
}

TEST_F(Traceability, ADirectTextOutsideTheGridEndsTheFill)
{
    runAll({"INSERT INTO TXTDIR VALUES (2, 1, 0, 'PRIMO', 0)", "INSERT INTO TXTDIR VALUES (2, 2, 10, 'FUORI', 0)",
            "INSERT INTO TXTDIR VALUES (2, 3, 0, 'DOPO', 0)"});
    const ListTable table = RunListQuery(CaricaListaTxtDir(2));
    EXPECT_TRUE(table.failed());
    EXPECT_EQ(lines(table), (QStringList{"1|PRIMO|||||||||", "2||||||||||"}));
}

TEST_F(Traceability, LotsListsOpenGeneralBatchesWithTheirColumnText)
{
    runAll({"INSERT INTO RTRC VALUES (0, 0, 0, 0, 'TITOLO', 'T2', 'T3')",
            "INSERT INTO RTRC VALUES (1, 0, 0, 0, 'A1', 'A2', 'A3')",
            "INSERT INTO RTRC VALUES (2, 0, 0, 10, 'B1', 'B2', 'B3')",
            "INSERT INTO RTRC VALUES (3, 5, 0, 0, 'C1', 'C2', 'C3')",
            "INSERT INTO RTRC VALUES (4, 0, 2, 0, 'D1', 'D2', 'D3')",
            "INSERT INTO RTRC VALUES (5, 0, 0, 9, 'E1', 'E2', 'E3')"});
    // The argument picks the text column, here RIGA3. Row 0 is left out, as are the rows with a
    // department, a CODGM or status 10, while status 9 still counts as open.
    EXPECT_EQ(lines(RunListQuery(talvero::lots::CaricaListaLotti(3))), (QStringList{"1|A3", "5|E3"}));
    const ListTable missing = RunListQuery(talvero::lots::CaricaListaLotti(30));
    EXPECT_TRUE(missing.failed());
    // RTRC has no RIGA30. The statement itself runs, and the fill stops at the first missing text,
    // leaving a line that holds just its number.
    EXPECT_EQ(lines(missing), (QStringList{"1"}));
}

}  // namespace
