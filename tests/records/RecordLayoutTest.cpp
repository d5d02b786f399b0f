/*
 * Checks the descriptions of fixed-column records, which compose a line from named values and cut
 * a line back into them. Columns count from one, fields lie end to end, and problems() returns an
 * empty text for a layout that keeps to this. The program's own layouts all go through that check;
 * small layouts made here then show composing, cutting and the treatment of nulls and short lines,
 * and LayoutFor is asked to recognise written lines. The last tests cover the preparation of
 * texts, where breaks become character 210.
 */
#include "records/ArticleFields.h"
#include "records/CommandLayouts.h"
#include "records/ReceiveLayouts.h"
#include "records/RecordLayout.h"
#include "platform/basic/BasicError.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::records;

namespace {

TEST(RecordLayout, EveryCommandLayoutIsContiguousFromColumnOneToItsDeclaredLength)
{
    // A failed check does not end the loop, so one run names every faulty layout.
    for (const RecordLayout* layout : AllCommandLayouts() + AllReceiveLayouts())
        EXPECT_EQ(layout->problems(), QString()) << layout->name().toStdString();
}

TEST(RecordLayout, ProblemsNameTheGapTheOverlapAndTheWrongLength)
{
    // In the first layout A takes columns 1 and 2, so B is due at 3 and its start at 4 leaves a
    // gap. In the second A runs to 3 and B starts on it. The third ends at 3 but declares 5. A
    // width of -1 means up to the end of the line, so only the last field may have it.
    EXPECT_TRUE(RecordLayout("gap", 6, {Num(1, 2, "A"), Num(4, 3, "B")}).problems().contains("B starts at 4"));
    EXPECT_TRUE(RecordLayout("overlap", 4, {Num(1, 3, "A"), Num(3, 2, "B")}).problems().contains("B starts at 3"));
    EXPECT_TRUE(RecordLayout("length", 5, {Num(1, 3, "A")}).problems().contains("declared length 5"));
    EXPECT_TRUE(RecordLayout("open", 0, {Num(1, -1, "A"), Num(2, 1, "B")}).problems().contains("not the last"));
}

TEST(RecordLayout, ComposesByKindAndCutsTheSameFieldsBack)
{
    // The line is made of 0, 007, "AB  ", X and 77777, fourteen columns in all. The custom field
    // reads the source value 7 and not the padded 007, which would have given 00700.
    const RecordLayout layout(
        "t", 14,
        {Fixed(1, "prefix", "0"), Num(2, 3, "N"), Txt(5, 4, "T"), Stored(9, 1, "S"),
         Custom(10, 5, "C", [](const FieldSource& row) { return row("N").toString().repeated(5).left(5); })});
    const QString line = layout.compose(MapSource({{"N", 7}, {"T", "AB"}, {"S", "X"}}));
    EXPECT_EQ(line, QStringLiteral("0007AB  X77777"));
    const auto back = layout.cut(line);
    EXPECT_EQ(back.value("N"), "007");
    EXPECT_EQ(back.value("T"), "AB  ");
    EXPECT_EQ(back.value("C"), "77777");
}

TEST(RecordLayout, NumberFieldsPadCutAndZeroANullWhileTextRefusesIt)
{
    const RecordLayout layout("t", 4, {Num(1, 4, "N")});
    EXPECT_EQ(layout.compose(MapSource({{"N", 12345}})), "1234");  // an over-long value keeps its first characters
    // A name the source lacks reads as null, which a number field writes as zeros.
    EXPECT_EQ(layout.compose(MapSource({})), "0000");
    const RecordLayout text("t", 4, {Txt(1, 4, "T")});
    EXPECT_THROW(text.compose(MapSource({})), basic::BasicError);
    // The last argument of Txt lets the field take a null and fill it with blanks; without it
    // compose throws, as above.
    EXPECT_EQ(RecordLayout("t", 4, {Txt(1, 4, "T", true)}).compose(MapSource({})), "    ");
}

TEST(RecordLayout, FieldsBeyondTheEndOfAShortLineAreEmpty)
{
    // The line ends inside DESOPE, which gives the three characters there are, without padding.
    const auto values = Layout204Write().cut(QStringLiteral("0002040000000000005MAR"));
    EXPECT_EQ(values.value("CODOPE"), "005");
    EXPECT_EQ(values.value("DESOPE"), "MAR");
    EXPECT_EQ(Layout206Write().cut(QStringLiteral("00020600000000000012")).value("EANSCO"), QString());
}

TEST(RecordLayout, FromOffsetsCountsFromZero)
{
    const RecordLayout layout = RecordLayout::fromOffsets("import", 5, {{"A", 0, 2}, {"B", 2, 3}});
    EXPECT_EQ(layout.problems(), QString());
    // B has offset 2 and width 3, so it takes columns 3 to 5.
    EXPECT_EQ(layout.cut("12345").value("B"), "345");
}

// One field cut alone is what cut() gives it: the last of two of a name, empty beyond a short line
// or for a name the layout lacks.
TEST(RecordLayout, OneFieldIsCutAsTheWholeCutGivesIt)
{
    // A is there twice on purpose: the later one, at offset 5, wins and gives 67. R is open and
    // takes the rest of the line, and X below is a name the layout lacks.
    const RecordLayout layout = RecordLayout::fromOffsets("import", 9, {{"A", 0, 2}, {"B", 2, 3}, {"A", 5, 2}, {"R", 7, -1}});
    for (const QString& line : {QStringLiteral("123456789"), QStringLiteral("1234"), QString()})
        for (const char* name : {"A", "B", "R", "X"})
            EXPECT_EQ(layout.cutField(line, name), layout.cut(line).value(name)) << qPrintable(line) << " " << name;
    EXPECT_EQ(layout.cutField("123456789", "A"), "67");
}

TEST(RecordLayout, LayoutForFindsTheLayoutOfAWrittenLine)
{
    // The command code alone does not decide, since writing and deleting share 204. The result
    // points to the shared layout itself, so the checks compare addresses, and a caller has to
    // expect null for an unknown code such as 999 below.
    EXPECT_EQ(LayoutFor("0002040001000000007"), &Layout204Delete());
    EXPECT_EQ(LayoutFor(QStringLiteral("0002070000000100000123")), &Layout207Write());
    EXPECT_EQ(LayoutFor(QStringLiteral("0002090000000100"
                                       "000123"
                                       "1")),
              &Layout209Rest());
    EXPECT_EQ(LayoutFor(QStringLiteral("0002360C0000000000000000000")), &Layout236(3));
    EXPECT_EQ(LayoutFor(QStringLiteral("0002350000000000"
                                       "1Bilance Bloccate")),
              &Layout235Lock());
    EXPECT_EQ(LayoutFor(QStringLiteral("0009990000000000")), nullptr);
}

struct ScaleLinesCase {
    const char* name;
    QString text;
    QString expected;
};

class ScaleLinesTest : public ::testing::TestWithParam<ScaleLinesCase> {};

TEST_P(ScaleLinesTest, SeparatorsBecomeCode210) { EXPECT_EQ(ScaleLines(GetParam().text), GetParam().expected); }

// 0xD2 is 210, the character that separates lines in the prepared texts.
const QString S = QString(QChar(0xD2));

// CR LF is one break and gives one separator, but LF CR is two lone breaks and gives two, so the
// pair has to be looked for in that order before the single characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleLinesTest,
    ::testing::Values(ScaleLinesCase{"Pipe", "A|B", "A" + S + "B"}, ScaleLinesCase{"CrLf", "A\r\nB", "A" + S + "B"},
                      ScaleLinesCase{"LoneCr", "A\rB", "A" + S + "B"}, ScaleLinesCase{"LoneLf", "A\nB", "A" + S + "B"},
                      ScaleLinesCase{"LfCr", "A\n\rB", "A" + S + S + "B"}, ScaleLinesCase{"Plain", "AB", "AB"}),
    [](const auto& info) { return std::string(info.param.name); });

