// Writes of a walk gathered into windows: the rows end as a statement a row left them.
#include "db/Database.h"
#include "db/Sql.h"
#include "db/WindowedUpdate.h"
#include "support/ErrorOf.h"
#include "support/ShopDatabase.h"

#include <stdexcept>

using namespace talvero;
using basic::Variant;

namespace {

class WindowedUpdates : public test::ShopDatabaseTest {
protected:
    void SetUp() override
    {
        db::Execute(QStringLiteral("CREATE TABLE PROVA (K LONG, T TEXT(10), N LONG)"));
        for (int k = 1; k <= 5; ++k)
            db::Execute(QStringLiteral("INSERT INTO PROVA (K, T, N) VALUES (?, ?, 0)"),
                        {Variant(int32_t(k)), Variant(QStringLiteral("t%1").arg(k))});
    }
    QString rows()
    {
        QStringList out;
        for (db::Recordset r = db::Select(QStringLiteral("SELECT K, T, N FROM PROVA ORDER BY K")); !r.eof(); r.moveNext())
            out << QStringLiteral("%1:%2:%3").arg(r.field(0).toString(), r.field(1).toString(), r.field(2).toString());
        return out.join(QLatin1Char(' '));
    }
};

// Windows of two rows: a key given twice keeps its last values, within a window and across
// windows; the value triggers still round a fraction in a whole-number column (2.5 -> 2).
TEST_F(WindowedUpdates, LeaveTheRowsOfAStatementARow)
{
    db::WindowedUpdate byRowid(QStringLiteral("PROVA"), {QStringLiteral("rowid")},
                               {QStringLiteral("T"), QStringLiteral("N")}, 2);
    byRowid.add({Variant(int64_t(1))}, {Variant(QStringLiteral("a")), Variant(int32_t(1))});
    byRowid.add({Variant(int64_t(1))}, {Variant(QStringLiteral("b")), Variant(2.5)});
    byRowid.add({Variant(int64_t(3))}, {Variant(QStringLiteral("c")), Variant(int32_t(3))});
    byRowid.add({Variant(int64_t(4))}, {Variant(QStringLiteral("d")), Variant(int32_t(4))});
    byRowid.add({Variant(int64_t(3))}, {Variant(QStringLiteral("e")), Variant(int32_t(5))});
    byRowid.flush();
    EXPECT_EQ(rows(), QStringLiteral("1:b:2 2:t2:0 3:e:5 4:d:4 5:t5:0"));
}

// T compares without regard to letter case: "T1" and "t1" name the same row, and the one given
// later is the one that stays, as it was with a statement a row.
TEST_F(WindowedUpdates, KeysThatDifferInLetterCaseOnlyAreWrittenInTheirOrder)
{
    db::WindowedUpdate byText(QStringLiteral("PROVA"), {QStringLiteral("T")}, {QStringLiteral("N")});
    byText.add({Variant(QStringLiteral("T1"))}, {Variant(int32_t(7))});
    byText.add({Variant(QStringLiteral("t1"))}, {Variant(int32_t(8))});
    byText.add({Variant(QStringLiteral("t2"))}, {Variant(int32_t(9))});
    byText.flush();
    EXPECT_EQ(rows(), QStringLiteral("1:t1:8 2:t2:9 3:t3:0 4:t4:0 5:t5:0"));
}

// A walk that ends by an error keeps the rows given before it, and the statement of the error
// stays in SqlText; a window the table refuses raises on flush.
TEST_F(WindowedUpdates, RowsGivenBeforeAnErrorAreWrittenAndARefusedWindowRaises)
{
    try {
        db::WindowedUpdate byRowid(QStringLiteral("PROVA"), {QStringLiteral("rowid")}, {QStringLiteral("N")});
        byRowid.add({Variant(int64_t(2))}, {Variant(int32_t(6))});
        db::SqlText() = QStringLiteral("SELECT guasto");
        throw std::runtime_error("walk failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(db::SqlText(), QStringLiteral("SELECT guasto"));
    EXPECT_EQ(rows(), QStringLiteral("1:t1:0 2:t2:6 3:t3:0 4:t4:0 5:t5:0"));

    db::WindowedUpdate refused(QStringLiteral("PROVA"), {QStringLiteral("rowid")}, {QStringLiteral("N")});
    refused.add({Variant(int64_t(1))}, {Variant(QStringLiteral("testo"))});
    EXPECT_NE(test::ErrorOf([&] { refused.flush(); }), 0);
    EXPECT_EQ(rows(), QStringLiteral("1:t1:0 2:t2:6 3:t3:0 4:t4:0 5:t5:0"));
}

}  // namespace
