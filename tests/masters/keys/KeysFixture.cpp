/*
 * Gives the key tests an upgraded database with departments 3 and 5 and freshly reset global
 * settings.
 */
#include "masters/keys/KeysFixture.h"

#include "state/Setup.h"
#include "upgrade/UpgradeDatabase.h"

namespace talvero::test {

KeysTest::KeysTest()
{
    db::upgrade::UpgradeDatabase();
    settings::setup() = settings::Setup{};
    // Set after the reset above, which would wipe it.
    settings::setup().CartellaLavoro = work;
    exec(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (3, 'SALUMI')"));
    exec(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (5, 'FORMAGGI')"));
}

QList<QStringList> KeysTest::rows(const QString& sql) { return RawRows(shop.connection().handle(), sql); }

}  // namespace talvero::test
