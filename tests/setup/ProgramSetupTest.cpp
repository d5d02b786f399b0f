#include "common/IniAccess.h"
#include "platform/files/NativePath.h"
#include "setup/ProgramSetup.h"
#include "support/CaseName.h"
#include "support/KillAtStatement.h"
#include "support/ProgramFolder.h"
#include "support/ReadOnlyFiles.h"
#include "support/ScriptedUiScope.h"
#include "support/SimulatedNetwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include "SourceDir.h"

using namespace talvero;

namespace {

class ProgramSetup : public ::testing::Test {
protected:
    QString file(const QString& name) const { return folder_.file(name); }
    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray bytes(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList entries() const
    {
        return QDir(folder_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }

    test::ProgramFolder folder_;
    test::ScriptedUiScope ui_;
};

TEST_F(ProgramSetup, PreparesAnEmptyFolderAndLeavesAReadyOneAsItIs)
{
    const setup::SetupOutcome first = setup::PrepareProgramFolder(folder_.path());
    ASSERT_TRUE(first.ok) << first.message.toStdString();
    // TALVERO.INI, odbc.ini, the database and the shipped report files.
    EXPECT_EQ(first.made.size(), 3 + QDir(QStringLiteral(TALVERO_SOURCE_DIR "/data/reports")).entryList({QStringLiteral("*.RPT")}).size());
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("RPGEN.RPT"))));
    EXPECT_EQ(common::ReadIni(file(QStringLiteral("TALVERO.INI")), QStringLiteral("Setup"), QStringLiteral("DSN"), {}),
              QStringLiteral("talvero"));
    // The report folder is the program folder, so the windows' paths find the files installed.
    const QString reports = common::ReadIni(file(QStringLiteral("TALVERO.INI")), QStringLiteral("Setup"),
                                            QStringLiteral("CartellaRapporti"), {});
    EXPECT_EQ(reports, QStringLiteral("C:\\"));
    EXPECT_TRUE(QFileInfo(files::NativePath(reports.left(2) + QStringLiteral("\\IVA.RPT"))).isFile());
    const setup::SetupOutcome again = setup::PrepareProgramFolder(folder_.path());
    EXPECT_TRUE(again.ok);
    EXPECT_TRUE(again.made.isEmpty());
}

// A shop's own report folder stays; an empty one is filled.
TEST_F(ProgramSetup, ReportFolderIsSetOnlyWhereEmpty)
{
    for (const auto& [before, after] : {std::pair{"CartellaRapporti=D:\\REPORT\r\n", "D:\\REPORT"},
                                        std::pair{"CartellaRapporti=\r\n", "C:\\"}}) {
        put(QStringLiteral("TALVERO.INI"), QByteArray("[Setup]\r\nDSN=talvero\r\n") + before);
        ASSERT_TRUE(setup::PrepareProgramFolder(folder_.path()).ok);
        EXPECT_EQ(common::ReadIni(file(QStringLiteral("TALVERO.INI")), QStringLiteral("Setup"),
                                  QStringLiteral("CartellaRapporti"), {}),
                  QString::fromLatin1(after));
    }
}

TEST_F(ProgramSetup, EmptyFolderArgumentIsRefused)
{
    for (const QString& empty : {QString(), QStringLiteral("  ")}) {
        const setup::SetupOutcome outcome = setup::PrepareProgramFolder(empty);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, QStringLiteral("Indicare la cartella del programma da preparare."));
    }
}

// A settings file without a data source gets one; its other lines stay.
TEST_F(ProgramSetup, ExistingSettingsWithoutADataSourceGetOne)
{
    put(QStringLiteral("TALVERO.INI"), "[Setup]\r\nPuntoVendita=Bottega\r\n");
    ASSERT_TRUE(setup::PrepareProgramFolder(folder_.path()).ok);
    EXPECT_TRUE(bytes(QStringLiteral("TALVERO.INI")).startsWith("[Setup]\r\nPuntoVendita=Bottega\r\nDSN=talvero\r\n"));
}

