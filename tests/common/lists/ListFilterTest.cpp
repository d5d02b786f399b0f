/*
 * Checks the conditions that FiltroCodice and FiltroTesto build from typed text. Each case
 * compares the SQL fragment first, then hands it to the department list and compares the codes
 * found, so both the quoting and its effect in the database are covered.
 */
#include "ListsFixture.h"
#include "common/lists/ListFilter.h"
#include "common/lists/MasterLists.h"
#include "support/CaseName.h"

using namespace talvero::common;
using namespace talvero::common::lists;

namespace {

struct FilterCase {
    const char* name;
    bool code;
    const char* typed;
    const char* filter;
    QStringList found;  // department codes listed with the filter
};

class SearchFilter : public talvero::test::ListsDatabase, public ::testing::WithParamInterface<FilterCase> {
protected:
    void SetUp() override
    {
        // The base opens the database and creates REPARTI, so it must run before the inserts.
        ListsDatabase::SetUp();
        runAll({"INSERT INTO REPARTI VALUES (5, 'CARNI')", "INSERT INTO REPARTI VALUES (15, 'L''ORTO 50%')",
                "INSERT INTO REPARTI VALUES (7, 'PANE_1')", "INSERT INTO REPARTI VALUES (8, 'PANE21')"});
    }
};

TEST_P(SearchFilter, MatchesTheValueAsTyped)
{
    const FilterCase& c = GetParam();
    const QString typed = QString::fromUtf8(c.typed);
    const QString filter =
        c.code ? FiltroCodice(QStringLiteral("CODREP"), typed) : FiltroTesto(QStringLiteral("DESREP"), typed);
    EXPECT_EQ(filter, QString::fromUtf8(c.filter));
    const ListTable table = RunListQuery(CaricaListaReparti(filter));
    EXPECT_FALSE(table.failed()) << table.errorDescription.toStdString();
    QStringList codes;
    for (const ListRow& row : table.rows)
        codes << row.text();
    EXPECT_EQ(codes, c.found);
}

// Wildcards in the typed text stand in brackets to match themselves: a bare underscore in "E_"
// would also find PANE21, department 8. A code matches as a part, so 5 finds 15 too, while a code
// that is no number gets a condition that is never true.
const FilterCase kFilterCases[] = {
    {"Description", false, "car", " AND DESREP LIKE '%car%'", {"5"}},
    {"Apostrophe", false, "l'orto", " AND DESREP LIKE '%l''orto%'", {"15"}},
    {"PercentIsItself", false, "50%", " AND DESREP LIKE '%50[%]%'", {"15"}},
    {"UnderscoreIsItself", false, "E_", " AND DESREP LIKE '%E[_]%'", {"7"}},
    {"Injection", false, "' OR '1'='1", " AND DESREP LIKE '%'' OR ''1''=''1%'", {}},
    {"Code", true, " 5 ", " AND CODREP LIKE '%5%'", {"5", "15"}},
    {"CodeThatIsNoNumber", true, "5 OR 1=1", " AND 1 = 2 ", {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, SearchFilter, ::testing::ValuesIn(kFilterCases), talvero::test::CaseName{});

}  // namespace
