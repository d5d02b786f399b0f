// The importer's connection and the database version its gates read, on shops brought to each
// generation by the ladder.
#include "db/Database.h"
#include "importer/shell/ImporterDatabase.h"
#include "importer/shell/ImporterShop.h"
#include "platform/basic/BasicError.h"
#include "platform/files/TextFile.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using importer::ReadTalveroDBVersion;

class ImporterDatabaseTest : public ShopDatabaseTest {};

TEST_F(ImporterDatabaseTest, TheVersionNeedsTheLotColumnsOfItsGeneration)
{
    struct Row {
        int32_t steps, stored, read;
    } rows[] = {
        {kSteps2x, 0, 0},  // no WINVERSION row
        {kSteps2x, 29999, 29999},
        {kStepsBeforeSerials, 35000, -35000},  // RTRC without SERIALNUMBER
        {kSteps3x, 35000, 35000},
        {kSteps3x, 42002, -42002},  // SERIALNUMBER without FLGUPD
        {kStepsAll, 42002, 42002},
    };
    for (const Row& row : rows) {
        ShopAtGeneration(shop, row.steps, row.stored);
        EXPECT_EQ(ReadTalveroDBVersion(), row.read) << row.steps << " " << row.stored;
    }
}

TEST_F(ImporterDatabaseTest, AMissingVersionTableReadsZero)
{
    ASSERT_FALSE(db().tableExists(QStringLiteral("WINVERSION")));  // the base database, never upgraded
    EXPECT_EQ(ReadTalveroDBVersion(), 0);
}

// Mend: a database another client holds is no version 0, which would run the oldest writers.
TEST_F(ImporterDatabaseTest, ABusyDatabaseIsNoVersionButAFailure)
{
    ShopAtGeneration(shop, kStepsAll, 42003);
    db().setBusyWait(50);
    db::Connection other;
    other.openFile(shop.databaseFile());
    other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_THROW(ReadTalveroDBVersion(), basic::BasicError);
    other.execute(QStringLiteral("ROLLBACK"));
}

TEST_F(ImporterDatabaseTest, OpenDbTakesTheDataSourceOfImpvarnoIniWithTheImportersLogin)
{
    const importer::ImporterLogin defaults = importer::ReadImporterLogin();
    EXPECT_EQ(defaults.dsn, QStringLiteral("TALVERO"));
    EXPECT_EQ(defaults.user, QStringLiteral("sa"));
    EXPECT_EQ(defaults.password, QString());
    db::DbConnection().close();
    ASSERT_TRUE(importer::OpenDB());  // "TALVERO" is the folder's data source, in any letter case
    EXPECT_EQ(db::DbCommand().activeConnection(), &db::DbConnection());

    files::WriteLines(shop.file(QStringLiteral("impvarno.ini")), {QStringLiteral("[TALVERO]"), QStringLiteral("DSN="),
                                                                  QStringLiteral("DB_USER=magazzino")});
    EXPECT_EQ(importer::ReadImporterLogin().dsn, QStringLiteral("TALVERO"));  // empty: the default
    EXPECT_EQ(importer::ReadImporterLogin().user, QStringLiteral("magazzino"));
    files::WriteLines(shop.file(QStringLiteral("impvarno.ini")), {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=ALTRO")});
    db::DbConnection().close();
    EXPECT_FALSE(importer::OpenDB());
    EXPECT_FALSE(db::DbConnection().isOpen());
}

}  // namespace
}  // namespace talvero::test
