// Articles read back from the touch-screen scales: what the answer carries goes into an in-step row,
// what it does not carry stays as the row holds it, a row still to send is kept and logged, and
// the read-all element stores no article.
#include "answers/AnswerFixture.h"
#include "answers/xml/XmlAnswerReader.h"
#include "answers/xml/XmlReaderState.h"
#include "db/Database.h"
#include "support/CommitCounter.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "state/RunMode.h"

#include <cmath>
#include <gtest/gtest.h>

namespace talvero::answers::test {
namespace {

using Rows = QList<QStringList>;

class XmlArticleReadBack : public AnswerTest {
protected:
    XmlArticleReadBack()
    {
        mainwin::ReceivingArticles = true;
        exec("INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREZZO1E, PREZZO2E, CODIVA1, CODIVA2, CODGM, CODTARA, PREACQ,"
             " PERIVA1, TIPTES, RICCO1, PREVEN1, PREZZO3E, QTALI1, FLAG) VALUES (1, 4, 'FETTINE', 16.33, 1.5, '2', '1',"
             " 7, 3, 99, 10, '3', 25, 31620, 15, 2, 0)");
    }
    ~XmlArticleReadBack() override { mainwin::ReceivingArticles = false; }

    void read(const QStringList& children)
    {
        QStringList lines{"<articles>", "<article mode=\"readall\">"};
        lines << children << "<error_no>0</error_no>" << "</article>" << "</articles>";
        files::WriteLines(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), lines);
        int16_t flag = 0;
        ASSERT_TRUE(InterpretXmlCmd(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), flag));
    }
    Rows article4()
    {
        return rows("SELECT DESPLU, PREZZO1E, PREZZO2E, CODIVA1, CODIVA2, CODGM, CODTARA, PREACQ, FLAG FROM PLU"
                    " WHERE CODREP = 1 AND CODPLU = 4");
    }
};

const QStringList kKey{"<department_no>1</department_no>", "<plu_no>4</plu_no>"};

TEST_F(XmlArticleReadBack, AnswerWithoutPricesKeepsThePricesAndVatCodes)
{
    read(kKey + QStringList{"<uan></uan>", "<name>FETTINE DI VITELLO</name>", "<article_group_no>8</article_group_no>",
                            "<purchase_price>0</purchase_price>", "<price_flag>0</price_flag>", "<tare_no></tare_no>",
                            "<plu_type>0</plu_type>"});
    EXPECT_EQ(article4(), (Rows{{"FETTINE DI VITELLO", "16.33", "1.5", "2", "1", "8", "0", "99.0", "0"}}));
}

TEST_F(XmlArticleReadBack, AnswerWithEveryFieldReplacesTheRowInStep)
{
    read(kKey + QStringList{"<uan></uan>", "<name>FETTINE</name>", "<price1>1750</price1>", "<price2>0</price2>",
                            "<article_group_no>7</article_group_no>", "<vat1_no>3</vat1_no>", "<vat2_no>0</vat2_no>",
                            "<purchase_price>850</purchase_price>", "<price_flag>1</price_flag>",
                            "<tare_no>3</tare_no>", "<plu_type>0</plu_type>"});
    // The columns that are no element of the answer stay as the row holds them.
    EXPECT_EQ(article4(), (Rows{{"FETTINE", "17.5", "0.0", "3", "0", "7", "3", "99.0", "0"}}));
    EXPECT_EQ(rows("SELECT PREZZO5E, PREFIS, PERIVA1, TIPTES, RICCO1, PREVEN1, PREZZO3E, QTALI1 FROM PLU"
                   " WHERE CODPLU = 4"),
              (Rows{{"8.5", "1", "10", "3", "25", "31620", "15.0", "2"}}));
}

