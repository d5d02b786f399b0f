#include "TextAnswerTest.h"
#include "ScaleClock.h"
#include "ScaleMemory.h"
#include "XmlNetwork.h"

#include "support/SimulatedNetwork.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;

class ScaleSimTest : public TextAnswerTest {};

const QString kArticle = QStringLiteral("0002070000000100000123") + QStringLiteral("0000000000000PROSCIUTTO");

TEST_F(ScaleSimTest, ReadAllReturnsWhatAnEarlierSendStored)
{
    EXPECT_THAT(answer({kArticle, QStringLiteral("0002070000000200000456BIS")}),
                ElementsAre(QStringLiteral("0002070000000100000123"), QStringLiteral("0002070000000200000456")));
    // A later run of the network, a new memory object on the same file.
    EXPECT_THAT(answer({QStringLiteral("0002070007000000") + QString(19, QLatin1Char('0'))}),
                ElementsAre(QStringLiteral("0002070007000100000123") + QStringLiteral("0000000000000PROSCIUTTO"),
                            QStringLiteral("0002070007000200000456BIS")));
}

TEST_F(ScaleSimTest, DeletedRecordsAreGoneAndAnEmptyReadSaysSo)
{
    answer({kArticle});
    EXPECT_THAT(answer({QStringLiteral("0002070001000100000123")}),
                ElementsAre(QStringLiteral("0002070001000100000123")));
    EXPECT_THAT(answer({QStringLiteral("0002070007000000")}), ElementsAre(QStringLiteral("0002072007000000")));
}

TEST_F(ScaleSimTest, RefusedRecordIsAnsweredWithItsDigitAndNotStored)
{
    config.refusals = {{QStringLiteral("207"), QStringLiteral("0001000123"), QStringLiteral("1")}};
    EXPECT_THAT(answer({kArticle}), ElementsAre(QStringLiteral("0002071000000100000123")));
    EXPECT_THAT(answer({QStringLiteral("0002070007000000")}), ElementsAre(QStringLiteral("0002072007000000")));
}

TEST_F(ScaleSimTest, NetworkStateAndRegistryComeFromTheSettings)
{
    WriteTextLines(QDir(dir.path()).filePath(QStringLiteral("scalesim.ini")),
                   {QStringLiteral("[Rete]"), QStringLiteral("Bilance=1,3-"), QStringLiteral("Reparti=1,12")});
    config = scalesim::LoadSimConfig(dir.path());
    const QStringList lines = answer({QStringLiteral("0000050000000000"), QStringLiteral("00020000070000000000")});
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0],
              QStringLiteral("0000050000000000") + QStringLiteral("02") + QStringLiteral("010031")
                  + QString(60, QLatin1Char('0')));
    EXPECT_EQ(lines[1].left(23),
              QStringLiteral("0002000007000001"
                             "01"
                             "00"
                             "02"
                             "0"));
    EXPECT_EQ(lines[2].mid(16, 2), QStringLiteral("03"));
    EXPECT_EQ(lines[1].mid(22, 8), QStringLiteral("00010012"));
}

