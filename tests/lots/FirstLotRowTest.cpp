// The readers that take one row of a short code's lots take the first one written, whatever the
// order of its department, group and state.
#include "answers/sales/LotSale512.h"
#include "lots/LotLoading.h"
#include "lots/TraceLookups.h"
#include "state/Setup.h"

#include "lots/LotEngine.h"
#include "support/CaseName.h"

#include <functional>

using namespace talvero;

namespace {

// One reader and the text it must return; `read` is a function because the case values are built
// before SetUp has written the lots, so the call has to wait for the test body.
struct FirstRowCase {
    const char* name;
    std::function<QString()> read;
    const char* expected;
};

class FirstLotRow : public lots::test::LotEngineTest, public ::testing::WithParamInterface<FirstRowCase> {
protected:
    void SetUp() override
    {
        LotEngineTest::SetUp();
        // The setup is shared beyond this fixture, so the level found here is kept for TearDown to
        // put back.
        level_ = settings::setup().LivelloTracciabilita;
        settings::setup().LivelloTracciabilita = 2;
        // Short code 7, written in this order: two general lots, then three of department 1 (the
        // window's), the first of group 5; each set with a later state written first.
        const char* lots[][5] = {{"0", "0", "3", "G-A", "101"},
                                 {"0", "0", "0", "G-B", "102"},
                                 {"1", "5", "2", "D-A", "103"},
                                 {"1", "0", "3", "D-B", "104"},
                                 {"1", "0", "0", "D-C", "105"}};
        // Insertion order is what the cases rest on: a reader sorting by state would return G-B or
        // D-C, whose state is 0, instead of G-A or D-B. The lot's text goes into both RIGA1 and
        // IDKEY, so readers of either column are compared with the same names.
        for (const auto& lot : lots)
            exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, CODGM, STATUS, RIGA1, CODICE1, SERIALNUMBER, IDKEY, "
                                "FLAG) VALUES (7, %1, %2, %3, '%4', '1', %5, '%4', 0)")
                     .arg(QLatin1String(lot[0]), QLatin1String(lot[1]), QLatin1String(lot[2]), QLatin1String(lot[3]),
                          QLatin1String(lot[4])));
    }
    void TearDown() override
    {
        settings::setup().LivelloTracciabilita = level_;
        LotEngineTest::TearDown();
    }

private:
    int16_t level_ = 0;
};

TEST_P(FirstLotRow, IsTheFirstWritten) { EXPECT_EQ(GetParam().read(), QLatin1String(GetParam().expected)); }

QString loaded()
{
    lots::LotEntry entry;
    entry.department = QStringLiteral("1");  // the window's
    // A failed load gives a text no case expects, so it shows up as a mismatch.
    return lots::LoadData(entry, 7, 0) ? entry.columns[0].text : QStringLiteral("(failed)");
}

QString saleLot(qint64 department, qint64 group)
{
    return answers::sales::FindSaleLot(7, department, group, answers::sales::Generation::From40000).idKey;
}

// The expected lot shows which rows a reader considers. Ignoring the department gives G-A,
// department 1 in whatever group gives D-A, and department 1 with group 0 passes over D-A, which
// is in group 5, to reach D-B. Department 2 has no lots, so its sale falls back to the first
// general one.
INSTANTIATE_TEST_SUITE_P(
    , FirstLotRow,
    ::testing::Values(
        FirstRowCase{"AnyLotOfTheCode", [] { return lots::GetTestoRTRC(QStringLiteral("7"), 1); }, "G-A"},
        FirstRowCase{"LoadDateOfTheCode", [] { return lots::GetCampoRTRC(QStringLiteral("7"), 12); }, "G-A"},
        FirstRowCase{"GeneralLot", [] { return lots::GetTestoRTRCGenerale(QStringLiteral("7"), 1); }, "G-A"},
        FirstRowCase{"LotOfTheDepartment",
                     [] { return lots::GetLottoRTRC(QStringLiteral("7"), QStringLiteral("1")); }, "D-A"},
        FirstRowCase{"LotWindowsLot", loaded, "D-B"},
        FirstRowCase{"SaleInTheDepartmentsGroup", [] { return saleLot(1, 0); }, "D-B"},
        FirstRowCase{"SaleOfAnotherDepartment", [] { return saleLot(2, 0); }, "G-A"}),
    talvero::test::CaseName{});

}  // namespace
