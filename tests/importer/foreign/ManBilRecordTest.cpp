// The MANBIL record: its layout, the one- and three-character codes read from their bytes, and
// the flag records that switch fields and text lines on and off.
#include "importer/foreign/ManBilFiles.h"
#include "importer/foreign/ManBilRecord.h"
#include "importer/shell/RecordReader.h"
#include "platform/files/Windows1252.h"
#include "state/ImporterState.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;

QString bytes(const QByteArray& b) { return files::FromWindows1252(b); }

TEST(ManBilRecord, TheLayoutCoversTheWholeRecord)
{
    EXPECT_EQ(ManBil().problems(), QString());
    EXPECT_EQ(ManBil().length(), 665);
}

TEST(ManBilRecord, OneCharacterCodesAreReadFromTheirByte)
{
    const std::pair<QByteArray, const char*> cases[] = {
        {"0", "0"},    {"9", "9"},      {"A", "10"},     {"Z", "35"},     {" ", "0"},    {"d", "0"},
        {"z", "22"},   {"[", "91"},     {"\xC7", "99"},  {"\xC8", "200"}, {"", "0"},
        // 0x80 to 0x9F decode to other characters (the euro sign, quotes): the byte counts.
        {"\x80", "28"}, {"\x9F", "59"}, {"\x96", "50"},
    };
    for (const auto& [code, value] : cases)
        EXPECT_EQ(CodAlfaToNum(bytes(code)), QString::fromLatin1(value)) << code.toHex().constData();
}

TEST(ManBilRecord, ThreeCharacterCodesAreReadPlaceByPlace)
{
    const std::pair<const char*, int> cases[] = {
        {"007", 7}, {" 12", 12}, {"12 ", 120}, {"A00", 1000}, {"A23", 1023}, {"Z99", 3599}, {"   ", 0}, {"123", 123},
    };
    for (const auto& [code, value] : cases)
        EXPECT_EQ(CodAlfa3ToNum(QString::fromLatin1(code)), value) << code;
}

class ManBilFlagsTest : public ::testing::Test {
protected:
    void SetUp() override { InizializzaRecordFlag(); }
    void TearDown() override { ResetImporterState(); }
    void apply(const QByteArray& raw)
    {
        ImportFormat format = FormatOf(6);
        format.layout = ManBil();
        sRecordFlag(ImportRecord(format, bytes(raw), 1));
    }
};

TEST_F(ManBilFlagsTest, AFileStartsWithEveryFieldOnButTheArticleNumberAndTenLines)
{
    EXPECT_TRUE(ManBilOn(manbil::Prezzo));
    EXPECT_TRUE(ManBilOn(manbil::CodAlfa));
    EXPECT_FALSE(ManBilOn(manbil::NumeroPlu));
    EXPECT_TRUE(ManBilOn(QStringLiteral("CrLf")));  // no flag: always read
    EXPECT_TRUE(ManBilLineOn(10));
    EXPECT_FALSE(ManBilLineOn(11));
    EXPECT_EQ(ManBilLineFlagCount(), 11);
}

TEST_F(ManBilFlagsTest, AFieldIsOnWhenItHoldsAnSOfEitherCase)
{
    apply(ManBilFlagRecord({{"CodAlfa", "S"}, {"Prezzo", "N"}, {"NumeroPlu", "  s"}, {"Iva", "SS"}, {"Tara", "X"}}));
    EXPECT_TRUE(ManBilOn(manbil::CodAlfa));
    EXPECT_FALSE(ManBilOn(manbil::Prezzo));
    EXPECT_TRUE(ManBilOn(manbil::NumeroPlu));
    EXPECT_TRUE(ManBilOn(manbil::Iva));
    EXPECT_FALSE(ManBilOn(manbil::Tara));
    EXPECT_FALSE(ManBilOn(manbil::Ean));  // blank: off
    apply(ManBilFlagRecord({{"Prezzo", "S"}}));
    EXPECT_TRUE(ManBilOn(manbil::Prezzo));
    EXPECT_FALSE(ManBilOn(manbil::CodAlfa));
}

TEST_F(ManBilFlagsTest, TenSeparatorsGiveTheLineFlagsFewerTheDefault)
{
    apply(ManBilFlagRecord({{"Testo", ManBilText({"S", "N", "S", "S", "s", "S", "S", "S", "S", "S", "S"})}}));
    EXPECT_TRUE(ManBilLineOn(1));
    EXPECT_FALSE(ManBilLineOn(2));
    EXPECT_TRUE(ManBilLineOn(5));
    EXPECT_TRUE(ManBilLineOn(11));  // the rest of the field, blanks after an S
    EXPECT_FALSE(ManBilLineOn(12));
    apply(ManBilFlagRecord({{"Testo", ManBilText({"S", "N", "S", "S", "S", "S", "S", "S", "S", "S"})}}));
    EXPECT_TRUE(ManBilLineOn(2));
    EXPECT_FALSE(ManBilLineOn(11));
}

}  // namespace
}  // namespace talvero::test
