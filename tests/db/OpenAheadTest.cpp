// The database opened ahead while the program builds its window: the open that follows takes it
// when it is the same file, and otherwise (another file, a held database, a file that is no
// database) opens as it always did.
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/ErrorMap.h"
#include "db/OpenAhead.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace talvero;

namespace {

class OpenAheadTest : public ::testing::Test {
protected:
    test::ProgramFolder folder;
    QByteArray oldOdbcIni = qgetenv("ODBCINI");

    void SetUp() override
    {
        qputenv("ODBCINI", folder.file(QStringLiteral("none.ini")).toLocal8Bit());
        QFile ini(folder.file(QStringLiteral("odbc.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[negozio]\nDatabase=negozio.db\n[altro]\nDatabase=altro.db\n[rotto]\nDatabase=rotto.db\n");
        for (const char* name : {"negozio", "altro"}) {
            db::Connection c;
            c.openFile(file(name));
            c.execute(QStringLiteral("CREATE TABLE QUALE (NOME TEXT)"));
            c.execute(QStringLiteral("INSERT INTO QUALE VALUES ('%1')").arg(QString::fromLatin1(name)));
        }
        QFile broken(file("rotto"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("questo non è un database, ma un testo abbastanza lungo da leggere");
    }
    void TearDown() override
    {
        db::TakeOpenedAhead(QString());  // an opening a case left is closed
        if (oldOdbcIni.isEmpty())
            qunsetenv("ODBCINI");
        else
            qputenv("ODBCINI", oldOdbcIni);
    }
    QString file(const char* name) const { return folder.file(QString::fromLatin1(name) + QStringLiteral(".db")); }
    static QString which(db::Connection& c)
    {
        return c.openRecordset(QStringLiteral("SELECT NOME FROM QUALE")).field(QStringLiteral("NOME")).toString();
    }
};

TEST_F(OpenAheadTest, TheOpenOfTheSameFileTakesItAndAnotherFileIsOpenedAsItIs)
{
    db::OpenAhead(file("negozio"));
    db::Connection shop;
    shop.open(QStringLiteral("DSN=negozio"));
    EXPECT_EQ(which(shop), QStringLiteral("negozio"));
    EXPECT_EQ(db::TakeOpenedAhead(file("negozio")), nullptr);  // taken once

    db::OpenAhead(file("negozio"));
    db::Connection other;
    other.open(QStringLiteral("DSN=altro"));
    EXPECT_EQ(which(other), QStringLiteral("altro"));
    // A schema changed after the opening ahead (the start's upgrade) is the one the taker sees.
    shop.execute(QStringLiteral("CREATE TABLE NUOVA (X INTEGER)"));
    db::OpenAhead(file("negozio"));
    db::Connection again;
    again.open(QStringLiteral("DSN=negozio"));
    EXPECT_NO_THROW(again.openRecordset(QStringLiteral("SELECT * FROM NUOVA")));
}

TEST_F(OpenAheadTest, AHeldDatabaseOrAFileThatIsNoDatabaseIsOpenedAsWithoutIt)
{
    {
        db::Connection station;  // another station holds the database while the program starts
        station.openFile(file("negozio"));
        station.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        db::OpenAhead(file("negozio"));
        station.execute(QStringLiteral("ROLLBACK"));
        db::Connection shop;
        shop.open(QStringLiteral("DSN=negozio"));
        EXPECT_EQ(which(shop), QStringLiteral("negozio"));
    }
    db::OpenAhead(file("rotto"));
    db::Connection broken;
    try {
        broken.open(QStringLiteral("DSN=rotto"));
        ADD_FAILURE() << "a file that is no database opened";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), db::err::Unspecified);
    }
    EXPECT_FALSE(broken.isOpen());
}

}  // namespace