TEST_F(ScaleSimTest, SalesTotalsOfTheArticlesTheScalesHold)
{
    QString vat2(62, QLatin1Char('0'));
    vat2[16] = QLatin1Char('2');  // CODIVA1
    const QString body = QStringLiteral("000123") + QString(13, QLatin1Char('0'))
        + QStringLiteral("SALAME").leftJustified(100, QLatin1Char(' ')) + vat2 + QStringLiteral("0007");
    answer({QStringLiteral("0002070000000100") + body});
    const QStringList requests{QStringLiteral("000408000700000000000000000000000000          "),
                               QStringLiteral("0005050047000000") + QString(40, QLatin1Char('0')),
                               QStringLiteral("000404000200000012"),
                               QStringLiteral("000411000300000005"),  // nothing sold under code 5
                               QStringLiteral("000411000300000002"),
                               QStringLiteral("000504004700000000000000"),
                               QStringLiteral("000512000700000007032400009999")};
    const QStringList lines = answer(requests);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0].left(55),
              QStringLiteral("0004080000000100000123") + QString(13, QLatin1Char(' '))
                  + QStringLiteral("SALAME").leftJustified(20, QLatin1Char(' ')));
    EXPECT_EQ(lines[0].size(), 99);
    EXPECT_EQ(lines[1], QStringLiteral("0005050000000100") + QStringLiteral("0000001") + QString(20, QLatin1Char(' ')));
    EXPECT_EQ(lines[2].left(25),
              QStringLiteral("0005050000000100"
                             "001"
                             "000123"));
    EXPECT_EQ(lines[2].size(), 102);
    EXPECT_EQ(lines[3].left(18), QStringLiteral("000404000000000012"));
    EXPECT_EQ(lines[3].size(), 51);
    EXPECT_EQ(lines[4].left(18), QStringLiteral("000411000000000002"));
    EXPECT_EQ(lines[4].mid(18), lines[0].mid(55, 11));  // the article's amount
    EXPECT_EQ(lines[5], QStringLiteral("00050400000001000000007"));
    EXPECT_EQ(lines[6].left(20), QStringLiteral("00050400000001000011"));
    // A receipt of 7 March 2024: the article line, its lot line (short code 2), the receipt's total.
    EXPECT_EQ(lines[7].left(50),
              QStringLiteral("0005120000000100"
                             "001"
                             "0001"
                             "070324"
                             "1007"
                             "0001"
                             "01"
                             "01"
                             "0"
                             "0"  // a weighed article
                             "0"
                             "000123"));
    EXPECT_EQ(lines[7].size(), 72);
    EXPECT_EQ(lines[8].left(51), QStringLiteral("0005120000000100" "012" "0001" "070324" "1007" "0001" "0101" "0" "002" "000123"));
    EXPECT_EQ(lines[8].mid(51, 7), lines[7].mid(54, 7));  // the weight of the article line
    EXPECT_EQ(lines[9].left(54),
              QStringLiteral("0005120000000100"
                             "003"
                             "0001"
                             "070324"
                             "1007"
                             "0001"
                             "01"
                             "01"
                             "0"
                             "1"
                             "00000000001"));
    EXPECT_EQ(lines[9].mid(65, 11), lines[7].mid(61, 11));  // the total is the one article's amount
    // The same request, the same figures.
    EXPECT_EQ(answer(requests), lines);
}

TEST_F(ScaleSimTest, LostLinkEndsTheAnswer)
{
    config.linkErrorIp = QStringLiteral("10.0.0.7");
    EXPECT_THAT(answer({kArticle}).last(), QStringLiteral("Bilancia IP 10.0.0.7 Errore di collegamento"));
}

// The scales' day: the system's until their clock is set, then the day set, moved on by the days
// passed since the setting (text record 238 or the touch-screen date_time).
TEST_F(ScaleSimTest, TheScalesDayRunsOnFromTheDaySet)
{
    const QString yesterday = QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    {
        scalesim::ScaleMemory memory(dir.path());
        EXPECT_EQ(scalesim::ScalesDay(memory), QDate::currentDate());
        memory.storeElement(QStringLiteral("date_time"), QString(), QStringLiteral("0"),
                            {QStringLiteral("<date_time_value>2026-03-01T08:00:00</date_time_value>"),
                             QStringLiteral("<set_on>%1</set_on>").arg(yesterday)});
        EXPECT_EQ(scalesim::ScalesDay(memory), QDate(2026, 3, 2));
        memory.store({238, QStringLiteral("0000"), QStringLiteral("00"), QString(), QStringLiteral("150626101500") + yesterday});
        EXPECT_EQ(scalesim::ScalesDay(memory), QDate(2026, 6, 16));
    }
    // A record sent now is kept with today's mark: its own day.
    answer({QStringLiteral("0002380000000000") + QStringLiteral("241226235959")});
    scalesim::ScaleMemory memory(dir.path());
    EXPECT_EQ(scalesim::ScalesDay(memory), QDate(2026, 12, 24));
}

TEST_F(ScaleSimTest, XmlElementsAreAcknowledgedOneByOne)
{
    config.xmlRefusals = {{QStringLiteral("article"), QStringLiteral("124"), QStringLiteral("5")}};
    config.scales = {{1, true}, {2, false}};
    scalesim::ScaleMemory memory(dir.path());
    const QStringList lines = scalesim::AnswerXmlLines(
        {QStringLiteral("<scaledata>"), QStringLiteral("<articles>"), QStringLiteral("<article mode=\"write\">"),
         QStringLiteral("<plu_no>123</plu_no>"), QStringLiteral("</article>"),
         QStringLiteral("<article mode=\"write\">"), QStringLiteral("<plu_no>124</plu_no>"),
         QStringLiteral("</article>"), QStringLiteral("</articles>"), QStringLiteral("<network_maps>"),
         QStringLiteral("<network_map mode=\"read\">"), QStringLiteral("</network_map>"),
         QStringLiteral("</network_maps>"), QStringLiteral("</scaledata>")},
        config, memory);
    EXPECT_EQ(lines.mid(2, 9),
              (QStringList{"<article mode=\"write\">", "<plu_no>123</plu_no>", "<error_no>0</error_no>", "</article>",
                           "<article mode=\"write\">", "<plu_no>124</plu_no>", "<error_no>5</error_no>",
                           "<error_info>ERRORE SIMULATO</error_info>", "</article>"}));
    const auto map = lines.indexOf(QStringLiteral("<network_map mode=\"read\">"));
    EXPECT_EQ(
        lines.mid(map + 1, 8),
        (QStringList{"<device_map>", "<device_no>1</device_no>", "<network_state>1</network_state>", "</device_map>",
                     "<device_map>", "<device_no>2</device_no>", "<network_state>2</network_state>", "</device_map>"}));
}