// A row still to send (changed, deleted, Null, or refused) keeps its values, its quantity prices and
// its mark when the scales bring the article back, with one line in LOG.APP; a row in step takes
// what the answer carries.
TEST_F(XmlArticleReadBack, ARowStillToSendKeepsItsValuesAndItsMark)
{
    const QStringList children{"<uan></uan>",
                               "<name>MACINATO</name>",
                               "<price1>1990</price1>",
                               "<price2>0</price2>",
                               "<article_group_no>7</article_group_no>",
                               "<vat1_no>3</vat1_no>",
                               "<vat2_no>0</vat2_no>",
                               "<purchase_price>850</purchase_price>",
                               "<price_flag>1</price_flag>",
                               "<tare_no>3</tare_no>",
                               "<plu_type>0</plu_type>",
                               "<error_no>0</error_no>"};
    const QStringList chain{"<quantity_price_chains>", "<quantity_price_chain>",
                            "<price1>900</price1>",    "<quantity_threshold>5</quantity_threshold>",
                            "</quantity_price_chain>", "</quantity_price_chains>"};
    const QString file = files::ProgramFile(QStringLiteral("xmlcmd_rd.xml"));
    files::WriteLines(
        file,
        QStringList{"<articles>", "<article mode=\"readall\">"} + kKey + children
            + QStringList{"</article>", "</articles>", "<quantity_dependent_prices>",
                          "<quantity_dependent_price mode=\"readall\">"}
            + kKey + chain
            + QStringList{"<error_no>0</error_no>", "</quantity_dependent_price>", "</quantity_dependent_prices>"});
    const char* const kept = "RIGA PLU 1/4 NON AGGIORNATA: MODIFICA NON ANCORA INVIATA ALLE BILANCE";
    struct Case {
        const char* flag;
        Rows stored;  // DESPLU, PREZZO1E, PREZZO3E, QTALI1, FLAG (-1: Null)
        QStringList logged;
    } cases[] = {
        {"1", {{"FETTINE", "24.0", "15.0", "2", "1"}}, {kept}},
        {"2", {{"FETTINE", "24.0", "15.0", "2", "2"}}, {kept}},
        {"NULL", {{"FETTINE", "24.0", "15.0", "2", "-1"}}, {kept}},
        {"101", {{"FETTINE", "24.0", "15.0", "2", "101"}}, {kept}},
        {"0", {{"MACINATO", "19.9", "9.0", "5", "0"}}, {}},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("UPDATE PLU SET DESPLU = 'FETTINE', PREZZO1E = 24, PREZZO3E = 15, QTALI1 = 2, FLAG = %1"
                            " WHERE CODPLU = 4")
                 .arg(QLatin1String(c.flag)));
        const qsizetype before = log().size();
        int16_t flag = 0;
        ASSERT_TRUE(InterpretXmlCmd(file, flag));
        EXPECT_EQ(rows("SELECT DESPLU, PREZZO1E, PREZZO3E, QTALI1, COALESCE(FLAG, -1) FROM PLU WHERE CODPLU = 4"),
                  c.stored)
            << c.flag;
        EXPECT_EQ(log().mid(before).filter(QStringLiteral("NON AGGIORNATA")), c.logged) << c.flag;
    }
}

TEST_F(XmlArticleReadBack, NewArticleWithoutPricesIsStoredInStepWithTheDefaults)
{
    read({"<department_no>2</department_no>", "<plu_no>9</plu_no>", "<name>SALAME</name>"});
    EXPECT_EQ(rows("SELECT DESPLU, PREZZO1E, FLAG FROM PLU WHERE CODREP = 2 AND CODPLU = 9"),
              (Rows{{"SALAME", "0.0", "0"}}));
}

TEST_F(XmlArticleReadBack, ReadAllElementIsNoArticle)
{
    for (const char* department : {"0", "3"})
        read({QStringLiteral("<department_no>%1</department_no>").arg(QLatin1String(department)), "<plu_no>0</plu_no>"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM PLU WHERE CODPLU = 0"), (Rows{{"0"}}));
    EXPECT_TRUE(log().contains(QStringLiteral("RETE GENERALE PLU 000000 LETTURA GLOBALE")));
}

// A name longer than DESPLU is cut to the column, as the text answer is, and the articles after it
// are still read.
TEST_F(XmlArticleReadBack, OverlongNameIsCutToItsColumnAndTheNextArticlesAreRead)
{
    const QString longName = QString(400, QLatin1Char('A')) + QString(100, QLatin1Char('B'));
    const auto article = [](int plu, const QString& name) {
        return QStringList{"<article mode=\"readall\">", "<department_no>1</department_no>",
                           QStringLiteral("<plu_no>%1</plu_no>").arg(plu), "<name>" + name + "</name>",
                           "<error_no>0</error_no>", "</article>"};
    };
    QStringList lines{"<articles>"};
    lines << article(4, longName) << article(9, QStringLiteral("SALAME")) << "</articles>";
    files::WriteLines(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), lines);
    int16_t flag = 0;
    ASSERT_TRUE(InterpretXmlCmd(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), flag));
    EXPECT_EQ(rows("SELECT CODPLU, DESPLU FROM PLU WHERE CODREP = 1 ORDER BY CODPLU"),
              (Rows{{"4", QString(100, QLatin1Char('A'))}, {"9", "SALAME"}}));
}

