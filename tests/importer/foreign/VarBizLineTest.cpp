// The "|" lines of VARBIZPDV and VARBIZTPDV: fields from 0, the separators of the line as read.
#include "importer/foreign/VarBizLine.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;

// n fields "f0" to "f<n-1>" joined by "|".
QString fields(int n)
{
    QStringList f;
    for (int i = 0; i < n; ++i)
        f << QStringLiteral("f%1").arg(i);
    return f.join(QLatin1Char('|'));
}

TEST(VarBizLine, FieldsCountFromZeroAndKeepTheirBlanks)
{
    // The expected pieces run to separators + 2 entries: the fields themselves and one more empty
    // one at the end. For "5123|A#B" that is 1 separator, 2 fields and 3 pieces. Blanks around a
    // value stay in it.
    const struct {
        QString line;
        int separators;
        QStringList pieces;
    } cases[] = {
        {QString(), 0, {QString(), QString()}},
        {QStringLiteral("5123"), 0, {QStringLiteral("5123"), QString()}},
        {QStringLiteral("5123|A#B"), 1, {QStringLiteral("5123"), QStringLiteral("A#B"), QString()}},
        {QStringLiteral(" 5 | x |"), 2, {QStringLiteral(" 5 "), QStringLiteral(" x "), QString(), QString()}},
        {QStringLiteral("||"), 2, {QString(), QString(), QString(), QString()}},
    };
    for (const auto& c : cases) {
        const VarBizLine line(c.line);
        EXPECT_EQ(line.separators(), c.separators) << qPrintable(c.line);
        EXPECT_EQ(line.pieces(), c.pieces) << qPrintable(c.line);
    }
}

TEST(VarBizLine, SeventeenFieldsHoldSixteenSeparatorsAndAFieldBeyondIsEmpty)
{
    // Index 17 falls on the extra empty piece, while 40 lies past the whole list, so field() must
    // check its range and not just rely on that extra piece.
    const VarBizLine full(fields(17));
    EXPECT_EQ(full.separators(), 16);
    EXPECT_EQ(full.field(0), QStringLiteral("f0"));
    EXPECT_EQ(full.field(16), QStringLiteral("f16"));
    EXPECT_EQ(full.field(17), QString());
    EXPECT_EQ(full.field(40), QString());
    EXPECT_EQ(VarBizLine(fields(16)).separators(), 15);
    // Nothing is cut at 17 fields: a line of 20 still gives up its last one.
    EXPECT_EQ(VarBizLine(fields(20)).field(19), QStringLiteral("f19"));
}

}  // namespace
}  // namespace talvero::test
