// The step to 42003: equal lines of one receipt are told apart by OCCORRENZA, which the unique
// index UNO compares; a row written without it is still refused as a second copy.
#include "upgrade/ladder/LadderFixture.h"

#include "db/Database.h"
#include "db/SqlTranslator.h"
#include "platform/basic/BasicError.h"

namespace talvero::db::upgrade::test {
namespace {

// Writes the same receipt line again and again around the upgrade and checks which copies the
// database accepts. The first copy goes in at 42002, so the upgrade has to number a row that
// already exists; the later attempts differ from it only in OCCORRENZA.
class Step42003 : public LadderTest {
protected:
    // Turns the outcome of the insert into a bool, with any database error counting as a refusal.
    // The optional column and value must be given together, or the two lists of the statement
    // differ in length.
    bool inserts(const QString& extraColumn = {}, const QString& extraValue = {})
    {
        try {
            DbConnection().execute(QStringLiteral("INSERT INTO SCONTRINO (SCONTRINO, DATA, ORA, REPARTO, BILANCIA, "
                                                  "TIPOTRAN, PLU, TOTALEPESO, TOTALE%1) VALUES (7, #2026-05-31#, "
                                                  "#10:20#, 1, 2, 1, 11, 500, 1250%2)")
                                       .arg(extraColumn.isEmpty() ? QString() : QStringLiteral(", ") + extraColumn,
                                            extraValue.isEmpty() ? QString() : QStringLiteral(", ") + extraValue));
            return true;
        } catch (const basic::BasicError&) {
            return false;
        }
    }
};

TEST_F(Step42003, NumbersTheCopiesOfALineAndKeepsRefusingARowWrittenWithoutTheNumber)
{
    climbTo(42002);
    ASSERT_TRUE(inserts());
    upgrade();
    EXPECT_EQ(storedVersion(), 42004);
    EXPECT_EQ(value(QStringLiteral("SELECT OCCORRENZA FROM SCONTRINO")), QStringLiteral("1"));
    // OCCORRENZA comes last, after the nine columns that make two lines equal.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(name) FROM pragma_index_info('%1')")
                        .arg(storedIndexName(QStringLiteral("SCONTRINO"), QStringLiteral("UNO")))),
              QStringLiteral("SCONTRINO,DATA,ORA,REPARTO,BILANCIA,TIPOTRAN,PLU,TOTALEPESO,TOTALE,OCCORRENZA"));
    EXPECT_FALSE(inserts()) << "a row without the number is the first copy again";
    EXPECT_FALSE(inserts(QStringLiteral("OCCORRENZA"), QStringLiteral("1")));
    EXPECT_TRUE(inserts(QStringLiteral("OCCORRENZA"), QStringLiteral("2")));
    // A unique index in SQLite lets several Nulls stand side by side, so the index alone would not
    // stop this row.
    EXPECT_FALSE(inserts(QStringLiteral("OCCORRENZA"), QStringLiteral("NULL"))) << "the number is never Null";
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM SCONTRINO")), QStringLiteral("2"));
}

}  // namespace
}  // namespace talvero::db::upgrade::test
