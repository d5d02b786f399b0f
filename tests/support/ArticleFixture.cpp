#include "support/ArticleFixture.h"

#include "db/Database.h"
#include "state/ResetProgramState.h"
#include "state/Setup.h"
#include "support/RawRows.h"
#include "upgrade/UpgradeDatabase.h"

#include <QFile>
#include <QTemporaryDir>

namespace talvero::masters::articles::test {

namespace {
QString& upgradedTemplate()
{
    static QTemporaryDir dir;
    static QString file;
    return file.isEmpty() ? (file = dir.filePath(QStringLiteral("upgraded.db")), file) : file;
}
}  // namespace

ArticleTest::ArticleTest()
{
    const QString& upgraded = upgradedTemplate();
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
    state::ResetProgramState();
    settings::setup().DSN = QStringLiteral("talvero");
    exec(QStringLiteral("DELETE FROM PLU"));
    exec(QStringLiteral("DELETE FROM REPARTI"));
    exec(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP, TRACC) VALUES (3, 'MACELLERIA', 1), (5, 'SALUMI', 0), "
                        "(7, 'FORMAGGI', 0)"));
}

ArticleTest::~ArticleTest() { state::ResetProgramState(); }

void ArticleTest::exec(const QString& sql) { db::DbConnection().execute(sql); }

QList<QStringList> ArticleTest::rows(const QString& sql) { return talvero::test::RawRows(db::DbConnection().handle(), sql); }

}  // namespace talvero::masters::articles::test
