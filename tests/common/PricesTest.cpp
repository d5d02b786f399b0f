#include "common/NumberText.h"
#include "common/Prices.h"
#include "state/ProgramState.h"

#include "support/QtPrint.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::common;
using basic::Variant;

namespace {

class LireMode {
public:
    explicit LireMode(int16_t mode) { mainwin::ModoLire = mode; }
};

struct ApplyCase {
    const char* name;
    const char* price;
    const char* percentage;
    int16_t lire;
    const char* expected;
};

class ApplicaPercentualeCases : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplicaPercentualeCases, Result)
{
    const ApplyCase& c = GetParam();
    LireMode mode(c.lire);
    EXPECT_EQ(ApplicaPercentuale(QString::fromUtf8(c.price), QString::fromUtf8(c.percentage)),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplicaPercentualeCases,
    ::testing::Values(
        ApplyCase{"PointAsComma", "10", "12.5", 0, "11,25"}, ApplyCase{"Comma", "10", "12,5", 0, "11,25"},
        ApplyCase{"EmptyPercentage", "10", "", 0, "10"}, ApplyCase{"UnreadablePercentage", "10", "abc", 0, "10"},
        ApplyCase{"EmptyPrice", "", "5", 0, ""}, ApplyCase{"EmptyPriceLire", "", "5", 1, "0"},
        ApplyCase{"Lire", "10000", "10", 1, "11000"}, ApplyCase{"HalfCent", "999", "0,05", 0, "999,5"},
        ApplyCase{"HalfCentLire", "999", "0,05", 1, "999"}, ApplyCase{"TieToEvenDown", "0,125", "0", 0, "0,12"},
        ApplyCase{"TieToEvenUp", "0,375", "0", 0, "0,38"}, ApplyCase{"ThousandsLire", "1.234,56", "0", 1, "1234"},
        ApplyCase{"NegativeLire", "-1234,56", "0", 1, "-1234"}, ApplyCase{"WholeResult", "10", "10", 0, "11"}),
    talvero::test::CaseName{});

TEST(Percentages, AddDifferenceAndChange)
{
    EXPECT_FLOAT_EQ(AddPercentuale(Variant(10.0f), Variant(22.0f)), 12.2f);
    EXPECT_FLOAT_EQ(AddPercentuale(Variant(QStringLiteral("10,5")), Variant(QStringLiteral("10"))), 11.55f);
    EXPECT_EQ(AddPercentuale(Variant(QStringLiteral("abc")), Variant(10.0f)), 0.0f);
    EXPECT_EQ(AddPercentuale(Variant::null(), Variant(10.0f)), 0.0f);
    EXPECT_FLOAT_EQ(CalcDifferenza(12.2f, 15.0f), 2.8f);
    EXPECT_EQ(CalcPercentuale(10.0f, 12.5f), QStringLiteral("25"));
    EXPECT_EQ(CalcPercentuale(3.0f, 4.0f), QStringLiteral("33,33333"));
    EXPECT_EQ(CalcPercentuale(0.0f, 4.0f), QString());  // no cost: no mark-up
}

TEST(LireEuro, WorkedValues)
{
    struct {
        Variant in;
        float euro;
    } toEuro[] = {{Variant(int32_t(10000)), 5.16f},
                  {Variant(int32_t(1000)), 0.52f},
                  {Variant(int32_t(10)), 0.01f},
                  {Variant(int32_t(9)), 0.0f},
                  {Variant(int32_t(0)), 0.0f},
                  {Variant(QString()), 0.0f},
                  {Variant(1936.27), 1.0f},
                  {Variant(QStringLiteral("1.936,27")), 1.0f},
                  {Variant(QStringLiteral("abc")), 0.0f},
                  {Variant(int32_t(-10000)), -5.16f}};
    for (const auto& c : toEuro)
        EXPECT_EQ(LireToEuro(c.in), c.euro) << c.in.toString().toStdString();

    struct {
        Variant in;
        int32_t lire;
    } toLire[] = {{Variant(1.0), 1930},
                  {Variant(0.01), 10},
                  {Variant(5.16f), 9990},
                  {Variant(12.5), 24200},
                  {Variant(-1.0), -1940},
                  {Variant(QString()), 0},
                  {Variant(QStringLiteral("12,50")), 24200},
                  {Variant(1e7), 0}};
    for (const auto& c : toLire)
        EXPECT_EQ(EuroToLire(c.in), c.lire) << c.in.toString().toStdString();
}

TEST(NumberText, SqlForms)
{
    EXPECT_EQ(NumToDot(12.5f), QStringLiteral("12.5"));
    EXPECT_EQ(NumToDot(0.5f), QStringLiteral(".5"));
    EXPECT_EQ(NumToDot(5.0f), QStringLiteral("5"));
    EXPECT_EQ(NumToDot(5.16f), QStringLiteral("5.16"));
    EXPECT_EQ(NumToDot(0.0f), QStringLiteral("0"));
    EXPECT_EQ(NumToDot(-0.25f), QStringLiteral("-.25"));
    EXPECT_EQ(NumToDot(123456.78f), QStringLiteral("123456.8"));
    EXPECT_EQ(NumToDot(LireToEuro(Variant(int32_t(10000)))), QStringLiteral("5.16"));
    EXPECT_EQ(CommaToDot(TogliPunti(QStringLiteral("1.234,50"))), QStringLiteral("1234.50"));
    EXPECT_EQ(CommaToDot(QStringLiteral("1,2,3")), QStringLiteral("1.2,3"));
    EXPECT_EQ(CommaToDotAll(QStringLiteral("1,2,3")), QStringLiteral("1.2.3"));
}

TEST(CalcMargine, Cases)
{
    EXPECT_EQ(CalcMargine(QStringLiteral("1500"), QStringLiteral("2250"), QStringLiteral("10,00")),
              QStringLiteral("750"));
    EXPECT_EQ(CalcMargine(QStringLiteral("1500"), QStringLiteral("2250"), QStringLiteral("0,80")),
              QStringLiteral("2130"));
    EXPECT_EQ(CalcMargine(QStringLiteral("1500"), QStringLiteral("2250"), QStringLiteral("0.80")),
              QStringLiteral("2130"));
    EXPECT_EQ(CalcMargine(QStringLiteral("1500"), QStringLiteral("1050"), QStringLiteral("10")),
              QStringLiteral("-450"));
    for (const char* cost : {"0", "", "abc", "-3"})
        EXPECT_EQ(CalcMargine(QStringLiteral("1500"), QStringLiteral("2250"), QString::fromUtf8(cost)),
                  QStringLiteral("0"))
            << cost;
    EXPECT_EQ(CalcMargine(QStringLiteral("x"), QStringLiteral("2250"), QStringLiteral("10")), QString());
    EXPECT_EQ(CalcMargine(QStringLiteral("1500"), QString(), QStringLiteral("10")), QString());
}

TEST(FormatPeso, Cases)
{
    EXPECT_EQ(FormatPeso(QStringLiteral("12345")), QStringLiteral("12,345"));
    EXPECT_EQ(FormatPeso(QStringLiteral("1000")), QStringLiteral("1,000"));
    EXPECT_EQ(FormatPeso(QStringLiteral("5")), QStringLiteral("0,005"));
    EXPECT_EQ(FormatPeso(QString()), QStringLiteral("0,000"));
    EXPECT_EQ(FormatPeso(QStringLiteral("0012345")), QStringLiteral("12,345"));
}

}  // namespace
