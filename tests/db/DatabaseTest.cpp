// The program-wide connection: OpenData, GetVersion and the data-source lookup.
#include "db/DataSources.h"
#include "db/Database.h"
#include "db/ErrorMap.h"
#include "db/ReportConnection.h"
#include "db/ShopDatabase.h"
#include "settings/SetupDataSource.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <QDir>
#include <QFile>

using namespace talvero;

namespace {

// Stands in for a report engine that cannot start: it throws as soon as it is handed the connect
// string, which lets a test see how OpenData treats a failure outside the database itself.
class FailingReport final : public db::ReportConnection {
public:
    void setConnect(const QString&) override
    {
        throw basic::BasicError(20599, QStringLiteral("Impossibile aprire il motore di stampa"));
    }
};

// Each test starts with the program-wide connection closed and its connection string empty, so an
// open connection or a filled string afterwards is the work of OpenData.
class OpenDataTest : public test::ShopDatabaseTest {
protected:
    test::ScriptedUiScope ui;  // a box nobody expects fails the test
    void SetUp() override
    {
        db::DbConnection().close();
        db::DbConnection().setConnectionString({});
    }
    void TearDown() override
    {
        ui.verify();
        // The report object is a local of the test body and is gone by now, so the global pointer
        // must be cleared before a later OpenData could use it.
        db::setReportConnection(nullptr);
    }
};

TEST_F(OpenDataTest, OpensTheDataSourceOfTheSetting)
{
    EXPECT_TRUE(db::OpenData(settings::SetupDataSource()));
    EXPECT_EQ(db::ConnectString(), QStringLiteral("DSN=talvero;UID=Admin;PWD=;"));
    EXPECT_EQ(db::DbCommand().activeConnection(), &db::DbConnection());
    EXPECT_EQ(db::GetVersion(), 0);  // the base has no WINVERSION
}

TEST_F(OpenDataTest, SecondCallWhileOpenReturnsTrueSilently)
{
    ASSERT_TRUE(db::OpenData(settings::SetupDataSource()));
    // Detaches the command while the connection stays open. The second call has nothing to open
    // but must still attach the command again; no answer is scripted, so a message box would fail
    // the test.
    db::DbCommand().setActiveConnection(nullptr);
    EXPECT_TRUE(db::OpenData(settings::SetupDataSource()));
    EXPECT_EQ(db::DbCommand().activeConnection(), &db::DbConnection());
}

TEST_F(OpenDataTest, UnknownDataSourceShowsTheErrorAndFails)
{
    // No data source has this name, so the open fails. The box must carry the error number, a
    // carriage return and then a text that names the source, so that the user can see which
    // setting to correct.
    settings::setup().DSN = QStringLiteral("nessuno");
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(db::OpenData(settings::SetupDataSource()));
    ASSERT_EQ(ui->boxes().size(), 1u);
    const ui::RecordedBox& box = ui->boxes()[0];
    EXPECT_TRUE(box.text.startsWith(QStringLiteral("OpenData Error: -2147467259\r"))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QLatin1String("nessuno")));
    EXPECT_EQ(box.icon, ui::mb::Critical);
    EXPECT_EQ(box.buttons, ui::mb::OKOnly);
    EXPECT_EQ(box.title, QStringLiteral("ERROR"));
    EXPECT_EQ(ui->beeps(), 1);
    EXPECT_FALSE(db::DbConnection().isOpen());
}

TEST_F(OpenDataTest, FailingReportControlStillReturnsTrue)
{
    FailingReport report;
    // The database opens normally and only the report connection throws. The error is shown with
    // its own number and text, yet the result stays true and the connection stays open, because
    // the shop data can be used without the report engine.
    db::setReportConnection(&report);
    ui->answer(ui::mb::OK);
    EXPECT_TRUE(db::OpenData(settings::SetupDataSource()));
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, QStringLiteral("OpenData Error: 20599\rImpossibile aprire il motore di stampa"));
    EXPECT_TRUE(db::DbConnection().isOpen());
}

TEST_F(OpenDataTest, CredentialsComeFromTheSettings)
{
    settings::setup().DbUser = QStringLiteral("cassa");
    settings::setup().DbPassword = QStringLiteral("s3greta");
    EXPECT_TRUE(db::OpenData(settings::SetupDataSource()));
    EXPECT_EQ(db::ConnectString(), QStringLiteral("DSN=talvero;UID=cassa;PWD=s3greta;"));
}

class GetVersionTest : public test::ShopDatabaseTest {};

