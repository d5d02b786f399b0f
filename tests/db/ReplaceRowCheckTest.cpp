#include "db/Sql.h"
#include "support/ErrorOf.h"
#include "support/ShopDatabase.h"

#include <gtest/gtest.h>

using namespace talvero;

namespace {

class ReplaceRowCheck : public test::ShopDatabaseTest {};

// A value refused while the row is composed stops the replacement before the old row is deleted.
TEST_F(ReplaceRowCheck, AValueThatIsNoNumberKeepsTheOldRow)
{
    db().execute(QStringLiteral("INSERT INTO IVA VALUES (3,'Ridotta',10)"));
    const long error = test::ErrorOf([] {
        db::ReplaceRow(db::SqlRow(QStringLiteral("IVA"))
                           .key(QStringLiteral("CODIVA"), qint64(3))
                           .text(QStringLiteral("DESIVA"), QStringLiteral("Nuova"), 20)
                           .number(QStringLiteral("PERIVA"), QStringLiteral("dieci")));
    });
    EXPECT_EQ(error, basic::err::TypeMismatch);
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT DESIVA FROM IVA WHERE CODIVA = 3")).toString(),
              QStringLiteral("Ridotta"));
}

}  // namespace
