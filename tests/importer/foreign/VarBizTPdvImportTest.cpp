// VARBIZTPDV text lines imported through the dispatcher into a 3.x shop: article codes and their
// rejects, description and ingredient texts under [VARBIZ] OverWriteToDes, withdrawn texts, the
// FLAG of a changed description and a re-import that writes nothing; one file by ImpVarno96 as a
// child process.
#include "importer/foreign/VarBizFixture.h"
#include "importer/foreign/VarBizTPdvImport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;
using ::testing::ElementsAre;

class VarBizTPdvImportTest : public VarBizImportTest {
protected:
    VarBizTPdvImportTest() : VarBizImportTest(importer::kinds::VarBizTPdv, InstallVarBizTPdvReader) {}
    QStringList lista() { return IngredientRows(db()); }
    QStringList plu() { return rows(QStringLiteral("SELECT CODREP, CODPLU, DESPLU, FLAG FROM PLU ORDER BY CODREP, CODPLU")); }
};

TEST_F(VarBizTPdvImportTest, ArticleCodesAndTheirRejects)
{
    // Department 6 becomes 3 through [BZ00VA]. The key in [VARBIZ] is there to show that it has no
    // effect on department 7. OverWriteToDes=0 sends the whole text to the ingredients, so the
    // one-letter texts can be read there.
    ini({QStringLiteral("ConvBanco06=3")}, {QStringLiteral("OverWriteToDes=0"), QStringLiteral("ConvBanco07=4")});
    for (const auto& [rep, plu] : {std::pair{5, 123}, {5, 12}, {3, 9}, {7, 9}})
        article(rep, plu, "D");
    ASSERT_EQ(importLines({"5123|a", "512|b", "51234|c", "6009|d", "7009|e", "no separator", "5|x", "A123|x",
                           "51A3|x", "   ", "", "|x", "5999|x|more"}),
              ImportResult::Done);
    EXPECT_THAT(log(), ElementsAre("VARBIZTPDV f Record     6 NOT ENOUGHT SEPARATORS, SKIPPED",
                                   "VARBIZTPDV f Record     7 PLU 0 SKIPPED",
                                   "VARBIZTPDV f Record     8 REP NOT NUMERIC SKIPPED",
                                   "VARBIZTPDV f Record     9 PLU NOT NUMERIC SKIPPED",
                                   ::testing::Truly([](const QString& l) { return l.startsWith("VARBIZTPDV f Record    12 ERROR: "); }),
                                   "VARBIZTPDV f Record importati = 6 scartati = 7"));
    // 512 is PLU 12, a fifth character is ignored; the department keys are [BZ00VA]'s, so 7 stays 7
    // and 5999 (no article) is taken without a row.
    EXPECT_THAT(lista(), ElementsAre("3|9|d|1", "5|12|b|1", "5|123|c|1", "7|9|e|1"));
}

TEST_F(VarBizTPdvImportTest, TextLinesGoToTheDescriptionAndIngredientsByTheSetting)
{
    // 120 characters, 20 more than DESPLU takes from the first line of the text.
    const QByteArray long1 = QByteArray(100, 'a') + QByteArray(20, 'b');
    // With 1 the first line goes to the description and the rest, joined by "/", to the
    // ingredients. With 0 or 2 the description stays and all lines become ingredients. Characters
    // past the hundredth of an overlong first line open the ingredients, with no "/" before the
    // next line: twenty "b", then "Due".
    struct Case {
        int overwrite;
        QByteArray text;
        const char* desplu;  // after a stored "OLD"
        const char* lista;  // nullptr: no ingredient row
    } cases[] = {
        {1, "Uno#Due#Tre", "Uno", "Due/Tre"},
        {0, "Uno#Due#Tre", "OLD", "Uno/Due/Tre"},
        {2, "Uno#Due", "OLD", "Uno/Due"},
        {1, long1 + "#Due", nullptr, "bbbbbbbbbbbbbbbbbbbbDue"},
        {1, "Uno  #Due##Tre###", "Uno", "Due//Tre"},  // a middle empty line stays, trailing ones go
        {1, "", "", nullptr},
        {1, "Uno", "Uno", nullptr},
    };
    for (const Case& c : cases) {
        db().execute(QStringLiteral("DELETE FROM PLU"));
        db().execute(QStringLiteral("DELETE FROM INGREDIENTI"));
        ini({}, {QStringLiteral("OverWriteToDes=%1").arg(c.overwrite)});
        article(1, 5, "OLD");
        ASSERT_EQ(importLines({"1005|" + c.text}), ImportResult::Done);
        // A nullptr in `desplu` stands for the 100 "a" of the long case.
        const QString desplu = c.desplu ? QString::fromLatin1(c.desplu) : QString(100, QLatin1Char('a'));
        // The article's FLAG becomes 1 only when its description changes. The cases that keep
        // "OLD" must leave it at 0, even though an ingredient row was written.
        EXPECT_THAT(plu(), ElementsAre(QStringLiteral("1|5|%1|%2").arg(desplu).arg(desplu == "OLD" ? 0 : 1)))
            << c.text.constData();
        if (c.lista)
            EXPECT_THAT(lista(), ElementsAre(QStringLiteral("1|5|%1|1").arg(QString::fromLatin1(c.lista))))
                << c.text.constData();
        else
            EXPECT_TRUE(lista().isEmpty()) << c.text.constData();
    }
}

