// The account passwords' column is widened by the version ladder for older databases and by the
// start-up check for databases already at the program's version.
#include "db/DbError.h"
#include "upgrade/UpgradeDatabase.h"
#include "settings/accounts/PasswordColumn.h"
#include "AccountsFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace talvero;
using namespace talvero::accounts;

namespace {

class PasswordColumn : public test::AccountsTest {
protected:
    void SetUp() override
    {
        test::AccountsTest::SetUp();
        sqlite3_exec(db().handle(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        addClearTextAccount(QStringLiteral("Mario"), QStringLiteral("Pippo"), 1);
    }
    void setStoredVersion(int version)
    {
        if (!db().tableExists(QStringLiteral("WINVERSION")))
            db().execute(QStringLiteral("CREATE TABLE WINVERSION (VERSIONE LONG)"));
        db().execute(QStringLiteral("DELETE FROM WINVERSION"));
        db().execute(QStringLiteral("INSERT INTO WINVERSION (VERSIONE) VALUES (%1)").arg(version));
    }
    int width()
    {
        for (const db::FieldInfo& f : db().columns(QStringLiteral("UTENTI")))
            if (f.name == QLatin1String("PASSWORD"))
                return f.definedSize;
        return 0;
    }
    // The row is kept and the index UNO still refuses a second (USERID, PASSWORD) pair.
    void expectRowAndIndexKept()
    {
        EXPECT_EQ(storedPassword(QStringLiteral("Mario")), QStringLiteral("Pippo"));
        EXPECT_EQ(count(QStringLiteral("SELECT PQCPESO FROM UTENTI")), 1);
        EXPECT_THROW(addClearTextAccount(QStringLiteral("MARIO"), QStringLiteral("Pippo")), db::DbError);
    }
};

TEST_F(PasswordColumn, TheLadderWidensItOnADatabaseOfTheVersionBefore)
{
    setStoredVersion(42000);
    db::upgrade::UpgradeDatabase();
    EXPECT_EQ(width(), kPasswordColumnWidth);
    expectRowAndIndexKept();
    EXPECT_EQ(count(QStringLiteral("SELECT VERSIONE FROM WINVERSION")), 42004);
}

TEST_F(PasswordColumn, TheStartCheckWidensItOnADatabaseAtTheProgramsVersionOnce)
{
    setStoredVersion(42004);
    db::upgrade::UpgradeDatabase();
    ASSERT_EQ(width(), 20);  // the ladder is not entered
    EXPECT_TRUE(PasswordColumnTooNarrow(db()));
    EXPECT_TRUE(WidenPasswordColumn());
    EXPECT_EQ(width(), kPasswordColumnWidth);
    EXPECT_FALSE(PasswordColumnTooNarrow(db()));
    EXPECT_TRUE(WidenPasswordColumn());
    expectRowAndIndexKept();
}

TEST_F(PasswordColumn, WithoutTheTableThereIsNothingToWiden)
{
    db().execute(QStringLiteral("DROP TABLE UTENTI"));
    EXPECT_FALSE(PasswordColumnTooNarrow(db()));
    EXPECT_TRUE(WidenPasswordColumn());
    EXPECT_FALSE(db().tableExists(QStringLiteral("UTENTI")));
}

}  // namespace
