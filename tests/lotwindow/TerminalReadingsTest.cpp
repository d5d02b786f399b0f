/*
 * Checks how the texts a weighing terminal sends become what the window shows. A record is cut by
 * column into status, unit and weights, and a field that is no plain weight turns into dashes. In
 * these cases the status alone decides acceptable(), while a spoiled net is told apart by
 * netNoWeight. The shorter answers on tare, current scale, selection and identity are each read by
 * a function of their own.
 */
#include "lotwindow/TerminalReadings.h"

#include <gtest/gtest.h>

namespace talvero::lotwindow {
namespace {

// 43 characters: status in column 1, unit in column 3, then nine-character fields starting at
// columns 5, 15, 25 and 35. The last one, hires, is blank here and so reads as dashes.
const QString kStable = QStringLiteral("0 1     1.234     1.234     1.234          ");

TEST(TerminalWeightRecord, FieldsFollowEachOtherOverFortyThreeColumns)
{
    EXPECT_EQ(TerminalWeightRecord().problems(), QString());
}

TEST(TerminalWeightRecord, StableRecordShowsItsValuesAsTheyStand)
{
    const WeightReading r = ReadWeightRecord(kStable);
    EXPECT_EQ(r.status, "STABILE");
    EXPECT_EQ(r.unit, "kg");
    EXPECT_EQ(r.gross, "    1.234");
    EXPECT_EQ(r.net, "    1.234");
    EXPECT_EQ(r.tare, "    1.234");
    EXPECT_EQ(r.hires, "-------");
    EXPECT_TRUE(r.acceptable());
}

struct RecordCase {
    const char* name;
    QString record;
    QString status, unit, gross, net;
    // True only in the rows with status 0, even where the net is dashes, so it does not vouch for
    // the net.
    bool acceptable;
};

class WeightRecordCases : public testing::TestWithParam<RecordCase> {};

TEST_P(WeightRecordCases, Read)
{
    const RecordCase& c = GetParam();
    const WeightReading r = ReadWeightRecord(c.record);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.unit, c.unit);
    EXPECT_EQ(r.gross, c.gross);
    EXPECT_EQ(r.net, c.net);
    EXPECT_EQ(r.acceptable(), c.acceptable);
}

// Seven dashes without padding, whereas a weight keeps all nine characters of its field.
const QString kNone = QStringLiteral("-------");

INSTANTIATE_TEST_SUITE_P(
    TerminalWeightRecord, WeightRecordCases,
    testing::Values(
        RecordCase{"UnknownStatus", "7 1     1.234     1.234", "", "kg", "    1.234", "    1.234", false},
        RecordCase{"Dynamic", "1 0   120.000   118.500", "DINAMICO", "g", "  120.000", "  118.500", false},
        RecordCase{"Overload", "2 2   -------   -------", "SOVRACCARICO", "lb", kNone, kNone, false},
        RecordCase{"StatusFiveIsNA", "5 E         0         0", "N/A", "%", "        0", "        0", false},
        RecordCase{"LowerCaseUnit", "0 c     1.234", "STABILE", "N/A", "    1.234", kNone, true},
        RecordCase{"UnitA", "0 A     1.234", "STABILE", "N/A", "    1.234", kNone, true},
        RecordCase{"UnitC", "0 C        12        12", "STABILE", "PCS", "       12", "       12", true},
        RecordCase{"NegativeNet", "0 1     0.000    -0.350", "STABILE", "kg", "    0.000", "   -0.350", true},
        RecordCase{"BlankField", "0 1               1.234", "STABILE", "kg", kNone, "    1.234", true},
        RecordCase{"FieldCutShort", "0 1     1.2", "STABILE", "kg", kNone, kNone, true},
        RecordCase{"Empty", "", "", "N/A", kNone, kNone, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The terminal's answers that read as numbers but are no weights are never shown or converted.
TEST(TerminalWeightRecord, OnlyDigitsWithOneDecimalPointAreWeights)
{
    // A weight fills exactly nine characters, blanks included: 123456789 passes, 12345678 and
    // 1234567890 do not. A minus must touch the number.
    const std::pair<QString, bool> fields[] = {
        {"    1.234", true},  {"1.234    ", true},  {"123456789", true},  {"999999.99", true},  {"    -0.35", true},
        {"        0", true},  {"       .5", true},  {"2.147E+09", false}, {"188881E99", false}, {"1.0E+0300", false},
        {"   1e3   ", false}, {"   +1.234", false}, {"  - 1.234", false}, {"   1.234-", false}, {"  --1.234", false},
        {"   1 234 ", false}, {"  1.2.345", false}, {"         ", false}, {"      ...", false}, {"    0x1A2", false},
        {"   1,234 ", false}, {"1234567890", false}, {"12345678", false}, {QStringLiteral("    ١.234"), false},
    };
    for (const auto& [field, weight] : fields)
        EXPECT_EQ(WeightValue(field), weight ? field : QStringLiteral("-------")) << field.toStdString();
    // Ten digits run past the net's nine characters into the blank after it: no weight, and the
    // window is told that the net was not one.
    const WeightReading tenDigits = ReadWeightRecord(QStringLiteral("0 1     1.234 1234567890     0.000"));
    EXPECT_EQ(tenDigits.net, QStringLiteral("-------"));
    EXPECT_TRUE(tenDigits.netNoWeight);
    EXPECT_EQ(tenDigits.gross, QStringLiteral("    1.234"));
    // A blank net also shows dashes but is not flagged, which keeps a missing net apart from a
    // spoiled one.
    EXPECT_FALSE(ReadWeightRecord(QStringLiteral("0 1     1.234          ")).netNoWeight);
    // The final 5 falls in column 44, just past hires. Cutting the field there would show 1.234, a
    // different weight.
    EXPECT_EQ(ReadWeightRecord(QStringLiteral("0 1     1.234     1.234     0.000     1.2345")).hires, QStringLiteral("-------"));
}

TEST(TerminalAnswers, TareResultsByTheirFirstTwoLetters)
{
    // Case is ignored, and so is text after the two letters. A leading control character spoils
    // the match, while a leading è is passed over.
    const std::pair<QString, QString> cases[] = {
        {"TB", "TARA SETTATA"},         {"tb ok", "TARA SETTATA"},       {"T+", "TARA FUORI POSITIVO"},
        {"T-", "TARA FUORI NEGATIVO"}, {"ti", "TARA NON ESEGUIBILE"}, {"T", "N/A"},
        {"", "N/A"},                   {"\x01TB", "N/A"},               {QStringLiteral("\u00e8TB"), "TARA SETTATA"}};
    for (const auto& [answer, text] : cases)
        EXPECT_EQ(TareResultText(answer), text) << answer.toStdString();
}

TEST(TerminalAnswers, CurrentScaleFollowsTheNumberOfActiveScales)
{
    // In the rows of two to four characters the last one names the scale, so 1232 gives 2. The
    // longer 12332 gives 3, its fourth character. An answer without a usable scale gives 0, a
    // blank one -1.
    const std::pair<QString, int> cases[] = {{"13", 3},  {"123", 3}, {"1233", 3}, {"1232", 2}, {"1", 0},
                                             {"12x", 0}, {"", -1},   {"   ", -1},  {"12332", 3}};
    for (const auto& [answer, scale] : cases)
        EXPECT_EQ(CurrentScale(answer), scale) << answer.toStdString();
}

TEST(TerminalAnswers, SelectionAndIdentity)
{
    EXPECT_TRUE(SelectionSucceeded("SB"));
    EXPECT_TRUE(SelectionSucceeded("sb1"));
    EXPECT_FALSE(SelectionSucceeded(" SB"));
    EXPECT_FALSE(SelectionSucceeded("NB"));
    EXPECT_FALSE(SelectionSucceeded(""));
    EXPECT_EQ(TerminalIdentity(""), "P.C.");
    EXPECT_EQ(TerminalIdentity("   "), "P.C.");
    EXPECT_EQ(TerminalIdentity(" KV40-1 "), " KV40-1 ");
}

}  // namespace
}  // namespace talvero::lotwindow
