#include "support/ArticleFixture.h"

#include "db/Database.h"
#include "state/ResetProgramState.h"
#include "state/Setup.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

namespace talvero::masters::articles::test {

ArticleTest::ArticleTest()
{
    talvero::test::UseUpgradedSchema(shop);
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
