// BZ00VATE files imported through the dispatcher into a 3.x shop: description, ingredient and label
// rows, the rejects, the FLAG of a changed description and a re-import that writes nothing; and
// one file imported by ImpVarno96 as a child process.
#include "importer/foreign/Bz00VateImport.h"
#include "importer/foreign/ForeignImportFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;
using ::testing::ElementsAre;

// A BZ00VATE record: the article number, then up to ten lines of font digit and text, blanks for
// the rest, CR LF.
QByteArray VateRecord(const QByteArray& article, const std::vector<std::pair<char, QByteArray>>& lines)
{
    QByteArray r = article.leftJustified(6, ' ', true);
    for (size_t k = 0; k < 10; ++k) {
        const auto line = k < lines.size() ? lines[k] : std::pair<char, QByteArray>{' ', {}};
        r += line.first;
        r += line.second.leftJustified(50, ' ', true);
    }
    return r + QByteArray(6, ' ') + "\r\n";
}

// The rows and settings both BZ00VATE fixtures look at.
struct Bz00VateShop {
    static void ini(const ShopDatabase& shop, const QStringList& bz00, const QStringList& before = {})
    {
        files::WriteLines(shop.file(QStringLiteral("Impvarno.ini")), before + QStringList{QStringLiteral("[BZ00VA]")} + bz00);
    }
    static void clear(db::Connection& db)
    {
        for (const char* table : {"PLU", "ETIPLU", "INGREDIENTI"})
            db.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
    }
};

class Bz00VateImportTest : public ForeignImportTest {
protected:
    Bz00VateImportTest() : ForeignImportTest(importer::kinds::Bz00Vate) {}
    void SetUp() override
    {
        ForeignImportTest::SetUp();
        InstallBz00VateReader();
        Bz00VateShop::clear(db());
        ini({});
    }
    void ini(const QStringList& bz00) { Bz00VateShop::ini(shop, bz00); }
    QStringList lista() { return IngredientRows(db()); }
    void article(int rep, int plu, const char* desplu, int flag = 0) { InsertArticle(db(), rep, plu, desplu, flag); }
    QStringList plu() { return rows(QStringLiteral("SELECT CODREP, CODPLU, DESPLU, FLAG FROM PLU ORDER BY CODREP, CODPLU")); }
};

TEST_F(Bz00VateImportTest, LinesGoToTheDescriptionAndIngredientsAndAChangedDescriptionIsMarked)
{
    ini({QStringLiteral("OverWriteToDes=1")});
    article(12, 345, "OLD1|OLD2|OLD3");
    article(12, 346, "OLD");
    article(12, 347, nullptr);
    const std::vector<QByteArray> file{
        VateRecord("012345", {{'0', "NEW1"}, {'0', "NEW2"}, {'0', "  Farina  "}, {'0', ""}, {'0', "Sale"}}),
        VateRecord("012346", {{'0', "NEW1"}, {'0', "NEW2"}}),
        VateRecord("012347", {{'0', "NEW1"}, {'0', ""}, {'0', "Acqua"}})};
    ASSERT_EQ(import(file), ImportResult::Done);
    EXPECT_THAT(log(), ElementsAre("BZ00VATE f Record importati = 3 scartati = 0"));
    EXPECT_THAT(plu(), ElementsAre("12|345|NEW1|NEW2|OLD3|1", "12|346|NEW1|NEW2|1", "12|347|NEW1|1"));
    // Leading blanks and an empty line between two filled ones stay; no line break at the end.
    EXPECT_THAT(lista(), ElementsAre("12|345|  Farina//Sale|1", "12|347|Acqua|1"));

    // The same file again on rows the scales have taken: nothing is written, no FLAG changes.
    for (const char* table : {"PLU", "INGREDIENTI"})
        db().execute(QStringLiteral("UPDATE %1 SET FLAG = 0").arg(QString::fromLatin1(table)));
    ASSERT_EQ(import(file), ImportResult::Done);
    EXPECT_THAT(plu(), ElementsAre("12|345|NEW1|NEW2|OLD3|0", "12|346|NEW1|NEW2|0", "12|347|NEW1|0"));
    EXPECT_THAT(lista(), ElementsAre("12|345|  Farina//Sale|0", "12|347|Acqua|0"));
}

