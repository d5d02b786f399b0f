// The article row in hand: it keeps the columns it was read with when a definition changes its
// table, a new row stores even with nothing set, and the writer gives the group as stored.
#include "importer/writer/ArticleWriter.h"
#include "importer/writer/HeldRow.h"
#include "state/ImporterState.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using basic::Variant;
using importer::HeldRow;
using ::testing::ElementsAre;

class HeldRowTest : public ShopDatabaseTest {
protected:
    void SetUp() override
    {
        importer::ResetImporterState();
        db().execute(QStringLiteral("CREATE TABLE PROVA (CODREP LONG, CODPLU LONG, A TEXT(5), B LONG, FLAG INTEGER)"));
        db().execute(QStringLiteral("INSERT INTO PROVA VALUES (1, 1, 'a1', 11, 0)"));
        db().execute(QStringLiteral("INSERT INTO PROVA VALUES (1, 2, 'a2', 12, 0)"));
    }
    void TearDown() override { importer::ResetImporterState(); }
    QStringList rows()
    {
        return JoinedRows(db().handle(), QStringLiteral("SELECT * FROM PROVA ORDER BY CODREP, CODPLU"));
    }
};

// A row read before a column went keeps its own columns: its values, what it writes and what a new
// row read after copies from it land in the columns they belong to.
TEST_F(HeldRowTest, ARowReadBeforeItsTableChangedKeepsItsColumns)
{
    HeldRow first = HeldRow::read(QStringLiteral("PROVA"), 1, 1);
    db().execute(QStringLiteral("ALTER TABLE PROVA DROP COLUMN A"));
    HeldRow second = HeldRow::read(QStringLiteral("PROVA"), 1, 2);
    EXPECT_EQ(first.field(QStringLiteral("A")).toString(), QStringLiteral("a1"));
    EXPECT_EQ(first.field(QStringLiteral("B")).toString(), QStringLiteral("11"));
    EXPECT_EQ(second.field(QStringLiteral("FLAG")).toString(), QStringLiteral("0"));
    first.setField(QStringLiteral("B"), Variant(int32_t(21)));
    first.setField(QStringLiteral("FLAG"), Variant(int16_t(1)));
    first.store();
    second.setField(QStringLiteral("B"), Variant(int32_t(22)));
    second.store();
    HeldRow copy = HeldRow::read(QStringLiteral("PROVA"), 1, 3);
    ASSERT_TRUE(copy.isNew());
    copy.copyFrom(first, {QStringLiteral("CODPLU")});
    copy.setField(QStringLiteral("CODPLU"), Variant(int32_t(3)));
    copy.store();
    EXPECT_THAT(rows(), ElementsAre("1|1|21|1", "1|2|22|0", "1|3|21|1"));
}

// With nothing set a new row is the table's defaults, as a row set adds it.
TEST_F(HeldRowTest, ANewRowWithNothingSetIsStoredWithTheDefaults)
{
    HeldRow row = HeldRow::read(QStringLiteral("PROVA"), 9, 9);
    ASSERT_TRUE(row.isNew());
    row.store();
    EXPECT_THAT(rows(), ElementsAre("<null>|<null>|<null>|<null>|<null>", "1|1|a1|11|0", "1|2|a2|12|0"));
}

class ArticleGroupTest : public ShopDatabaseTest {
protected:
    void SetUp() override
    {
        UseUpgradedSchema(shop);
        importer::ResetImporterState();
        db().execute(QStringLiteral("DELETE FROM PLU"));
    }
    void TearDown() override { importer::ResetImporterState(); }
};

// The group an article's write gives is CODGM as the row stores it (type and value), whether the
// row was written or left as stored, whatever form the record gave it in.
TEST_F(ArticleGroupTest, TheGroupIsTheStoredOne)
{
    struct Case {
        const char* name;
        QList<importer::ColumnValue> columns;
        const char* stored;
    };
    const Case cases[] = {
        {"the default of a new row", {}, "1"},
        {"a number given as text", {{QStringLiteral("CODGM"), Variant(QStringLiteral("7"))}}, "7"},
    };
    int plu = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++plu;
        const importer::ArticleChange change{.department = 1,
                                             .plu = plu,
                                             .columns = c.columns,
                                             .price = 2.5,
                                             .description = {},
                                             .bareDefaults = {}};
        const Variant written = importer::WriteArticleGroup(change);
        const Variant read =
            db().openRecordset(QStringLiteral("SELECT CODGM FROM PLU WHERE CODREP = 1 AND CODPLU = %1").arg(plu))
                .field(0);
        EXPECT_EQ(read.toString(), QString::fromLatin1(c.stored));
        EXPECT_TRUE(written == read) << written.toString().toStdString();
        const Variant again = importer::WriteArticleGroup(change);  // unchanged: not written
        EXPECT_TRUE(again == read) << again.toString().toStdString();
    }
}

}  // namespace
}  // namespace talvero::test
