#include "platform/files/Windows1252.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

using namespace talvero::files;

namespace {
// The characters of 0x80 to 0x9F as Windows maps them.
constexpr char16_t kExpected[32] = {u'€', 0x0081, u'‚',   u'ƒ', u'„',   u'…',   u'†', u'‡',   u'ˆ', u'‰', u'Š',
                                    u'‹', u'Œ',   0x008D, u'Ž', 0x008F, 0x0090, u'‘', u'’',   u'“', u'”', u'•',
                                    u'–', u'—',   u'˜',   u'™', u'š',   u'›',   u'œ', 0x009D, u'ž', u'Ÿ'};

TEST(Windows1252, EveryByteRoundTripsAndTheHighControlsMapAsWindows)
{
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray one(1, static_cast<char>(byte));
        const QString text = FromWindows1252(one);
        ASSERT_EQ(text.size(), 1);
        if (byte >= 0x80 && byte <= 0x9F)
            EXPECT_EQ(text.at(0).unicode(), kExpected[byte - 0x80]) << "byte " << byte;
        else
            EXPECT_EQ(text.at(0).unicode(), byte) << "byte " << byte;
        EXPECT_EQ(ToWindows1252(text), one) << "byte " << byte;
    }
    EXPECT_EQ(FromWindows1252(QByteArray("\x80")), QStringLiteral("€"));
}

// Long texts are read eight bytes (and written four characters) at a time: a high byte maps right
// both ways wherever it stands, next to others or alone, at the start, inside or at the end.
TEST(Windows1252, HighBytesMapWhereverTheyStandInALongText)
{
    for (int at = 0; at < 19; ++at) {
        QByteArray bytes(19, 'a');
        bytes[at] = '\x80';
        bytes[(at * 7) % 19] = '\x9F';
        bytes[18 - at] = '\xE9';
        QString expected;
        for (const char b : bytes) {
            const auto u = static_cast<unsigned char>(b);
            expected += u >= 0x80 && u <= 0x9F ? QChar(kExpected[u - 0x80]) : QChar(u);
        }
        EXPECT_EQ(FromWindows1252(bytes), expected) << "at " << at;
        EXPECT_EQ(ToWindows1252(expected), bytes) << "back at " << at;
        // Added piece by piece, cut anywhere: the same characters.
        QString pieces = QStringLiteral("x");
        AppendFromWindows1252(pieces, QByteArrayView(bytes).first(at));
        AppendFromWindows1252(pieces, QByteArrayView(bytes).sliced(at));
        EXPECT_EQ(pieces, QLatin1Char('x') + expected) << "cut at " << at;
    }
}

struct EncodeCase {
    const char* name;
    const char16_t* text;
    const char* bytes;
};

class Windows1252Encode : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(Windows1252Encode, WritesOneBytePerUnit)
{
    const QString text = QString::fromUtf16(GetParam().text);
    const QByteArray bytes = ToWindows1252(text);
    EXPECT_EQ(bytes, QByteArray(GetParam().bytes));
    EXPECT_EQ(bytes.size(), text.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Windows1252Encode,
    ::testing::Values(EncodeCase{"Latin1AndEuro", u"PROSCIUTTO Città €1,50",
                                 "PROSCIUTTO Citt\xE0 \x80"
                                 "1,50"},
                      EncodeCase{"UpperLatin1", u"ÿ\u00A0è", "\xFF\xA0\xE8"},
                      EncodeCase{"UnmappedC1Controls", u"\u0080\u009F", "??"},  // C1 controls Windows does not map
                      EncodeCase{"OutsideCodePage", u"\u0100Ω漢", "???"},  // outside the code page
                      EncodeCase{"SurrogatePair", u"a\U0001F600b", "a??b"},  // each half of a surrogate pair
                      EncodeCase{"Empty", u"", ""}),
    talvero::test::CaseName{});
}  // namespace