// Takes GetVersion through its states in order: no table, an empty table, a NULL, a number, a text
// that is no number, and last a closed connection. All but the number and the closed connection
// read as 0.
TEST_F(GetVersionTest, ZeroUnlessARowHoldsANumber)
{
    EXPECT_EQ(db::GetVersion(), 0);
    db().execute(QStringLiteral("CREATE TABLE WINVERSION (VERSIONE LONG)"));
    EXPECT_EQ(db::GetVersion(), 0);
    db().execute(QStringLiteral("INSERT INTO WINVERSION (VERSIONE) VALUES (NULL)"));
    EXPECT_EQ(db::GetVersion(), 0);
    // GetVersion leaves its statement in the program-wide SQL text, and the direct execute calls
    // of this test do not replace it.
    EXPECT_EQ(db::SqlText(), QStringLiteral("SELECT * FROM WINVERSION"));
    db().execute(QStringLiteral("DELETE FROM WINVERSION"));
    db().execute(QStringLiteral("INSERT INTO WINVERSION (VERSIONE) VALUES (31005)"));
    db().execute(QStringLiteral("INSERT INTO WINVERSION (VERSIONE) VALUES (40000)"));
    EXPECT_EQ(db::GetVersion(), 31005);  // the first row the database gives
    // The table is made again with a text column, so that 'abc' can be stored and read back as a
    // value that is not a number.
    db().execute(QStringLiteral("DROP TABLE WINVERSION"));
    db().execute(QStringLiteral("CREATE TABLE WINVERSION (VERSIONE TEXT(10))"));
    db().execute(QStringLiteral("INSERT INTO WINVERSION (VERSIONE) VALUES ('abc')"));
    EXPECT_EQ(db::GetVersion(), 0);
    // Any other failure is no version 0: read as one, it would climb the whole ladder again.
    db::DbConnection().close();
    EXPECT_THROW(db::GetVersion(), db::DbError);
}

// Works on odbc.ini files in a folder of its own. ODBCINI belongs to the whole process, so its
// value is saved when the fixture is built and put back in TearDown.
class DataSourceTest : public ::testing::Test {
protected:
    test::ProgramFolder folder;
    QByteArray oldOdbcIni = qgetenv("ODBCINI");
    void TearDown() override
    {
        // qgetenv gives an empty value for a variable that is not set, so empty is restored by
        // unsetting it.
        if (oldOdbcIni.isEmpty())
            qunsetenv("ODBCINI");
        else
            qputenv("ODBCINI", oldOdbcIni);
    }
    // Returns void because ASSERT_TRUE needs that. A failed assertion leaves this helper but not
    // the calling test, which goes on without the file.
    static void write(const QString& path, const QString& text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    // Gives the error number of a failed open, or 0 when it succeeds. Exceptions of other types
    // pass through to the test.
    static long openError(const QString& connectString)
    {
        try {
            db::Connection c;
            c.open(connectString);
        } catch (const db::DbError& e) {
            return e.number();
        }
        return 0;
    }
};

TEST_F(DataSourceTest, ProgramFolderFirstThenOdbcIni)
{
    const QString other = folder.file(QStringLiteral("sub/other.ini"));
    // QFile does not create missing folders, so this must come before the write into sub.
    QDir(folder.path()).mkpath(QStringLiteral("sub"));
    write(other, QStringLiteral("[Negozio]\nDatabase = negozio.db\n[talvero]\nDatabase=/elsewhere.db\n"));
    write(folder.file(QStringLiteral("odbc.ini")),
          QStringLiteral("; comment\n[TALVERO]\nDriver=x\nDATABASE=talvero.db\n"));
    qputenv("ODBCINI", other.toLocal8Bit());
    // Both files have this section. The one in the program folder wins over /elsewhere.db,
    // although its section and key are in capitals and the name asked for is not.
    EXPECT_EQ(db::resolveDataSource(QStringLiteral("talvero")),
              QDir::cleanPath(folder.file(QStringLiteral("talvero.db"))));
    // Found only through ODBCINI. The relative path counts from the folder of the ini file that
    // holds it, hence sub/negozio.db, and the blanks around the equals sign are dropped.
    EXPECT_EQ(db::resolveDataSource(QStringLiteral("negozio")),
              QDir::cleanPath(folder.file(QStringLiteral("sub/negozio.db"))));
}

TEST_F(DataSourceTest, MissingNamesAndFilesFailLikeAMissingDataSource)
{
    // Points to a file that does not exist, so an ini file set up on the machine through this
    // variable cannot supply one of the names.
    qputenv("ODBCINI", folder.file(QStringLiteral("none.ini")).toLocal8Bit());
    write(folder.file(QStringLiteral("odbc.ini")),
          QStringLiteral("[vuoto]\nDatabase=\n[perso]\nDatabase=perso.db\n[rotto]\nDatabase=rotto.db\n"));
    write(folder.file(QStringLiteral("rotto.db")),
          QStringLiteral("questo non è un database, ma un testo abbastanza lungo da leggere"));
    // In order: no such section, an empty path, a path without a file, a file that is not a
    // database, and no DSN at all. All must give the same number, so callers need to handle one
    // case.
    EXPECT_EQ(openError(QStringLiteral("DSN=assente;UID=Admin;PWD=;")), db::err::Unspecified);
    EXPECT_EQ(openError(QStringLiteral("DSN=vuoto")), db::err::Unspecified);
    EXPECT_EQ(openError(QStringLiteral("DSN=perso")), db::err::Unspecified);
    EXPECT_EQ(openError(QStringLiteral("DSN=rotto")), db::err::Unspecified);
    EXPECT_EQ(openError(QStringLiteral("UID=Admin")), db::err::Unspecified);
    try {  // a password never goes into the error text (boxes are logged in unattended runs)
        db::Connection c;
        c.open(QStringLiteral("UID=Admin;PWD=s3greta;"));
    } catch (const db::DbError& e) {
        EXPECT_FALSE(e.description().contains(QLatin1String("s3greta")));
    }
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("perso.db"))));  // nothing is created on open
}