TEST_F(ScaleSimTest, XmlArticlesWrittenComeBackToAReadAll)
{
    scalesim::ScaleMemory memory(dir.path());
    const auto article = [](const char* mode, int department, int plu) {
        return QStringList{QStringLiteral("<article mode=\"%1\">").arg(QString::fromLatin1(mode)),
                           QStringLiteral("<department_no>%1</department_no>").arg(department),
                           QStringLiteral("<plu_no>%1</plu_no>").arg(plu), QStringLiteral("</article>")};
    };
    scalesim::AnswerXmlLines(article("write", 1, 5) + article("write", 2, 6) + article("write", 1, 7)
                                 + article("delete", 1, 7),
                             config, memory);
    const QStringList lines = scalesim::AnswerXmlLines(article("readall", 1, 0), config, memory);
    EXPECT_EQ(lines.mid(5),
              (QStringList{"<article mode=\"readall\">", "<department_no>1</department_no>", "<plu_no>5</plu_no>",
                           "<error_no>0</error_no>", "</article>"}));
    EXPECT_EQ(scalesim::AnswerXmlLines(article("readall", 0, 0), config, memory).size(), 15);
}

// A scale keeps every field of an article, digits in their names too, and an article written again
// with another group, tare or VAT code replaces the one it held; its deletion removes it.
TEST_F(ScaleSimTest, XmlArticleComesBackWithEveryFieldItWasWrittenWith)
{
    scalesim::ScaleMemory memory(dir.path());
    const auto article = [](const char* mode, const QString& group, const QString& vat) {
        return QStringList{QStringLiteral("<article mode=\"%1\">").arg(QString::fromLatin1(mode)),
                           QStringLiteral("<department_no>1</department_no><plu_no>4</plu_no>"),
                           QStringLiteral("<name>FETTINE</name>"), QStringLiteral("<price1>1633</price1>"),
                           QStringLiteral("<price2>0</price2>"),
                           QStringLiteral("<article_group_no>%1</article_group_no>").arg(group),
                           QStringLiteral("<vat1_no>%1</vat1_no>").arg(vat), QStringLiteral("<tare_no></tare_no>"),
                           QStringLiteral("</article>")};
    };
    scalesim::AnswerXmlLines(article("write", QString(), QStringLiteral("1")), config, memory);
    scalesim::AnswerXmlLines(article("write", QStringLiteral("3"), QStringLiteral("2")), config, memory);
    const QStringList held = scalesim::AnswerXmlLines(
        {QStringLiteral("<article mode=\"readall\">"), QStringLiteral("<department_no>0</department_no>"),
         QStringLiteral("</article>")},
        config, memory);
    EXPECT_EQ(held.mid(4),
              (QStringList{"<article mode=\"readall\">", "<department_no>1</department_no>", "<plu_no>4</plu_no>",
                           "<name>FETTINE</name>", "<price1>1633</price1>", "<price2>0</price2>",
                           "<article_group_no>3</article_group_no>", "<vat1_no>2</vat1_no>", "<tare_no></tare_no>",
                           "<error_no>0</error_no>", "</article>"}));
    scalesim::AnswerXmlLines({QStringLiteral("<article mode=\"delete\">"),
                              QStringLiteral("<department_no>1</department_no>"), QStringLiteral("<plu_no>4</plu_no>"),
                              QStringLiteral("</article>")},
                             config, memory);
    EXPECT_EQ(scalesim::AnswerXmlLines({QStringLiteral("<article mode=\"readall\">"), QStringLiteral("</article>")},
                                       config, memory)
                  .size(),
              3);
}

}  // namespace
}  // namespace talvero::test
