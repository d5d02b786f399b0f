// The BZ00VATE record: ten font and text lines at their offsets, the font byte as a number.
#include "importer/foreign/Bz00VarpRecord.h"
#include "importer/foreign/Bz00VateRecord.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;

TEST(Bz00VateRecord, EveryLineIsCutFromItsOffsets)
{
    EXPECT_EQ(Bz00Vate().problems(), QString());
    EXPECT_EQ(Bz00Vate().length(), 524);

    // Line k: font digit k % 10, text "Lk" with a leading blank, padded to 50.
    QString record = QStringLiteral("012345");
    for (int k = 1; k <= bz00vate::Lines; ++k)
        record += QString::number(k % 10) + QStringLiteral(" L%1").arg(k).leftJustified(50, QLatin1Char(' '));
    record += QStringLiteral("RRRRRR\r\n");
    ASSERT_EQ(record.size(), 524);
    ASSERT_EQ(record.mid(515, 1), QStringLiteral(" "));  // the last text byte of line 10

    const QHash<QString, QString> f = Bz00Vate().cut(record);
    EXPECT_EQ(f.value(bz00::Articolo), QStringLiteral("012345"));
    const struct {
        int line, font;  // a line and the offset of its font byte
    } at[] = {{1, 6}, {2, 57}, {3, 108}, {4, 159}, {7, 312}, {10, 465}};
    for (const auto& a : at) {
        EXPECT_EQ(f.value(bz00vate::Font(a.line)), record.mid(a.font, 1)) << a.line;
        EXPECT_EQ(f.value(bz00vate::Font(a.line)), QString::number(a.line % 10)) << a.line;
        EXPECT_EQ(f.value(bz00vate::Riga(a.line)), record.mid(a.font + 1, 50)) << a.line;
        EXPECT_TRUE(f.value(bz00vate::Riga(a.line)).startsWith(QStringLiteral(" L%1 ").arg(a.line))) << a.line;
    }
    // A record cut short leaves the missing lines empty.
    const QHash<QString, QString> shortCut = Bz00Vate().cut(record.left(60));
    EXPECT_EQ(shortCut.value(bz00vate::Font(2)), QStringLiteral("2"));
    EXPECT_EQ(shortCut.value(bz00vate::Riga(2)), QStringLiteral(" L"));
    EXPECT_EQ(shortCut.value(bz00vate::Riga(3)), QString());
}

TEST(Bz00VateRecord, AFontIsItsDigitAndAnythingElseIsZero)
{
    const struct {
        const char* field;
        int value;
    } cases[] = {{"0", 0}, {"3", 3}, {"9", 9}, {" ", 0}, {"A", 0}, {"-", 0}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Bz00VateFontValue(QString::fromLatin1(c.field)), c.value) << c.field;
}

}  // namespace
}  // namespace talvero::test