TEST_F(Bz00VateImportTest, SecondLineRulesByTheSettings)
{
    struct Case {
        QStringList settings;
        const char* desplu;
        const char* line2;
        const char* description;
        const char* ingredients;
    } cases[] = {
        {{QStringLiteral("OverWriteToDes=0")}, "KEEP", "Due", "KEEP", "Uno/Due/Tre"},
        {{QStringLiteral("OverWriteToDes=2")}, "OLD", "Due", "Uno", "Due/Tre"},
        {{QStringLiteral("OverWriteToDes=1"), QStringLiteral("CheckSecondaRigaDescrizione=INGR  ")},
         "O1|O2|O3", "Ingr: latte", "Uno||O3", "Ingr: latte/Tre"},
        {{QStringLiteral("OverWriteToDes=1"), QStringLiteral("CheckSecondaRigaDescrizione=INGR")}, "OLD", "Due",
         "Uno|Due", "Tre"},
    };
    for (const Case& c : cases) {
        db().execute(QStringLiteral("DELETE FROM PLU"));
        db().execute(QStringLiteral("DELETE FROM INGREDIENTI"));
        ini(c.settings);
        article(1, 5, c.desplu);
        ASSERT_EQ(import({VateRecord("001005", {{'0', "Uno"}, {'0', c.line2}, {'0', "Tre"}})}), ImportResult::Done);
        EXPECT_THAT(plu(), ElementsAre(QStringLiteral("1|5|%1|%2")
                                           .arg(QString::fromLatin1(c.description))
                                           .arg(QString::fromLatin1(c.description) == QLatin1String(c.desplu) ? 0 : 1)))
            << qPrintable(c.settings.join(QLatin1Char(0x20)));
        EXPECT_THAT(lista(), ElementsAre(QStringLiteral("1|5|%1|1").arg(QString::fromLatin1(c.ingredients))))
            << qPrintable(c.settings.join(QLatin1Char(0x20)));
    }
}

TEST_F(Bz00VateImportTest, MissingOrDeletedArticlesAndEmptyTextsLeaveNoIngredientText)
{
    article(20, 123, "A");  // the department slice 00 converts to 0, which becomes 20
    article(1, 7, "B", 2);
    article(1, 8, "C");
    db().execute(QStringLiteral("INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (1, 7, 'x', 0), "
                                "(1, 8, 'y', 0), (1, 9, 'z', 0)"));
    ASSERT_EQ(import({VateRecord("000123", {{'0', "A"}}), VateRecord("001007", {{'0', "B"}, {'0', ""}, {'0', "T"}}),
                      VateRecord("001008", {{'0', "C"}}), VateRecord("001009", {{'0', "D"}, {'0', ""}, {'0', "T"}})}),
              ImportResult::Done);
    EXPECT_THAT(log(), ElementsAre("BZ00VATE f Record importati = 4 scartati = 0"));
    // 20/123: the row made for the record is removed again; 1/8 keeps its row, emptied and deleted;
    // the deleted and the missing article only mark their rows.
    EXPECT_THAT(lista(), ElementsAre("1|7|x|2", "1|8||2", "1|9|z|2"));
    EXPECT_THAT(plu(), ElementsAre("1|7|B|2", "1|8|C|0", "20|123|A|0"));
}

// The texts of a live article bring back its deleted ingredient and label rows, changed or not (a
// deletion the scales refused, 102, too).
TEST_F(Bz00VateImportTest, TheTextsOfALiveArticleBringBackItsDeletedRows)
{
    ini({QStringLiteral("OverWriteToDes=1"), QStringLiteral("HandleFont=1")});
    article(1, 5, "A");
    article(1, 6, "B");
    db().execute(QStringLiteral("INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (1, 5, 'T', 2), "
                                "(1, 6, 'U', 102)"));
    db().execute(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, TF1, TF2, INGFONT, FLAG) VALUES "
                                "(1, 5, 4, 2, 0, 0, 2)"));
    ASSERT_EQ(import({VateRecord("001005", {{'2', "A"}, {'0', ""}, {'0', "T"}}),
                      VateRecord("001006", {{'0', "B"}, {'0', ""}, {'0', "U"}})}),
              ImportResult::Done);
    EXPECT_THAT(lista(), ElementsAre("1|5|T|1", "1|6|U|1"));
    EXPECT_THAT(rows(QStringLiteral("SELECT CODPLU, LABELN, TF1, FLAG FROM ETIPLU")), ElementsAre("5|4|2|1"));
    EXPECT_THAT(plu(), ElementsAre("1|5|A|0", "1|6|B|0"));
}