TEST_F(VarBizTPdvImportTest, MissingOrDeletedArticlesAndEmptyTextsWithdrawTheText)
{
    // The three articles differ in state: 1/7 is deleted, 1/8 is live, and 1/9 has only an
    // ingredient row and no article.
    article(1, 7, "B", 2);
    article(1, 8, "C");
    db().execute(QStringLiteral("INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (1, 7, 'x', 0), "
                                "(1, 8, 'y', 0), (1, 9, 'z', 0)"));
    // The new texts of 1/7 and 1/9 are dropped and their old rows marked 2 with the old LISTA
    // kept. 1/8 has a description but no ingredients, so its LISTA is emptied as well. None of
    // this is a reject: all three lines count as imported.
    ASSERT_EQ(importLines({"1007|B#T", "1008|C", "1009|D#T"}), ImportResult::Done);
    EXPECT_THAT(log(), ElementsAre("VARBIZTPDV f Record importati = 3 scartati = 0"));
    EXPECT_THAT(lista(), ElementsAre("1|7|x|2", "1|8||2", "1|9|z|2"));
    // A line of this kind does not revive a deleted article, so 1/7 stays at 2. The description
    // "C" equals the stored one and leaves 1/8 at 0.
    EXPECT_THAT(plu(), ElementsAre("1|7|B|2", "1|8|C|0"));
}

TEST_F(VarBizTPdvImportTest, AChangedDescriptionIsMarkedAReimportWritesNothingAndADeletedTextComesBack)
{
    article(1, 5, "OLD", 0);
    // An article given nullptr as its description must take the new one and be marked, just like
    // one whose text differs.
    article(1, 6, nullptr, 0);
    const std::vector<QByteArray> file{"1005|NEW#Latte", "1006|NEW#Uova"};
    ASSERT_EQ(importLines(file), ImportResult::Done);
    EXPECT_THAT(plu(), ElementsAre("1|5|NEW|1", "1|6|NEW|1"));
    EXPECT_THAT(lista(), ElementsAre("1|5|Latte|1", "1|6|Uova|1"));

    // With the flags at 0, a needless write by the next import would show as a 1.
    for (const char* table : {"PLU", "INGREDIENTI"})
        db().execute(QStringLiteral("UPDATE %1 SET FLAG = 0").arg(QString::fromLatin1(table)));
    ASSERT_EQ(importLines(file), ImportResult::Done);
    EXPECT_THAT(log(), ElementsAre("VARBIZTPDV f Record importati = 2 scartati = 0"));
    EXPECT_THAT(plu(), ElementsAre("1|5|NEW|0", "1|6|NEW|0"));
    EXPECT_THAT(lista(), ElementsAre("1|5|Latte|0", "1|6|Uova|0"));

    // The texts of a live article bring back its deleted ingredient row, unchanged as it is.
    db().execute(QStringLiteral("UPDATE INGREDIENTI SET FLAG = 2 WHERE CODPLU = 5"));
    // Only the row marked 2 is touched. 1/6 keeps FLAG 0, which shows that the choice is made for
    // each row and not for the file.
    ASSERT_EQ(importLines(file), ImportResult::Done);
    EXPECT_THAT(lista(), ElementsAre("1|5|Latte|1", "1|6|Uova|0"));
}

TEST_F(VarBizTPdvImportTest, AFileOfLengthZeroGivesOnlyTheResultLine)
{
    // An empty file is a normal result. It must not be taken for one blank record, which would
    // raise the rejects to 1.
    ASSERT_EQ(import({QByteArray()}), ImportResult::Done);
    EXPECT_THAT(log(), ElementsAre("VARBIZTPDV f Record importati = 0 scartati = 0"));
}

class VarBizTPdvJobsTest : public ShopDatabaseTest {};

TEST_F(VarBizTPdvJobsTest, AJobImportsTheFileAndLogsItsRejects)
{
    ShopAtGeneration(shop, kStepsAll, 31008);
    for (const char* table : {"PLU", "INGREDIENTI"})
        db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
    WriteVarBizIni(shop, {}, {QStringLiteral("OverWriteToDes=1")}, {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (5, 123, 'OLD', 0)"));
    // 5123 is PLU 123 of department 5, the line after it is blank, and 5000 has PLU 0. That makes
    // one import and two rejects, with a message for record 3 only.
    WriteBytes(shop.file(QStringLiteral("f")), VarBizFile({"5123|NEW#Latte#Sale", "", "5000|X"}));
    const ImporterRun r = RunImporter(shop, {QStringLiteral("/VARBIZTPDV"), QStringLiteral("f")});
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_THAT(FileLines(shop.file(QStringLiteral("IMPORT.LOG"))),
                ElementsAre("VARBIZTPDV f Record     3 PLU 0 SKIPPED", "VARBIZTPDV f Record importati = 1 scartati = 2"));
    // The stored FLAG was 0, so the 1 comes from the changed description.
    EXPECT_THAT(JoinedRows(db().handle(), QStringLiteral("SELECT DESPLU, FLAG FROM PLU")), ElementsAre("NEW|1"));
    EXPECT_THAT(IngredientRows(db()), ElementsAre("5|123|Latte/Sale|1"));
}

}  // namespace
}  // namespace talvero::test
