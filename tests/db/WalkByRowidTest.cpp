// A walk by rowid reads its rows a window at a time: the keys' order over several windows, a
// write inside the walk, a row gone before its window is read.
#include "db/Database.h"
#include "db/Sql.h"
#include "support/ShopDatabase.h"

using namespace talvero;
using basic::Variant;

namespace {

class WalksByRowid : public test::ShopDatabaseTest {
protected:
    static constexpr int kRows = 1200;  // more than two windows
    void SetUp() override
    {
        db::Execute(QStringLiteral("CREATE TABLE PROVA (K LONG, T TEXT(10), N LONG)"));
        db::Transaction t;
        for (int k = 1; k <= kRows; ++k)
            db::Execute(QStringLiteral("INSERT INTO PROVA (K, T, N) VALUES (?, ?, 0)"),
                        {Variant(int32_t(k)), Variant(QStringLiteral("t%1").arg(k))});
        t.commit();
    }
};

// Keys from the last row to the first; each row writes another column of its own row, which
// turns the window being read into rows held in memory.
TEST_F(WalksByRowid, GiveEveryRowInTheKeysOrderWhileTheWorkWrites)
{
    QList<int> seen;
    bool textsMatch = true;
    db::WalkByRowid(QStringLiteral("SELECT rowid FROM PROVA ORDER BY K DESC"), QStringLiteral("PROVA"),
                    {QStringLiteral("K"), QStringLiteral("T")}, [&](const db::Recordset& row, qint64 rowid) {
                        const int k = row.field(QStringLiteral("K")).toString().toInt();
                        seen << k;
                        textsMatch = textsMatch && row.field(QStringLiteral("T")).toString() == QStringLiteral("t%1").arg(k);
                        db::Execute(QStringLiteral("UPDATE PROVA SET N = ? WHERE rowid = ?"),
                                    {Variant(int32_t(seen.size())), Variant(int64_t(rowid))});
                    });
    ASSERT_EQ(seen.size(), kRows);
    for (int i = 0; i < kRows; ++i)
        ASSERT_EQ(seen[i], kRows - i) << i;
    EXPECT_TRUE(textsMatch);
    EXPECT_EQ(db::SelectField(QStringLiteral("SELECT N FROM PROVA WHERE K = 1"), QStringLiteral("N"))->toString(),
              QString::number(kRows));
}

// A row deleted before its window is read is passed over; the others still come.
TEST_F(WalksByRowid, PassOverARowGoneBeforeItsWindow)
{
    int count = 0;
    bool gone = false;
    db::WalkByRowid(QStringLiteral("SELECT rowid FROM PROVA ORDER BY K"), QStringLiteral("PROVA"), {QStringLiteral("K")},
                    [&](const db::Recordset& row, qint64) {
                        ++count;
                        gone = gone || row.field(QStringLiteral("K")).toString() == QLatin1String("1100");
                        if (count == 1)
                            db::Execute(QStringLiteral("DELETE FROM PROVA WHERE K = 1100"));
                    });
    EXPECT_EQ(count, kRows - 1);
    EXPECT_FALSE(gone);
}

}  // namespace
