// The change log holds a note for each row of its tables that was written, and none for a row that
// is gone; its counter never goes back, so a row written after a send's mark is never taken as
// unchanged since it.
#include "db/ChangeLog.h"
#include "db/Connection.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <gtest/gtest.h>

using namespace talvero;

namespace {

class ChangeLogTest : public test::ShopDatabaseTest {
protected:
    ChangeLogTest()
    {
        test::UseUpgradedSchema(shop);
        db::EnsureChangeLog(db());
    }
    long value(const QString& sql) { return shop.scalar(sql).toLong(); }
    long keys() { return value(QStringLiteral("SELECT COUNT(*) FROM talvero$changelog")); }
    void insert(int plu) { db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, FLAG) VALUES (1, %1, 1)").arg(plu)); }
    void remove(int plu) { db().execute(QStringLiteral("DELETE FROM PLU WHERE CODREP = 1 AND CODPLU = %1").arg(plu)); }
    bool unchangedSince(int plu, qint64 mark)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE CODREP = 1 AND CODPLU = %1 AND ").arg(plu)
                     + db::UnchangedSince(QStringLiteral("PLU"), mark))
            == 1;
    }
};

TEST_F(ChangeLogTest, ADeletedRowTakesItsNoteAndTheCounterNeverGoesBack)
{
    db().execute(QStringLiteral("DELETE FROM PLU"));
    const long before = keys();
    for (int plu : {9001, 9002, 9003})
        insert(plu);
    EXPECT_EQ(keys(), before + 3);
    remove(9001);  // a note below the highest
    EXPECT_EQ(keys(), before + 2);
    const qint64 mark = db::ChangeMark();
    remove(9003);  // the highest note: the counter keeps its number
    EXPECT_EQ(db::ChangeMark(), mark);
    insert(9003);  // written after the mark, at the rowid the deleted row had
    EXPECT_FALSE(unchangedSince(9003, mark));
    EXPECT_TRUE(unchangedSince(9002, mark));
    remove(9002);
    remove(9003);
    EXPECT_LE(keys(), before + 1);  // at most the counter's own key
    EXPECT_EQ(db::ChangeMark(), mark + 1);
}

// A log made before the delete trigger: the trigger's making removes the notes of the rows gone.
TEST_F(ChangeLogTest, TheDeleteTriggerAddedToAnOlderLogTakesTheNotesOfTheRowsGone)
{
    db().execute(QStringLiteral("DELETE FROM PLU"));
    const long before = keys();
    test::RawExecUnchecked(db().handle(), QStringLiteral("DROP TRIGGER \"talvero$changelog$PLU$DELETE\""));
    for (int plu : {9001, 9002, 9003})
        insert(plu);
    const qint64 mark = value(QStringLiteral("SELECT MAX(N) FROM talvero$changelog"));  // 9003's
    remove(9001);
    remove(9003);
    EXPECT_EQ(keys(), before + 3);
    db::EnsureChangeLog(db());
    EXPECT_LE(keys(), before + 2);  // 9002's and at most the counter's own
    EXPECT_FALSE(unchangedSince(9002, mark - 2));  // its note kept
    EXPECT_EQ(db::ChangeMark(), mark);
}

}  // namespace