TEST_F(Bz00VateImportTest, BadArticleNumbersAreRejectedWithTheirTexts)
{
    ini({QStringLiteral("ConvBanco05=0"), QStringLiteral("ConvBanco06=x"), QStringLiteral("BncOffSetLen=0,3")});
    ASSERT_EQ(import({VateRecord("1A2345", {{'0', "A"}}), VateRecord("      ", {{'0', "A"}}),
                      VateRecord("005 45", {{'0', "A"}}), VateRecord("005000", {{'0', "A"}}),
                      VateRecord("123456", {{'0', "A"}}), VateRecord("006001", {{'0', "A"}})}),
              ImportResult::Done);
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), 6) << qPrintable(lines.join(QLatin1Char('\n')));
    EXPECT_EQ(lines[0], "BZ00VATE f Record     1 REP NOT NUMERIC SKIPPED");
    EXPECT_EQ(lines[1], "BZ00VATE f Record     3 PLU NOT NUMERIC SKIPPED");  // 2: blank, no line
    EXPECT_EQ(lines[2], "BZ00VATE f Record     4 PLU 0 SKIPPED");  // ConvBanco05=0 gives department 20
    EXPECT_TRUE(lines[3].startsWith("BZ00VATE f Record     5 ERROR: ")) << qPrintable(lines[3]);  // code 123
    EXPECT_TRUE(lines[4].startsWith("BZ00VATE f Record     6 ERROR: ")) << qPrintable(lines[4]);  // value x
    EXPECT_EQ(lines[5], "BZ00VATE f Record importati = 0 scartati = 6");
    EXPECT_TRUE(lista().isEmpty());
}

TEST_F(Bz00VateImportTest, FontsGoToTheLabelRowWhichIsComparedByTheOneRule)
{
    ini({QStringLiteral("OverWriteToDes=1"), QStringLiteral("HandleFont=1"), QStringLiteral("DefaultPluNo=999")});
    article(1, 5, "A");
    article(1, 6, "B");
    article(1, 7, "C");
    article(2, 8, "D");
    // 1/6 has a label row whose fonts are Null; department 1 has a template label row.
    db().execute(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, TF1, TF2, INGFONT, FLAG) VALUES "
                                "(1, 6, 4, NULL, NULL, NULL, 0), (1, 999, 7, 0, 0, 0, 0)"));
    const std::vector<QByteArray> file{VateRecord("001005", {{'2', "A"}, {'3', "x"}, {'1', "y"}}),
                                       VateRecord("001006", {{'2', "B"}, {'3', "x"}, {'1', "y"}}),
                                       VateRecord("001007", {{'0', "C"}}), VateRecord("002008", {{'0', "D"}})};
    ASSERT_EQ(import(file), ImportResult::Done);
    const QString sql = QStringLiteral("SELECT CODREP, CODPLU, LABELN, TF1, TF2, INGFONT, FLAG FROM ETIPLU "
                                       "ORDER BY CODREP, CODPLU");
    // 1/5 takes the template's label; 1/6's Null fonts take the file's; 1/7, whose fonts are what
    // the template gave it, and 2/8, all defaults without a template, are not stored.
    EXPECT_THAT(rows(sql), ElementsAre("1|5|7|2|3|1|1", "1|6|4|2|3|1|1", "1|999|7|0|0|0|0"));

    db().execute(QStringLiteral("UPDATE ETIPLU SET FLAG = 0"));
    ASSERT_EQ(import(file), ImportResult::Done);
    EXPECT_THAT(rows(sql), ElementsAre("1|5|7|2|3|1|0", "1|6|4|2|3|1|0", "1|999|7|0|0|0|0"));
}

class Bz00VateJobsTest : public ShopDatabaseTest {};

TEST_F(Bz00VateJobsTest, AJobImportsTheFileAndLogsItsRejects)
{
    ShopAtGeneration(shop, kStepsAll, 31008);
    Bz00VateShop::clear(db());
    Bz00VateShop::ini(shop, {QStringLiteral("OverWriteToDes=1")}, {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (12, 345, 'OLD', 0)"));
    WriteBytes(shop.file(QStringLiteral("f")),
               VateRecord("012345", {{'0', "NEW1"}, {'0', "NEW2"}, {'0', "Latte"}}) + VateRecord("012000", {{'0', "X"}}));
    const ImporterRun r = RunImporter(shop, {QStringLiteral("/BZ00VATE"), QStringLiteral("f")});
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_THAT(FileLines(shop.file(QStringLiteral("IMPORT.LOG"))),
                ElementsAre("BZ00VATE f Record     2 PLU 0 SKIPPED", "BZ00VATE f Record importati = 1 scartati = 1"));
    EXPECT_THAT(JoinedRows(db().handle(), QStringLiteral("SELECT DESPLU, FLAG FROM PLU")), ElementsAre("NEW1|NEW2|1"));
    EXPECT_THAT(IngredientRows(db()), ElementsAre("12|345|Latte|1"));
}

}  // namespace
}  // namespace talvero::test