// A file that is no database: an Italian message says so and what to do; the files made by the
// preparation are gone and the settings file it changed is as it was.
TEST_F(ProgramSetup, FailedPreparationLeavesNothingBehind)
{
    put(QStringLiteral("talvero.db"), "questo non è un database");
    put(QStringLiteral("TALVERO.INI"), "[Setup]\r\nPuntoVendita=Bottega\r\n");
    const setup::SetupOutcome outcome = setup::PrepareProgramFolder(folder_.path());
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("non è un database di Talvero")))
        << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("cancellarlo")));
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("TALVERO.INI"), QStringLiteral("talvero.db")}));
    EXPECT_EQ(bytes(QStringLiteral("TALVERO.INI")), QByteArray("[Setup]\r\nPuntoVendita=Bottega\r\n"));
}

// The demo part failing after the upgrade (its tools are not there) while the service password is
// hashed beside it: the set-up ends with the demo's own message and leaves nothing behind.
TEST_F(ProgramSetup, FailedDemoShopIsToldAndLeavesNothingBehind)
{
    const QTemporaryDir noTools;
    const setup::SetupOutcome outcome = setup::PrepareProgramFolder(folder_.path(), noTools.path());
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.startsWith(QStringLiteral("Impossibile preparare il negozio dimostrativo in ")))
        << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("Impossibile copiare "))) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.made.isEmpty());
    EXPECT_TRUE(entries().isEmpty()) << entries().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(QDir(folder_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ProgramSetup, ReadOnlyFolderIsToldInItalian)
{
    test::ReadOnlyFolder readOnly(folder_.path());
    EXPECT_TRUE(test::RunBoundByPermissions([&] {
        const setup::SetupOutcome outcome = setup::PrepareProgramFolder(folder_.path());
        return !outcome.ok && outcome.message.startsWith(QStringLiteral("Impossibile creare "))
            && outcome.message.contains(QStringLiteral("permesso negato"));
    }));
    EXPECT_TRUE(entries().isEmpty());
}

// A demo preparation killed halfway, in the set-up of the schema or among the demo rows, and run
// again ends as one never stopped: the database with the demo's articles, no work file left.
class ProgramSetupKilled : public ProgramSetup, public ::testing::WithParamInterface<test::KillCase> {
protected:
    // Every connection opened from now on counts its statements in `at` (the preparation opens its own).
    static void countOnEveryConnection(test::StatementCounter& at)
    {
        counter() = &at;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(+[](sqlite3* db, const char**, const sqlite3_api_routines*) {
            test::CountStatements(db, counter());
            return SQLITE_OK;
        }));
    }
    static test::StatementCounter*& counter()
    {
        static test::StatementCounter* at = nullptr;
        return at;
    }
    int articles() const
    {
        sqlite3* db = nullptr;
        sqlite3_stmt* count = nullptr;
        int n = -1;
        if (sqlite3_open_v2(file(QStringLiteral("talvero.db")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr)
                == SQLITE_OK
            && sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM PLU", -1, &count, nullptr) == SQLITE_OK
            && sqlite3_step(count) == SQLITE_ROW)
            n = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        sqlite3_close(db);
        return n;
    }
};

TEST_P(ProgramSetupKilled, AndRunAgainMakesTheWholeDemoShop)
{
    test::StatementCounter at = test::StatementCounter::For(GetParam(), 0);
    EXPECT_EXIT(
        {
            countOnEveryConnection(at);
            setup::PrepareProgramFolder(folder_.path(), test::BuiltToolsFolder());
            std::_Exit(0);  // the point was never reached
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("talvero.db"))));
    const setup::SetupOutcome again = setup::PrepareProgramFolder(folder_.path(), test::BuiltToolsFolder());
    ASSERT_TRUE(again.ok) << again.message.toStdString();
    EXPECT_TRUE(again.made.contains(file(QStringLiteral("talvero.db"))));
    EXPECT_EQ(articles(), 50);
    for (const QString& name : entries())
        EXPECT_FALSE(name.startsWith(QStringLiteral("talvero.db-"))) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Preparation, ProgramSetupKilled,
                         ::testing::Values(test::KillCase{"InTheSchema", "RTRC_REG", 3, 0},
                                           test::KillCase{"AmongTheDemoRows", "INSERT INTO PLU (", 10, 0}),
                         test::CaseName{});

}  // namespace
