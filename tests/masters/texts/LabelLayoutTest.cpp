/*
 * Checks how label layouts are packed into flag words, stored, and sent to the scales, along with
 * ingredient texts and margin thresholds. Layouts go through SaveLayout into the article or
 * department table, and the article layout is then turned into a command record and answered by a
 * simulated scale. Failed saves are followed by a look at the table, which must still hold the
 * earlier rows.
 */
#include "ScaleMemory.h"
#include "SimConfig.h"
#include "TextNetwork.h"

#include "commands/BuilderFixture.h"
#include "commands/Commands.h"
#include "masters/articles/MarginThresholds.h"
#include "masters/departments/Ingredients.h"
#include "masters/texts/LabelLayout.h"
#include "platform/basic/BasicError.h"

#include <QTemporaryDir>

using namespace talvero;
using namespace talvero::masters::texts;

namespace {

TEST(LabelFlagWords, DateCodesUnderlinesAndAlignmentBothWays)
{
    // Three bits per date, packing lowest: 1 + 2*8 + 3*64 = 209, which is D1 in hexadecimal. With
    // 7 in all three the sum is 511, or 01FF.
    EXPECT_EQ(DateFlagsWord({1, 2, 3}), QStringLiteral("00D1"));
    const DateCodes back = ReadDateFlags(basic::Variant(QStringLiteral("00D1")));
    EXPECT_EQ(back.packing, 1);
    EXPECT_EQ(back.sellBy, 2);
    EXPECT_EQ(back.bestBefore, 3);
    EXPECT_EQ(DateFlagsWord({7, 7, 7}), QStringLiteral("01FF"));
    EXPECT_EQ(DateFlagsWord({0, 0, 0}), QStringLiteral("0000"));
    // A word without leading zeros is still read as hexadecimal: 40 is 64, so best-before is 64 /
    // 64 = 1 and the lower bits are 0.
    EXPECT_EQ(ReadDateFlags(basic::Variant(QStringLiteral("40"))).bestBefore, 1);
    EXPECT_EQ(ReadDateFlags(basic::Variant(QStringLiteral("40"))).packing, 0);
    EXPECT_EQ(DateFlagsWord({9, 0, 0}), QStringLiteral("0001"));  // packing 9 keeps its low bits

    // Packing counts 1, sell-by 2 and best-before 4, so best-before alone gives 4 and all three
    // give 7.
    EXPECT_EQ(UnderlineWord({false, false, true}), QStringLiteral("4"));
    EXPECT_EQ(UnderlineWord({true, true, true}), QStringLiteral("7"));
    EXPECT_EQ(UnderlineWord({}), QStringLiteral("0"));
    // The four digits a scale answers read by their value: packing and best-before.
    const Underlines scale = ReadUnderline(basic::Variant(QStringLiteral("0005")));
    EXPECT_TRUE(scale.packing);
    EXPECT_FALSE(scale.sellBy);
    EXPECT_TRUE(scale.bestBefore);
    EXPECT_FALSE(ReadUnderline(basic::Variant()).packing);

    EXPECT_EQ(AlignmentWord(0), QStringLiteral("0000"));
    EXPECT_EQ(AlignmentWord(1), QStringLiteral("0001"));
    EXPECT_EQ(AlignmentWord(2), QStringLiteral("0002"));
    // The two tables number their alignments differently: a department's 3 and an article's 2 both
    // mean choice 2, while 3 is an error for an article. One reader cannot serve both.
    EXPECT_EQ(DepartmentAlignment(basic::Variant(QStringLiteral("0003"))), 2);
    EXPECT_EQ(ArticleAlignment(basic::Variant(QStringLiteral("0002"))), 2);
    EXPECT_THROW(ArticleAlignment(basic::Variant(QStringLiteral("0003"))), basic::BasicError);
}

class LabelLayouts : public commands::test::BuilderTest {};

TEST_F(LabelLayouts, AnArticleLayoutReplacesTheArticlesRowAndGoesOutAsCommand208)
{
    exec("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (1, 123, 'SALAME', 0)");
    exec("INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, LFLAG, DFLAGS, DSFLAG, FLAG) VALUES (1, 123, 3, '0001', '0000', "
         "'0', 0)");
    LayoutValues values;  // left alignment, nothing underlined
    // The key is department, article and label number. An article has a single layout row, so
    // saving label 5 removes label 3, and the last argument is stored in FLAG.
    SaveLayout(LayoutTable::Article, {"1", "123", "5"}, values, 1);
    EXPECT_EQ(rows("SELECT LABELN, LFLAG, DSFLAG, FLAG FROM ETIPLU"),
              (QList<QStringList>{{"5", "0000", "0", "1"}}));
    const std::optional<LayoutValues> loaded = LoadLayout(LayoutTable::Article, {"1", "123", "5"});
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->alignment, 0);
    EXPECT_FALSE(LoadLayout(LayoutTable::Article, {"1", "123", "3"}));

