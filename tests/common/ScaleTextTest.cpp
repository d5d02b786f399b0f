#include "common/ScaleText.h"
#include "platform/basic/BasicError.h"
#include "common/XmlEntities.h"
#include "common/AnsiText.h"
#include "state/Setup.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::common;

namespace {

QChar ch(int code) { return AnsiChar(static_cast<unsigned char>(code)); }

TEST(ConvertScaleMarkup, FirstOccurrenceOfEachMarker)
{
    const QString text = QString(ch(211)) + QStringLiteral("a") + ch(211) + ch(230) + ch(249) + ch(243);
    const QString expected =
        QString(QChar(5)) + QStringLiteral("1a") + ch(211) + QChar(5) + QStringLiteral("K") + ch(249) + ch(243);
    EXPECT_EQ(ConvertScaleMarkup(text), expected);
    EXPECT_EQ(ConvertScaleMarkup(QString(ch(220))), QString(QChar(5)) + QStringLiteral("A"));
}

TEST(StripNonAscii, KeepsCodes1To126)
{
    EXPECT_EQ(StripNonAscii(QStringLiteral("TB 1,234kg") + QString(5, QChar(0))), QStringLiteral("TB 1,234kg"));
    EXPECT_EQ(StripNonAscii(QStringLiteral("A") + ch(200) + QChar(127) + QStringLiteral("B")), QStringLiteral("AB"));
}

TEST(SplitEan128Field, Cases)
{
    auto& sep = settings::setup().EAN128CharSeparator;
    sep = 29;
    const QString gs(QChar(29));
    struct {
        QString in;
        int16_t max;
        QString field, rest;
    } cases[] = {
        {QStringLiteral("AB") + gs + QStringLiteral("CD"), 20, QStringLiteral("AB"), gs + QStringLiteral("CD")},
        {QStringLiteral("ABCDEFGH"), 6, QStringLiteral("ABCDEF"), QStringLiteral("GH")},
        {QStringLiteral("ABC"), 6, QStringLiteral("ABC"), QString()},
        {QStringLiteral("ABCDEFGH") + gs + QStringLiteral("X"), 3, QStringLiteral("ABC"),
         QStringLiteral("DEFGH") + gs + QStringLiteral("X")},
        {QStringLiteral("ABC") + gs, 3, QStringLiteral("ABC"), gs},
    };
    for (const auto& c : cases) {
        QString text = c.in, field;
        SplitEan128Field(text, field, c.max);
        EXPECT_EQ(field, c.field);
        EXPECT_EQ(text, c.rest);
    }
    QString text = QStringLiteral("A"), field;
    EXPECT_THROW(SplitEan128Field(text, field, -1), basic::BasicError);
    sep = 300;
    EXPECT_THROW(SplitEan128Field(text, field, 3), basic::BasicError);
    sep = 29;
}

TEST(Tags, SplitAtTheFirstAngleBracket)
{
    struct {
        const char* in;
        const char* before;
        const char* from;
    } cases[] = {{"<a>", "", "<a>"}, {"12<b>", "12", "<b>"}, {"abc", "", "abc"}, {"", "", ""}};
    for (const auto& c : cases) {
        const QString in = QString::fromUtf8(c.in);
        EXPECT_EQ(TextBeforeTag(in), QString::fromUtf8(c.before)) << c.in;
        EXPECT_EQ(TextFromTag(in), QString::fromUtf8(c.from)) << c.in;
    }
}

TEST(TrimRightSet, Cases)
{
    EXPECT_EQ(TrimRightSet(QStringLiteral("ABC  "), QStringLiteral(" ")), QStringLiteral("ABC"));
    EXPECT_EQ(TrimRightSet(QStringLiteral("   "), QStringLiteral(" ")), QString());
    EXPECT_EQ(TrimRightSet(QStringLiteral("A B"), QStringLiteral(" ")), QStringLiteral("A B"));
    EXPECT_EQ(TrimRightSet(QStringLiteral("A |") + ch(210) + QStringLiteral(" "), QStringLiteral(" ") + ch(210)),
              QStringLiteral("A |"));
}

// The rows the schema upgrade writes into ISO8859: 34, 38, 60, 62 and 160..255.
class EncodeXmlTextTest : public ::testing::Test {
protected:
    void TearDown() override { Iso8859Table.fill(QString()); }
    static void loadUpgradeRows()
    {
        for (int c : {34, 38, 60, 62})
            Iso8859Table[c] = QStringLiteral("&x");
        for (int c = 160; c <= 255; ++c)
            Iso8859Table[c] = QStringLiteral("&x");
    }
};

TEST_F(EncodeXmlTextTest, WithTheTableLoaded)
{
    loadUpgradeRows();
    const auto enc = [](const QString& s) { return EncodeXmlText(basic::Variant(s)); };
    EXPECT_EQ(enc(QStringLiteral("A&B <1>")), QStringLiteral("A&#38;B &#60;1&#62;"));
    EXPECT_EQ(enc(QStringLiteral("RIGA1|RIGA2")), QStringLiteral("RIGA1&#xA;RIGA2"));
    EXPECT_EQ(enc(QStringLiteral("L'ORO")), QStringLiteral("L'ORO"));
    EXPECT_EQ(enc(QStringLiteral("&&x>")), QStringLiteral("&#38;&#38;x&#62;"));
    EXPECT_EQ(enc(QString()), QString());
    EXPECT_EQ(enc(QString::fromUtf8("perché \"sì\" €")),
              QStringLiteral("perch&#233; &#34;s&#236;&#34; ") + QChar(0x20AC));
    EXPECT_EQ(EncodeXmlText(basic::Variant::null()), QString());
    EXPECT_EQ(EncodeXmlText(basic::Variant(12.5)), QStringLiteral("12,5"));
}

TEST_F(EncodeXmlTextTest, EmptyOrBlankSlotsEncodeOnlyTheLineSeparator)
{
    Iso8859Table[38] = QStringLiteral("   ");
    EXPECT_EQ(EncodeXmlText(basic::Variant(QStringLiteral("A&B <1>|"))), QStringLiteral("A&B <1>&#xA;"));
}

}  // namespace
