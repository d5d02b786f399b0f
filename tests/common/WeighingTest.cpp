#include "common/Weighing.h"
#include "state/Setup.h"

#include "support/QtPrint.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::common;

namespace {

struct PickCase {
    const char* name;
    int16_t source;
    int32_t measured, keyboard, label;
    const char* manual;
    int32_t weight, kind;
};

class WeightChoice : public ::testing::TestWithParam<PickCase> {
protected:
    void TearDown() override { settings::setup().SorgentePeso = 0; }
};

TEST_P(WeightChoice, WeightAndKind)
{
    const PickCase& c = GetParam();
    settings::setup().SorgentePeso = c.source;
    EXPECT_EQ(ScegliPeso(c.measured, c.keyboard, c.label), c.weight);
    EXPECT_EQ(GetTipoPeso(c.measured, c.keyboard, c.label, QString::fromUtf8(c.manual)), c.kind);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeightChoice,
                         ::testing::Values(PickCase{"LabelOnly", 0, 0, 0, 480, "", 480, 1},
                                           PickCase{"MeasuredFirst", 0, 700, 500, 480, "", 700, 2},
                                           PickCase{"NegativeSkipped", 0, -5, 500, 480, "", 500, 3},
                                           PickCase{"NoneManual", 0, 0, 0, 0, "1", 0, 3},
                                           PickCase{"NoneScanner", 0, 0, 0, 0, "", 0, 1},
                                           PickCase{"MeasuredOnlyManual", 1, 0, 500, 480, "1", 0, 3},
                                           PickCase{"ManualFlagExact", 1, 0, 500, 480, " 1", 0, 1},
                                           PickCase{"LabelSource", 2, 700, 500, 480, "", 480, 1},
                                           PickCase{"KeyboardSource", 3, 700, 500, 480, "", 500, 3},
                                           PickCase{"UnknownSource", 9, 700, 500, 480, "", 0, 1}),
                         talvero::test::CaseName{});

TEST(GetDesTipoPeso, Texts)
{
    EXPECT_EQ(GetDesTipoPeso(1), QStringLiteral("INSERIMENTO DA SCANNER"));
    EXPECT_EQ(GetDesTipoPeso(2), QStringLiteral("INSERIMENTO RILEVATO"));
    EXPECT_EQ(GetDesTipoPeso(3), QStringLiteral("INSERIMENTO MANUALE"));
    EXPECT_EQ(GetDesTipoPeso(101), QStringLiteral("VENDITA COMPLESSIVA"));
    EXPECT_EQ(GetDesTipoPeso(4), QStringLiteral("INSERIMENTO NON CODIFICATO"));
}

TEST(CalcPesoNetto, Cases)
{
    EXPECT_EQ(CalcPesoNetto(QStringLiteral("1000"), QStringLiteral("12")), QStringLiteral("880"));
    EXPECT_EQ(CalcPesoNetto(QStringLiteral("999"), QStringLiteral("10")), QStringLiteral("900"));
    EXPECT_EQ(CalcPesoNetto(QStringLiteral("1000"), QStringLiteral("0")), QStringLiteral("1000"));
    EXPECT_EQ(CalcPesoNetto(QStringLiteral("1000"), QString()), QStringLiteral("1000"));
    EXPECT_EQ(CalcPesoNetto(QStringLiteral("abc"), QStringLiteral("10")), QStringLiteral("0"));
    EXPECT_EQ(CalcPesoNetto(QStringLiteral(" 1000g"), QStringLiteral("2.5")), QStringLiteral("975"));
}

}  // namespace
