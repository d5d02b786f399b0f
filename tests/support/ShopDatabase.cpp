#include "support/ShopDatabase.h"

#include "upgrade/UpgradeDatabase.h"

#include <QTemporaryDir>

#include "db/Database.h"
#include "db/ShopDatabase.h"
#include "state/Setup.h"

#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace talvero::test {

namespace {

// The base database is made once per test run and copied for each test.
const QString& templateDatabase()
{
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString path = dir.filePath(QStringLiteral("base.db"));
        db::CreateShopDatabase(path);
        return path;
    }();
    return file;
}

}  // namespace

ShopDatabase::ShopDatabase()
{
    const QString base = templateDatabase();
    db::CreateProgramFolder(folder_.path());  // TALVERO.INI and odbc.ini; the database is replaced below
    QFile::remove(databaseFile());
    if (!QFile::copy(base, databaseFile()))
        throw std::runtime_error("copy of the base database failed");
    QFile::setPermissions(databaseFile(), QFile::ReadOwner | QFile::WriteOwner);
    settings::setup().DSN = QStringLiteral("talvero");
    db::DbConnection().close();
    db::DbConnection().open(QStringLiteral("DSN=talvero;UID=Admin;PWD=;"));
    db::DbCommand().setActiveConnection(&db::DbConnection());
    // A test database is thrown away: no need to wait for the disk after every statement.
    sqlite3_exec(db::DbConnection().handle(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    db::SqlText().clear();
}

ShopDatabase::~ShopDatabase()
{
    db::DbConnection().close();
    db::DbConnection().setConnectionString({});
    db::DbCommand().setActiveConnection(nullptr);
    db::SqlText().clear();
    db::ConnectString().clear();
}

db::Connection& ShopDatabase::connection() { return db::DbConnection(); }

basic::Variant ShopDatabase::scalar(const QString& sql)
{
    db::Recordset rs = connection().openRecordset(sql);
    return rs.eof() ? basic::Variant() : rs.field(0);
}

}  // namespace talvero::test

namespace talvero::test {

void MakeOldShop()
{
    db::Connection& c = db::DbConnection();
    c.beginTrans();
    c.holdValueTriggers();
    c.releaseValueTriggers();
    c.commitTrans();
}

void UseUpgradedSchema(ShopDatabase& shop)
{
    static QTemporaryDir dir;
    const QString upgraded = dir.filePath(QStringLiteral("upgraded.db"));
    if (!QFile::exists(upgraded)) {
        db::upgrade::UpgradeDatabase();
        db::DbConnection().close();
        QFile::copy(shop.databaseFile(), upgraded);
    } else {
        db::DbConnection().close();
        QFile::remove(shop.databaseFile());
        QFile::copy(upgraded, shop.databaseFile());
    }
    QFile::setPermissions(shop.databaseFile(), QFile::ReadOwner | QFile::WriteOwner);
    db::DbConnection().open(QStringLiteral("DSN=talvero;UID=Admin;PWD=;"));
    db::DbCommand().setActiveConnection(&db::DbConnection());
}

}  // namespace talvero::test
