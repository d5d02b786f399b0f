#include "BasicTestSupport.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Variant.h"

#include <gtest/gtest.h>

using namespace talvero::basic;

TEST(Variant, NullIntoNumberOrTextRaisesError94)
{
    const Variant n = Variant::null();
    EXPECT_TRUE(raisesError([&] { (void)n.toLong(); }, err::InvalidUseOfNull));
    EXPECT_TRUE(raisesError([&] { (void)n.toInt(); }, err::InvalidUseOfNull));
    EXPECT_TRUE(raisesError([&] { (void)n.toSingle(); }, err::InvalidUseOfNull));
    EXPECT_TRUE(raisesError([&] { (void)n.toDouble(); }, err::InvalidUseOfNull));
    EXPECT_TRUE(raisesError([&] { (void)n.toBool(); }, err::InvalidUseOfNull));
    EXPECT_TRUE(raisesError([&] { (void)n.toString(); }, err::InvalidUseOfNull));
    EXPECT_TRUE(raisesError([&] { (void)n.toDate(); }, err::InvalidUseOfNull));
    try {
        (void)n.toLong();
    } catch (const BasicError& e) {
        EXPECT_EQ(e.description(), QStringLiteral("Utilizzo non valido di Null"));
    }
}

TEST(Variant, EmptyIsZeroAndEmptyText)
{
    EXPECT_EQ(Variant().toLong(), 0);
    EXPECT_EQ(Variant().toDouble(), 0.0);
    EXPECT_EQ(Variant().toString(), QString());
    EXPECT_FALSE(Variant().toBool());
}

TEST(Variant, BooleanTrueIsMinusOne)
{
    EXPECT_EQ(Variant(true).toInt(), -1);
    EXPECT_EQ(Variant(true).toDouble(), -1.0);
    EXPECT_EQ(Variant(false).toLong(), 0);
    EXPECT_EQ(Variant(true).toString(), QStringLiteral("Vero"));
    EXPECT_EQ(Variant(false).toString(), QStringLiteral("Falso"));
}

struct BoolCase {
    const char* text;
    bool expected;
};
std::ostream& operator<<(std::ostream& os, const BoolCase& c) { return os << '"' << c.text << '"'; }
class VariantTextToBool : public ::testing::TestWithParam<BoolCase> {};
TEST_P(VariantTextToBool, Reads)
{
    EXPECT_EQ(Variant(GetParam().text).toBool(), GetParam().expected) << GetParam().text;
}
INSTANTIATE_TEST_SUITE_P(Table, VariantTextToBool,
                         ::testing::Values(BoolCase{"True", true}, BoolCase{"false", false}, BoolCase{"Vero", true},
                                           BoolCase{"FALSO", false}, BoolCase{"1", true}, BoolCase{"0", false},
                                           BoolCase{"-1", true}, BoolCase{"0,0", false}));

TEST(Variant, TextThatIsNeitherBoolNorNumberIsTypeMismatch)
{
    EXPECT_TRUE(raisesError([] { (void)Variant("si").toBool(); }, err::TypeMismatch));
}

TEST(Variant, Int64OutsideLongIsStoredAsDouble)
{
    EXPECT_EQ(Variant(int64_t{5}).type(), Variant::Type::Long);
    EXPECT_EQ(Variant(int64_t{3000000000}).type(), Variant::Type::Double);
    EXPECT_EQ(Variant(int64_t{3000000000}).toString(), QStringLiteral("3000000000"));
}

TEST(Variant, OtherWholeNumberTypesConvert)
{
    EXPECT_EQ(Variant(qint64{7}).type(), Variant::Type::Long);
    EXPECT_EQ(Variant(7u).toLong(), 7);
    EXPECT_EQ(Variant(static_cast<unsigned long long>(5000000000ull)).toDouble(), 5e9);
}
