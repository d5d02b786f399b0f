// The article send sequence (207, 208, 209) as one transmission through the transfer batch, with
// a stand-in for the scale networks that answers and marks refusals as the interpreter does.
#include "commands/Commands.h"
#include "transfer/TransferBatch.h"
#include "transfer/TransferFixture.h"

#include "state/Setup.h"

#include "support/QtPrint.h"

#include <QFile>

using namespace talvero;
using namespace talvero::commands;

namespace {

class ArticleSendBatchTest : public test::TransferTest {
protected:
    ArticleSendBatchTest()
    {
        // The table is made anew because the label rows below need LABELN, TF1 to TF4 and INGFONT.
        exec("DROP TABLE ETIPLU");
        exec("CREATE TABLE ETIPLU (CODREP LONG,CODPLU LONG,LABELN LONG,LFLAG TEXT(4),TF1 LONG,TF2 LONG,TF3 LONG,TF4 "
             "LONG,"
             "INGFONT LONG,ORGTEXT LONG,ADVTEXT LONG,PCKTEXT LONG,SELTEXT LONG,USETEXT LONG,DFLAGS TEXT(16),"
             "DSFLAG TEXT(16),SELOFF LONG,USEOFF LONG,NUTRI LONG,FIXWHT LONG,PLSWHT LONG,MI1WHT LONG,MI2WHT LONG,"
             "AVELEN LONG,SPLEN LONG,LBLPOS LONG,FLAG LONG)");
        // Ten changed articles, two deleted ones, one in step; each with its label and ingredients.
        for (int plu = 1; plu <= 13; ++plu) {
            // Articles 1 to 10 get 1, 11 and 12 get 2, and 13 gets 0.
            const int flag = plu <= 10 ? 1 : plu <= 12 ? 2 : 0;
            exec(QStringLiteral(
                     "INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREZZO1E, FLAG) VALUES (1, %1, 'ART %1', 1.5, %2)")
                     .arg(plu)
                     .arg(flag));
            // The labels of the deleted articles start at 1, not 2. It is Command207 that must
            // mark them for deletion, or 12 labels would be sent instead of 10.
            exec(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, TF1, TF2, TF3, TF4, INGFONT, FLAG) "
                                "VALUES (1, %1, 1, 1, 1, 1, 1, 1, %2)")
                     .arg(plu)
                     .arg(flag == 2 ? 1 : flag));
            exec(QStringLiteral("INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (1, %1, 'SALE', %2)")
                     .arg(plu)
                     .arg(flag));
        }
        network.install(*this);
    }
    // Command207 has to come before Command208, because it marks the labels of deleted articles
    // while it builds, and the label builder then passes over them.
    bool send()
    {
        transfer::TransferBatch batch;
        Command207(batch);
        Command208(batch);
        Command209(batch);
        return batch.run(207);
    }
    // Takes the command without its leading zero, so "00207" finds lines starting with 000207.
    // Trimming removes the line end and also trailing blanks, so tests compare the start of a
    // record and not its length. The lines are those of the latest send.
    QStringList sent(const char* command) const
    {
        QStringList lines;
        for (const QByteArray& line : network.commandFile.split('\n'))
            if (line.startsWith(QByteArray("0") + command))
                lines << QString::fromLatin1(line.trimmed());
        return lines;
    }
    test::FakeNetwork network;
};

TEST_F(ArticleSendBatchTest, GoodTransferBringsTheRowsInStepAndRemovesTheDeletedOnes)
{
    EXPECT_TRUE(send());
    EXPECT_EQ(sent("00207").size(), 12);  // two deletions first, then the ten writes
    EXPECT_TRUE(sent("00207").first().startsWith("0002070001000100000011"));
    EXPECT_EQ(sent("00208").size(), 10);  // the deleted articles' labels are not sent
    EXPECT_EQ(sent("00209").size(), 20);  // two parts per article
    // Articles 11 and 12 are missing because their rows are gone, and 13 was at 0 from the start.
    // The same string must hold for all three tables.
    const QString inStep = "1,1=0;1,2=0;1,3=0;1,4=0;1,5=0;1,6=0;1,7=0;1,8=0;1,9=0;1,10=0;1,13=0";
    EXPECT_EQ(flags("PLU"), inStep);
    EXPECT_EQ(flags("ETIPLU"), inStep);
    EXPECT_EQ(flags("INGREDIENTI"), inStep);
}

