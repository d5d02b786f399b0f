// The stored rows a 4PLU-SEQ article pair needs (the kept higher prices, the margin row, the label
// row) are read by one statement, whatever of them the shop holds, and what is written is what
// the three separate reads gave.
#include "db/Sql.h"
#include "importer/shell/ArticleWriters.h"
#include "importer/shell/NativeArticleFiles.h"
#include "importer/shell/PluSeqLayouts.h"
#include "state/ImporterState.h"
#include "support/HeldDatabase.h"
#include "support/ShopDatabase.h"

#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace talvero::test {
namespace {

// The statements run from outside the triggers that read one of the article's tables.
int countArticleReads(unsigned, void* context, void*, void* text)
{
    const QString sql = QString::fromUtf8(static_cast<const char*>(text));
    if (sql.startsWith(QLatin1String("SELECT"))
        && (sql.contains(QLatin1String("PLU")) || sql.contains(QLatin1String("GLEAM"))))
        ++*static_cast<int*>(context);
    return 0;
}

class PluSeqPairReads : public ShopDatabaseTest {
protected:
    void SetUp() override
    {
        UseUpgradedSchema(shop);
        importer::ResetImporterState();
        importer::Importer().DbVersion = 31008;
        for (const char* table : {"PLU", "ETIPLU", "GLEAM"})
            db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
    }
    // Stores the pair of article `plu`; the reads it ran.
    int storePair(int plu)
    {
        int reads = 0;
        sqlite3_trace_v2(db().handle(), SQLITE_TRACE_STMT, countArticleReads, &reads);
        const auto written = importer::InsPLUWithPrices(QStringLiteral("1"), QString::number(plu), Article01{}.data(),
                                                        Prices02{}.data());
        sqlite3_trace_v2(db().handle(), 0, nullptr, nullptr);
        EXPECT_EQ(written, std::optional<bool>(true)) << plu;
        return reads;
    }
    QString value(const QString& sql) { return shop.scalar(sql).toString(); }
};

TEST_F(PluSeqPairReads, OneStatementReadsTheArticleItsMarginsAndItsLabel)
{
    // 1 new; 2 stored with a higher price, its own margins and a label row sent.
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG, PREZZO3E) VALUES (1, 2, 'V', 0, 1.2)"));
    db().execute(QStringLiteral("INSERT INTO GLEAM (CODREP, CODPLU, CODCOL, MARGI1, MARGI2) VALUES (1, 2, 'B', 7, 9)"));
    db().execute(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, FLAG) VALUES (1, 2, 0)"));
    for (const int plu : {1, 2})
        EXPECT_EQ(storePair(plu), 1) << plu;
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CODPLU || ':' || IFNULL(PREZZO3E, '-') || ':' || FLAG) FROM "
                                   "(SELECT * FROM PLU ORDER BY CODPLU)")),
              QStringLiteral("1:-:1,2:0.0:1"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CODPLU || CODCOL || MARGI1, ',') FROM "
                                   "(SELECT * FROM GLEAM ORDER BY CODPLU)")),
              QStringLiteral("1A5,2B7"));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CODPLU || ':' || FLAG) FROM ETIPLU")), QStringLiteral("2:1"));
}

// Another station holding the database while the pair reads its VAT rate: a rate of 0 would be
// stored (and kept for every later article of the code); nothing of the pair is written, the lines
// go on one by one, and the rate read once the database is free is the one stored.
TEST_F(PluSeqPairReads, AVatRateThatCannotBeReadStoresNothingOfThePair)
{
    db().execute(QStringLiteral("DELETE FROM IVA"));
    db().execute(QStringLiteral("INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES (1, 'IVA 4%', 4), (2, 'IVA 10%', 10)"));
    HeldDatabase other(db(), shop.databaseFile());
    other.holdDuring("FROM IVA");
    const auto held =
        importer::InsPLUWithPrices(QStringLiteral("1"), QStringLiteral("1"), Article01{}.data(), Prices02{}.data());
    ASSERT_TRUE(other.wasHeld());
    EXPECT_EQ(held, std::nullopt);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PLU")), QStringLiteral("0"));
    storePair(1);
    EXPECT_EQ(value(QStringLiteral("SELECT PERIVA1 || '/' || PERIVA2 FROM PLU WHERE CODPLU = 1")), QStringLiteral("4/10"));
}

}  // namespace
}  // namespace talvero::test