// Ingredient lists keep their lone breaks for the control characters to go afterwards: only a
// CR LF and "|" become code 210, then every character below 32 is dropped and the trailing
// blanks and separators with it.
TEST(IngredientText, CrLfAndPipeBecomeCode210AndControlCharactersGo)
{
    EXPECT_EQ(ScaleLines(QStringLiteral("A\nB\rC"), LoneBreaks::Kept), QStringLiteral("A\nB\rC"));
    EXPECT_EQ(ScaleLines(QStringLiteral("A\r\nB|C"), LoneBreaks::Kept), "A" + S + "B" + S + "C");
    // The literal is split after \x01 because B is a hex digit and would be read as part of the
    // escape. The blank at the end stays, as only control characters go here.
    EXPECT_EQ(StripControlChars(QStringLiteral("\tA\x01" "B\x1F ")), QStringLiteral("AB "));
    EXPECT_EQ(StripControlChars(QStringLiteral("Sale, pepe")), QStringLiteral("Sale, pepe"));
    // CR LF and "|" first become separators, then the lone line feed and the tab are dropped,
    // which joins pepe and aromi. What is left at the end, blanks and two separators, is cut off.
    // With the control characters dropped first, the CR LF after Sale would be lost.
    EXPECT_EQ(PreparedIngredients(basic::Variant(QStringLiteral("Sale\r\npepe\n\taromi | \r\n"))),
              "Sale" + S + "pepearomi");
    // A null list gives an empty text and does not throw, unlike a null in a plain text field of a
    // layout.
    EXPECT_EQ(PreparedIngredients(basic::Variant::null()), QString());
}

}  // namespace