TEST_F(ArticleSendBatchTest, RefusedArticleStaysMarkedAndGoesAgainWithTheNextSend)
{
    network.answer = {QStringLiteral("0002071000000100000003")};  // error digit 1 on an insert of 1/3
    // A refusal of one article does not make the whole send fail.
    EXPECT_TRUE(send());
    // Article 3 is back at 1: a refusal lifts the mark above 100, where the clearing UPDATE does
    // not reach it, and the 100 is taken off afterwards.
    EXPECT_EQ(flags("PLU"), "1,1=0;1,2=0;1,3=1;1,4=0;1,5=0;1,6=0;1,7=0;1,8=0;1,9=0;1,10=0;1,13=0");
    network.answer.clear();
    EXPECT_TRUE(send());
    // Compares the list with its own first entry, which holds only if exactly one record was sent;
    // an empty list fails too.
    EXPECT_EQ(sent("00207"), QStringList{sent("00207").value(0)});
    EXPECT_TRUE(sent("00207").value(0).startsWith("0002070000000100000003"));
    EXPECT_EQ(flags("PLU").count("=0"), 11);
}

// An import or another station writes while the batch is on the scales: its rows keep their
// marks (a new price, a revived article, a label and ingredients changed) and go with the next.
TEST_F(ArticleSendBatchTest, RowsWrittenDuringTheSendStayMarkedAndGoWithTheNext)
{
    network.duringRun = [this] {
        // The mark is 1 before and after this write, so FLAG alone cannot tell the new price from
        // the one already sent.
        elsewhere("UPDATE PLU SET PREZZO1E = 7.25, FLAG = 1 WHERE CODPLU = 3");
        // The row no longer has FLAG 2 when the deferred DELETE runs, so it survives, while 12 is
        // removed.
        elsewhere("UPDATE PLU SET FLAG = 1 WHERE CODPLU = 11");  // sent as deleted, then brought back
        elsewhere("UPDATE PLU SET DESPLU = 'NUOVO', FLAG = 1 WHERE CODPLU = 13");
        elsewhere("UPDATE ETIPLU SET TF1 = 2, FLAG = 1 WHERE CODPLU = 4");
        elsewhere("UPDATE INGREDIENTI SET LISTA = 'PEPE', FLAG = 1 WHERE CODPLU = 5");
    };
    EXPECT_TRUE(send());
    EXPECT_EQ(flags("PLU"), "1,1=0;1,2=0;1,3=1;1,4=0;1,5=0;1,6=0;1,7=0;1,8=0;1,9=0;1,10=0;1,11=1;1,13=1");
    // Label 4 stays marked. Label 11 is gone although its article came back, since only the PLU
    // row was revived.
    EXPECT_EQ(flags("ETIPLU"), "1,1=0;1,2=0;1,3=0;1,4=1;1,5=0;1,6=0;1,7=0;1,8=0;1,9=0;1,10=0;1,13=0");
    EXPECT_EQ(flags("INGREDIENTI"), "1,1=0;1,2=0;1,3=0;1,4=0;1,5=1;1,6=0;1,7=0;1,8=0;1,9=0;1,10=0;1,13=0");
    EXPECT_TRUE(send());
    const QStringList articles = sent("00207");
    ASSERT_EQ(articles.size(), 3);
    EXPECT_TRUE(articles.at(0).startsWith("0002070000000100000003")) << articles.at(0).toStdString();
    // 7.25 in cents, so the second send carries the new price.
    EXPECT_TRUE(articles.at(0).contains("00000725"));
    EXPECT_TRUE(articles.at(1).startsWith("0002070000000100000011"));
    EXPECT_TRUE(articles.at(2).startsWith("0002070000000100000013"));
    EXPECT_EQ(sent("00208").size(), 1);
    // One article, number 5, in two parts.
    EXPECT_EQ(sent("00209").size(), 2);
    EXPECT_EQ(flags("PLU"), "1,1=0;1,2=0;1,3=0;1,4=0;1,5=0;1,6=0;1,7=0;1,8=0;1,9=0;1,10=0;1,11=0;1,13=0");
    EXPECT_EQ(flags("ETIPLU").count("=1"), 0);
    EXPECT_EQ(flags("INGREDIENTI").count("=1"), 0);
}

TEST_F(ArticleSendBatchTest, TouchScreenFamilyReceivesTheArticleGroupsInTheXmlFile)
{
    settings::setup().XmlScalesOn = 1;
    EXPECT_TRUE(send());
    QFile file(workFile("xmlcmd.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The byte order mark of little-endian UTF-16.
    ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
    // Skips the two bytes of the mark and passes the length in 16-bit units, hence the division by
    // 2.
    const QString xml =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-16\" ?>\r\n<scaledata>\r\n<articles>\r\n"));
    EXPECT_EQ(xml.count("<article mode=\"delete\">"), 2);
    EXPECT_EQ(xml.count("<article mode=\"write\">"), 10);
    EXPECT_EQ(xml.count("<article_specific_label mode=\"write\">"), 10);
    EXPECT_EQ(xml.count("<article_ingredient mode=\"write\">"), 10);
    EXPECT_LT(xml.indexOf("</articles>"), xml.indexOf("<article_specific_labels>"));
    EXPECT_LT(xml.indexOf("</article_specific_labels>"), xml.indexOf("<articles_ingredients>"));
}

}  // namespace
