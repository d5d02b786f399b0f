// The article's traceability as the article window reads it: a row whose FLAG is Null is a live
// row (still to send), not a deleted one.
#include "masters/tracetables/ArticleTraceColumns.h"
#include "masters/tracetables/ArticleTraceType.h"
#include "support/ShopDatabase.h"
#include "lots/LotTables.h"

#include <gtest/gtest.h>

namespace talvero::masters::tracetables {
namespace {

TEST(ArticleTraceReads, RowsWithANullFlagAreLiveAndDeletedOnesAreNot)
{
    ::talvero::test::ShopDatabase shop;
    ::talvero::lots::test::CreateLotTables(shop.connection(), true);
    shop.connection().execute(QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (1, 5, 7, NULL)"));
    shop.connection().execute(QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (1, 6, 7, 2)"));
    shop.connection().execute(
        QStringLiteral("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (1, 8, '0102', NULL)"));
    shop.connection().execute(QStringLiteral("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (1, 9, '03', 2)"));
    EXPECT_EQ(FindTrack(QStringLiteral("1"), QStringLiteral("5")), TraceType::ShortCode);
    EXPECT_EQ(FindTrack(QStringLiteral("1"), QStringLiteral("6")), TraceType::None);
    EXPECT_EQ(FindTrack(QStringLiteral("1"), QStringLiteral("8")), TraceType::DirectTexts);
    EXPECT_EQ(LoadTrcDir(QStringLiteral("1"), QStringLiteral("8")).value_or(QStringLiteral("-")), "0102");
    EXPECT_FALSE(LoadTrcDir(QStringLiteral("1"), QStringLiteral("9")).has_value());
}

}  // namespace
}  // namespace talvero::masters::tracetables