TEST(ShopDatabaseFiles, ProgramFolderIsMadeOnceAndKept)
{
    test::ProgramFolder folder;
    const QString home = folder.file(QStringLiteral("negozio"));
    // The result lists what was made: three entries the first time, none the second, because what
    // exists is left as it is.
    EXPECT_EQ(db::CreateProgramFolder(home).size(), 3);
    EXPECT_TRUE(db::CreateProgramFolder(home).isEmpty());
    // Creating the database by itself is stricter than making the folder: over an existing file it
    // throws, so a shop's data cannot be replaced by an empty base.
    EXPECT_THROW(db::CreateShopDatabase(home + QStringLiteral("/talvero.db")), db::DbError);
    db::Connection c;
    // Makes the new folder the program folder, so that DSN=talvero leads to the database just
    // created there.
    qputenv("TALVERO_HOME", home.toLocal8Bit());
    c.open(QStringLiteral("DSN=talvero"));
    EXPECT_TRUE(c.tableExists(QStringLiteral("PLU")));
}

class BaseDatabase : public test::ShopDatabaseTest {};

TEST_F(BaseDatabase, HoldsTheShippedTablesAndRows)
{
    EXPECT_EQ(db().tableNames().size(), 50);
    for (const char* t :
         {"PLU", "REPARTI", "SCONTRINO", "MOVIMENTI", "TABELLEDB", "LOGTRC", "FissiFunzione", "TIPOBILANCIA"})
        EXPECT_TRUE(db().tableExists(QString::fromLatin1(t))) << t;
    for (const char* t : {"WINVERSION", "DATIETIC", "RTRC", "SHORTCODE"})
        EXPECT_FALSE(db().tableExists(QString::fromLatin1(t))) << t;
    const QList<db::FieldInfo> plu = db().columns(QStringLiteral("PLU"));
    // Stops the test here if columns are missing, since the next lines index the list.
    ASSERT_GE(plu.size(), 2);
    EXPECT_EQ(plu[0].name, QStringLiteral("CODREP"));
    EXPECT_EQ(plu[1].name, QStringLiteral("CODPLU"));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM TipiFunzione")).toLong(), 4);
    EXPECT_EQ(
        shop.scalar(QStringLiteral("SELECT COUNT(*) FROM TABELLEDB WHERE NOMETABELLA IN ('Magazzini', 'DatiEtic')"))
            .toLong(),
        0);
    // A received article leaves FLAG to its default.
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU) VALUES (1, 1)"));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT FLAG FROM PLU")).toLong(), 0);
    EXPECT_TRUE(shop.scalar(QStringLiteral("SELECT PREZZO3E FROM PLU")).isNull());
    db().execute(
        QStringLiteral("INSERT INTO FISSI2 (CODREPARTO, CODBILANCIA, COD, TIPOFUNZIONE) VALUES (1, 2, 3, '800H')"));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT DescFunzione FROM FissiFunzione WHERE Cod = 3")).toString(),
              QStringLiteral("Tasto Operatore"));
}

}  // namespace