// The articles of one answer are stored in one transaction, not a commit each; a reading that an
// error ends keeps the articles stored before it.
TEST_F(XmlArticleReadBack, ArticlesOfAnAnswerShareOneCommitAndAFailedReadingKeepsThoseBeforeIt)
{
    const auto article = [](int plu, const char* name) {
        return QStringList{"<article mode=\"readall\">", "<department_no>1</department_no>",
                           QStringLiteral("<plu_no>%1</plu_no>").arg(plu), QStringLiteral("<name>%1</name>").arg(name),
                           "<error_no>0</error_no>", "</article>"};
    };
    talvero::test::CommitCounter commits(db::DbConnection().handle());
    const QString file = files::ProgramFile(QStringLiteral("xmlcmd_rd.xml"));
    int16_t flag = 0;
    files::WriteLines(file, QStringList{"<articles>"} + article(4, "FETTINE DI VITELLO") + article(9, "SALAME")
                                + article(10, "COPPA") + QStringList{"</articles>"});
    ASSERT_TRUE(InterpretXmlCmd(file, flag));
    EXPECT_EQ(commits.commits(), 1);
    EXPECT_EQ(rows("SELECT CODPLU, DESPLU FROM PLU WHERE CODREP = 1 ORDER BY CODPLU"),
              (Rows{{"4", "FETTINE DI VITELLO"}, {"9", "SALAME"}, {"10", "COPPA"}}));

    // A twelfth quantity price chain ends the reading.
    QStringList chains{"<quantity_price_chains>"};
    for (int i = 0; i < 12; ++i)
        chains << "<quantity_price_chain>";
    chains << "<quantity_threshold>5</quantity_threshold>";
    files::WriteLines(file, QStringList{"<articles>"} + article(11, "LONZA") + chains + article(12, "SPECK"));
    EXPECT_FALSE(InterpretXmlCmd(file, flag));
    EXPECT_EQ(rows("SELECT CODPLU FROM PLU WHERE CODPLU > 10"), (Rows{{"11"}}));
}

class XmlAnswerLines : public AnswerTest {};

// The short-code assignment is answered as it was written, mode = "write": its line stands alone
// and does not continue the article's before it.
TEST_F(XmlAnswerLines, AssignmentAfterAnArticleIsALineOfItsOwn)
{
    files::WriteLines(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")),
                      {"<articles>", "<article mode=\"write\">", "<department_no>1</department_no>",
                       "<plu_no>1</plu_no>", "<error_no>0</error_no>", "</article>", "</articles>",
                       "<article_proof_of_origin_assignments>",
                       "<article_proof_of_origin_assignment mode = \"write\">", "<department_no>1</department_no>",
                       "<plu_no>1</plu_no>", "<error_no>0</error_no>", "</article_proof_of_origin_assignment>",
                       "</article_proof_of_origin_assignments>"});
    int16_t flag = 0;
    ASSERT_TRUE(InterpretXmlCmd(files::ProgramFile(QStringLiteral("xmlcmd_rd.xml")), flag));
    EXPECT_EQ(log().mid(1, 2), (QStringList{"REPARTO 0001 PLU 000001 INSERITO/MODIFICATO",
                                            "REPARTO 0001 PLU 000001 ASSEGN. TRACCIABILITA' INSERITO/MODIFICATO"}));
}

// The leading number of an answer's value; a value of plain digits takes a short road.
TEST(XmlValueNumber, ReadsTheLeadingNumber)
{
    const std::pair<const char*, double> cases[] = {
        {"12", 12},          {" 0042 ", 42},     {"-7", -7},      {"+5", 5},
        {"3.25", 3.25},      {"12abc", 12},      {"1.2.3", 0},    {"", 0},
        {"-", 0},            {"abc", 0},         {"9007199254740993", 9007199254740993.0},
        {"123456789012345", 123456789012345.0},  {"15 kg", 15},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(xml::ReadsAs(QString::fromLatin1(text)), expected) << text;
    EXPECT_TRUE(std::signbit(xml::ReadsAs(QStringLiteral("-0"))));
    EXPECT_EQ(xml::ReadsAs(QStringLiteral("1\u0663")), 0);  // a digit of another script ends no number
}

}  // namespace
}  // namespace talvero::answers::test