    ASSERT_TRUE(commands::Command208(sink));
    ASSERT_EQ(sink.work.size(), 1);
    EXPECT_TRUE(sink.work.first().startsWith(QStringLiteral("000208")));
    QTemporaryDir network;
    scalesim::SimConfig config;
    scalesim::ScaleMemory memory(network.path());
    const QStringList answers = scalesim::AnswerTextRecords(sink.work, config, memory);
    ASSERT_EQ(answers.size(), 1);
    // The seventh character of the answer, right after six leading ones, holds the result.
    EXPECT_EQ(answers.first().mid(6, 1), QStringLiteral("0"));  // accepted

    // A refused insert keeps the old row; an empty label number deletes nothing.
    rawExec("CREATE TRIGGER NO_LABEL BEFORE INSERT ON ETIPLU BEGIN SELECT RAISE(ABORT, 'no'); END");
    // The trigger's ABORT undoes only the insert itself, so a deletion made before it has to be
    // rolled back too for label 5 to survive.
    EXPECT_THROW(SaveLayout(LayoutTable::Article, {"1", "123", "7"}, values, 1), basic::BasicError);
    EXPECT_THROW(SaveLayout(LayoutTable::Article, {"1", "123", ""}, values, 1), basic::BasicError);
    EXPECT_EQ(rows("SELECT LABELN FROM ETIPLU"), (QList<QStringList>{{"5"}}));
}

TEST_F(LabelLayouts, DepartmentLayoutsKeepOneRowPerLabelAndADeletionIsFlagTwo)
{
    LayoutValues values;
    values.labelKind = 2;
    SaveLayout(LayoutTable::Department, {"1", {}, "3"}, values, 1);
    SaveLayout(LayoutTable::Department, {"1", {}, "5"}, values, 1);
    // Only the row of label 5 is replaced; it stays in the table with FLAG 2, and label 3 keeps
    // its 1.
    SaveLayout(LayoutTable::Department, {"1", {}, "5"}, values, 2);
    EXPECT_EQ(rows("SELECT LABELN, LABELT, FLAG FROM ETIREP ORDER BY LABELN"),
              (QList<QStringList>{{"3", "2", "1"}, {"5", "2", "2"}}));
    values.labelKind = -1;  // no label kind: refused before anything is deleted
    EXPECT_THROW(SaveLayout(LayoutTable::Department, {"1", {}, "3"}, values, 1), basic::BasicError);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM ETIREP"), (QList<QStringList>{{"2"}}));
}

TEST_F(LabelLayouts, IngredientTextsAndMarginThresholds)
{
    using namespace masters::departments;
    exec("INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (1, 9, 'SALE|PEPE' || char(210) || 'AGLIO', 0)");
    // Both the bar and character 210 are line separators in a stored list and become CR LF when it
    // is loaded.
    EXPECT_EQ(LoadIngredients("1", "9"), QStringLiteral("SALE\r\nPEPE\r\nAGLIO"));
    UpdateIngredients("1", "9", QStringLiteral("L'OLIO\r\nSALE"));
    // The new text is stored with its CR LF as typed, and FLAG goes from 0 to 1.
    EXPECT_EQ(rows("SELECT LISTA, FLAG FROM INGREDIENTI"), (QList<QStringList>{{"L'OLIO\r\nSALE", "1"}}));
    EXPECT_EQ(CutIngredients(QString(901, QLatin1Char('x'))).size(), 900);
    // A lone line feed counts as CR LF: a, CR, LF and b make 4.
    EXPECT_EQ(IngredientLength(QStringLiteral("a\nb")), 4);
    DeleteIngredients("1", "9");
    // The row outlives the deletion: loading returns nothing while the existence check still finds
    // it. Code that decides between insert and update must not rely on the load.
    EXPECT_FALSE(LoadIngredients("1", "9"));
    EXPECT_TRUE(IngredientRowExists("1", "9"));

    using namespace masters::articles;
    EXPECT_EQ(ThresholdRefusal("101", "5"), QStringLiteral("La percentuale non puo' superare il 100%."));
    // The limit is exclusive, so exactly 100 passes, and negative values are accepted.
    EXPECT_TRUE(ThresholdRefusal("100", "-5").isEmpty());
    EXPECT_EQ(RoundedThreshold("12,6"), QStringLiteral("13"));
    // Zero gives a value that is an empty string; text that is no number gives no value at all.
    // Callers have to tell the two apart.
    EXPECT_EQ(RoundedThreshold("0"), QString());
    EXPECT_FALSE(RoundedThreshold("abc"));
    InsertThresholds("1", "9", {"01", "40", "80", true});
    UpdateThresholds("1", "9", {"02", "30", "70", true});
    const std::optional<Thresholds> row = LoadThresholds("1", "9");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->colourClass, QStringLiteral("02"));
    EXPECT_EQ(row->redYellow, QStringLiteral("30"));
    EXPECT_EQ(GleamSelection("1", "9"), QStringLiteral("{Gleam.CODREP} = 1 AND {Gleam.CODPLU} = 9"));
    DeleteThresholds("1", "9");
    EXPECT_FALSE(ThresholdRowExists("1", "9"));
}

}  // namespace
