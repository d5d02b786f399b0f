// The article send sequence as one batch: the builders' deferred statements, run in slot order as
// after a good transfer, bring the tables in step; a refused article stays marked.
#include "commands/BuilderFixture.h"
#include "commands/Commands.h"
#include "common/FlagFilter.h"

#include "support/QtPrint.h"

#include <QRegularExpression>

using namespace talvero;
using namespace talvero::commands;
using namespace talvero::commands::test;

namespace {

class ArticleBatchTest : public BuilderTest {
protected:
    void SetUp() override
    {
        BuilderTest::SetUp();
        xmlOn();
        common::SetFlagFilter(1);
        for (int plu = 1; plu <= 12; ++plu) {
            const int flag = plu <= 8 ? 1 : plu <= 10 ? 2 : 0;  // eight changed, two deleted, two in step
            exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREZZO1E, FLAG) VALUES (1, %1, 'ART %1', 1.5, %2)")
                     .arg(plu)
                     .arg(flag));
            exec(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, DFLAGS, FLAG) VALUES (1, %1, 1, '0000', %2)")
                     .arg(plu)
                     .arg(flag == 2 ? 1 : flag));
            exec(QStringLiteral("INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (1, %1, 'SALE', %2)")
                     .arg(plu)
                     .arg(flag));
        }
    }
    void sendArticles()
    {
        Command207(sink);
        Command208(sink);
        Command209(sink);
    }
    // What the batch does after a good transfer: every slot in order, then the reset of the marks.
    void runDeferred()
    {
        for (auto it = sink.deferred.cbegin(); it != sink.deferred.cend(); ++it)
            for (const QString& sql : it.value())
                exec(sql);
        for (const char* table : {"PLU", "INGREDIENTI", "ETIPLU"})
            exec(QStringLiteral("UPDATE %1 SET FLAG = FLAG - 100 WHERE FLAG >= 100").arg(QLatin1String(table)));
    }
};

TEST_F(ArticleBatchTest, GoodTransferBringsEveryTableInStep)
{
    sendArticles();
    EXPECT_EQ(sink.work.filter(QRegularExpression("^000207")).size(), 10);  // two deletions, eight writes
    EXPECT_EQ(sink.work.filter(QRegularExpression("^000208")).size(), 8);   // the deleted articles' labels are left out
    EXPECT_EQ(sink.work.filter(QRegularExpression("^000209")).size(), 16);  // two parts per article
    runDeferred();
    EXPECT_EQ(rows("SELECT COUNT(*), MAX(FLAG) FROM PLU"), (QList<QStringList>{{"10", "0"}}));
    EXPECT_EQ(rows("SELECT COUNT(*), MAX(FLAG) FROM ETIPLU"), (QList<QStringList>{{"10", "0"}}));
    EXPECT_EQ(rows("SELECT COUNT(*), MAX(FLAG) FROM INGREDIENTI"), (QList<QStringList>{{"10", "0"}}));
    // A second batch finds nothing to send.
    sink = RecordingSink();
    sendArticles();
    EXPECT_TRUE(sink.work.isEmpty());
}

TEST_F(ArticleBatchTest, RefusedArticleStaysMarkedForTheNextBatch)
{
    sendArticles();
    exec("UPDATE PLU SET FLAG = FLAG + 100 WHERE CODREP = 1 AND CODPLU = 3 AND FLAG < 100");  // the scale's refusal
    runDeferred();
    EXPECT_EQ(rows("SELECT CODPLU FROM PLU WHERE FLAG <> 0"), QList<QStringList>{{"3"}});
    sink = RecordingSink();
    sendArticles();
    EXPECT_EQ(sink.work.filter(QRegularExpression("^000207")).size(), 1);
}

}  // namespace
