// A connection setting held for a scope comes back as it was; where SQLite takes it outside a
// transaction only, a transaction keeps its own.
#include "db/ConnectionSetting.h"
#include "db/TempInMemory.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

using namespace talvero;

namespace {

class ConnectionSettings : public test::ShopDatabaseTest {
protected:
    QString setting(const char* pragma)
    {
        return test::RawRows(db().handle(), QStringLiteral("PRAGMA ") + QLatin1String(pragma)).value(0).value(0);
    }
};

TEST_F(ConnectionSettings, EachComesBackAsItWasAndATransactionKeepsWhatItTakesOnlyOutsideOne)
{
    db().execute(QStringLiteral("PRAGMA temp_store=1"));
    db().execute(QStringLiteral("PRAGMA secure_delete=ON"));
    {
        const db::TempInMemory temp(db());
        const db::SecureDeleteFast freed(db());
        EXPECT_EQ(setting("temp_store"), "2");
        EXPECT_EQ(setting("secure_delete"), "2");
        {
            const db::SecureDeleteFast again(db());  // at that value already: leaves it to the outer one
        }
        EXPECT_EQ(setting("secure_delete"), "2");
    }
    EXPECT_EQ(setting("temp_store"), "1");
    EXPECT_EQ(setting("secure_delete"), "1");
    db().beginWriteTrans();
    {
        const db::TempInMemory temp(db());
        const db::SecureDeleteFast freed(db());
        EXPECT_EQ(setting("temp_store"), "1");
        EXPECT_EQ(setting("secure_delete"), "2");
    }
    EXPECT_EQ(setting("secure_delete"), "1");
    db().rollbackTrans();
}

}  // namespace
