/*
 * Checks the XML for quantity prices, mostly by calling Command207XMLSconti directly on hand-made
 * PLU rows. Each test inserts articles that differ in price, threshold and mark, runs the builder
 * into the sink, and picks one article's element out of the XML lines to compare. The last test
 * goes through Command207 instead, to fix where this part lands behind the articles.
 */
#include "commands/BuilderFixture.h"
#include "commands/Commands.h"
#include "common/FlagFilter.h"

#include "support/QtPrint.h"

using namespace talvero;
using namespace talvero::commands;
using namespace talvero::commands::test;

namespace {

class QuantityPricesTest : public BuilderTest {
protected:
    void SetUp() override
    {
        BuilderTest::SetUp();
        // Without this the builder writes no XML and queues no statements.
        xmlOn();
    }
    // Prices and thresholds are pasted in as SQL text, so a test can pass NULL as well as a
    // number.
    void article(int plu, const char* p3, const char* q1, const char* p4, const char* q2, int flag)
    {
        exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, PREZZO3E, QTALI1, PREZZO4E, QTALI2, FLAG) "
                            "VALUES (1, %1, %2, %3, %4, %5, %6)")
                 .arg(plu)
                 .arg(p3, q1, p4, q2)
                 .arg(flag));
    }
    // Gives the lines of one article's element, tags included, or an empty list when the article
    // is missing. It stops at the first matching plu_no, so it suits runs of the quantity builder
    // alone: after Command207 the first match would lie in the articles part.
    QStringList element(int plu) const
    {
        const QStringList lines = sink.xmlLines();
        const qsizetype at = lines.indexOf(QStringLiteral("<plu_no>%1</plu_no>").arg(plu));
        if (at < 2)
            return {};
        const qsizetype end = lines.indexOf(QStringLiteral("</quantity_dependent_price>"), at);
        return lines.mid(at - 2, end - at + 3);
    }
};

TEST_F(QuantityPricesTest, NothingWithoutQuantityPrices)
{
    article(1, "NULL", "0", "NULL", "0", 1);
    EXPECT_TRUE(Command207XMLSconti(sink));
    EXPECT_TRUE(sink.xml.isEmpty());
    EXPECT_TRUE(sink.deferred.isEmpty());
}

TEST_F(QuantityPricesTest, OneChainPerPriceAboveZeroWithItsThreshold)
{
    article(1, "1.5", "10", "NULL", "0", 1);
    // 1.555 must come out as 155.5: cents are not rounded here, unlike in the article's own
    // price1.
    article(2, "1.555", "5", "-1", "8", 1);
    article(3, "2", "NULL", "3", "20", 1);
    Command207XMLSconti(sink);
    EXPECT_EQ(element(1),
              (QStringList{"<quantity_dependent_price mode=\"write\">", "<department_no>1</department_no>",
                           "<plu_no>1</plu_no>", "<quantity_price_chains>", "<quantity_price_chain>",
                           "<quantity_threshold>10</quantity_threshold>", "<price1>150</price1>",
                           "</quantity_price_chain>", "</quantity_price_chains>", "</quantity_dependent_price>"}));
    EXPECT_TRUE(element(2).contains("<price1>155.5</price1>"));
    EXPECT_EQ(element(2).count("<quantity_price_chain>"), 1);  // a price below 0 gives no chain
    EXPECT_EQ(element(3).count("<quantity_price_chain>"), 1);  // nor a price without threshold
    EXPECT_TRUE(element(3).contains("<quantity_threshold>20</quantity_threshold>"));
    EXPECT_EQ(sink.xmlLines().first(), "<quantity_dependent_prices>");
    EXPECT_EQ(sink.xmlLines().last(), "</quantity_dependent_prices>");
    // Two statements for the whole run, not two per article.
    EXPECT_EQ(sink.deferred.value(1).size(), 2);
}

TEST_F(QuantityPricesTest, DeletedOrZeroPricedArticlesAreDeletions)
{
    article(1, "1.5", "10", "NULL", "0", 2);
    // With the first price 0 and no second one, nothing is left to apply, so the article goes as a
    // deletion although its FLAG is 1.
    article(2, "0", "10", "NULL", "0", 1);
    article(3, "0", "10", "2", "5", 1);
    article(4, "NULL", "0", "NULL", "0", 2);  // not read at all
    Command207XMLSconti(sink);
    EXPECT_EQ(element(1),
              (QStringList{"<quantity_dependent_price mode=\"delete\">", "<department_no>1</department_no>",
                           "<plu_no>1</plu_no>", "</quantity_dependent_price>"}));
    EXPECT_EQ(element(2).first(), "<quantity_dependent_price mode=\"delete\">");
    // This kind of deletion still carries the chains element, which the deletion of a row marked 2
    // lacks.
    EXPECT_TRUE(element(2).contains("<quantity_price_chains>"));
    EXPECT_EQ(element(3).first(), "<quantity_dependent_price mode=\"write\">");  // the second price still applies
    EXPECT_TRUE(element(4).isEmpty());
}

TEST_F(QuantityPricesTest, StatementsCarryTheFilterAndXmlOffWritesNothing)
{
    common::SetFlagFilter(1);
    article(1, "1.5", "10", "NULL", "0", 1);
    Command207XMLSconti(sink);
    EXPECT_EQ(sink.deferred.value(1).first(),
              "UPDATE PLU SET PREZZO3E = NULL,QTALI1 = 0 WHERE FLAG = 0 AND PREZZO3E = 0 AND Nz(FLAG, 1) <> 0");
    sink = RecordingSink();
    // The article is still in the table, so the empty sink below is due to this switch alone.
    settings::setup().XmlScalesOn = 0;
    Command207XMLSconti(sink);
    EXPECT_TRUE(sink.xml.isEmpty());
    EXPECT_TRUE(sink.deferred.isEmpty());
}

TEST_F(QuantityPricesTest, ArticleSendWritesTheQuantityPricesAfterTheArticles)
{
    article(1, "1.5", "10", "NULL", "0", 2);
    Command207(sink);
    const QStringList lines = sink.xmlLines();
    // The +1 demands that the two containers touch, with no line between them.
    EXPECT_EQ(lines.indexOf("</articles>") + 1, lines.indexOf("<quantity_dependent_prices>"));
    EXPECT_EQ(sink.deferred.value(1).size(), 4);  // the article's two, then these two
}

}  // namespace
