// The sales work-table builds on small receipt fixtures: totals of 0, returns' costs, the last
// half hour and the user's departments.
#include "reports/DepartmentSlots.h"
#include "reports/OperatorAnalysis.h"
#include "reports/SalesWorkTables.h"

#include "db/Database.h"
#include "platform/basic/Dates.h"
#include "state/CurrentUser.h"
#include "state/ReportRange.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <functional>
#include <gtest/gtest.h>

namespace talvero::reports {
namespace {

// A receipt line of 26/12/2026: TIPOTRAN 0, article 10 of its department.
struct Sale {
    // oranr is hour and minute in one number, 2345 for 23:45. kind goes to PESOPEZZO, and negative
    // cents or cost make a return or a reduction.
    int receipt, dep, oper, oranr, kind, cents, cost = 0;
};

// One row of the case table: add the sales, set the user's departments, run the build, then
// compare each query's value as text. With an empty department list the build covers departments 1
// and 2 alike.
struct BuildCase {
    const char* name;
    std::vector<Sale> sales;
    QStringList userDepartments;
    std::function<bool()> build;
    std::vector<std::pair<const char*, const char*>> expect;  // a query's single value and what it is
};

// GoogleTest finds this by argument lookup when it prints a parameter, so it has to stay in the
// namespace of BuildCase; without it a failure would show the object's raw bytes.
void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.name; }

// add() writes the same date as SQL text. Changing one without the other would leave the builds
// without sales.
const QDate kDay{2026, 12, 26};
// FillRPReparti() takes its period as day numbers, unlike the slot builds, which take a date. kDay
// stands above because constants of one file are initialised in the order written.
const int32_t kDayNumber = int32_t(basic::DayNumber(kDay));

// These wrappers bring builds with different arguments down to the plain bool() that BuildCase
// holds. repFas() keeps parameters, so the cases call it from a lambda.
bool reparti() { return FillRPReparti(kDayNumber, kDayNumber); }
bool anaOpeTot() { return AnaOpeTot({}); }
bool opeFas() { return OpeFas(kDay, QStringLiteral("00:00"), QStringLiteral("23:59"), QStringLiteral("0000"), QStringLiteral("9999")); }
bool repFas(bool halfHours, const char* toHour = "23:59")
{
    return RepFas(kDay, QStringLiteral("00:00"), QString::fromLatin1(toHour), halfHours, QStringLiteral("0000"),
                  QStringLiteral("9999"));
}

// Amounts that cancel out, 500 and -500, give a total of 0, and the shares must then be 0 and not
// NULL. The same holds for a negative day: 50 in a day of -100 has share 0. RPREPARTI keeps shares
// in hundredths of a per cent, so 10000 is the whole. Costs lose their last digit the same way on
// both sides of zero, 1234 to 123 and -1234 to -123. For a user of department 2, 300 + 700 is the
// whole total, 10, without department 1's 1000.
const BuildCase kCases[] = {
    {"CancellingVariationsKeepTheShares",
     {{1, 1, 3, 900, 3, 500}, {2, 1, 3, 900, 4, -500}, {3, 2, 3, 900, 2, 1000}},
     {},
     reparti,
     {{"SELECT MAX(ABS(TOTREPARTO)) + MAX(ABS(INCREPARTO)) + MAX(ABS(INCREPOPR)) FROM RPREPARTI WHERE REPARTO = 1", "0"},
      {"SELECT INCREPARTO FROM RPREPARTI WHERE REPARTO = 2", "10000"},
      {"SELECT INCREPOPR FROM RPREPARTI WHERE REPARTO = 2", "10000"}}},
    {"OnlyVariationsGiveSharesOfZero",
     {{1, 1, 3, 900, 3, 500}, {2, 1, 3, 900, 4, -500}},
     {},
     reparti,
     {{"SELECT COUNT(*) FROM RPREPARTI", "2"}, {"SELECT SUM(ABS(INCREPARTO)) + SUM(ABS(INCREPOPR)) FROM RPREPARTI", "0"}}},
    {"GroupedAnalysisOfZeroAmounts",
     {{1, 1, 3, 900, 2, 0}, {2, 2, 3, 900, 2, 0}},
     {},
     anaOpeTot,
     {{"SELECT COUNT(*) FROM OPESISAT", "2"},
      {"SELECT SUM(ABS(TOTALE)) + SUM(ABS(TOTREP)) + SUM(ABS(PERTOT)) + SUM(ABS(PERREP)) FROM OPESISAT", "0"},
      {"SELECT COUNT(*) FROM OPESISAT WHERE PERTOT IS NULL OR PERREP IS NULL", "0"}}},
    {"OperatorHoursCostOfSalesAndReturnsInTenths",
     {{1, 1, 3, 900, 2, 1000, 1234}, {2, 1, 4, 900, 2, -1000, -1234}},
     {},
     opeFas,
     {{"SELECT COSTO FROM OPEFAS WHERE OPERATORE = 3", "123"}, {"SELECT COSTO FROM OPEFAS WHERE OPERATORE = 4", "-123"}}},
    {"DepartmentSlotsCostOfSalesAndReturnsInTenths",
     {{1, 1, 3, 900, 2, 1000, 1234}, {2, 2, 3, 900, 2, -1000, -1234}},
     {},
     [] { return repFas(false); },
     {{"SELECT COSTO FROM REPFAS WHERE REPARTO = 1", "123"}, {"SELECT COSTO FROM REPFAS WHERE REPARTO = 2", "-123"}}},
    {"OperatorSlotAgainstANegativeDay",
     {{1, 1, 3, 900, 2, 50}, {2, 1, 3, 1000, 2, -150}},
     {},
     opeFas,
     {{"SELECT INCTOT FROM OPEFAS WHERE ORAST = '09:00'", "0"}}},
    {"DepartmentSlotAgainstANegativeDay",
     {{1, 1, 3, 900, 2, 50}, {2, 1, 3, 1000, 2, -150}},
     {},
     [] { return repFas(false); },
     {{"SELECT INCTOT FROM REPFAS WHERE ORAST = '09:00'", "0"}}},
    {"TheLastHalfHourOfTheDay",
     {{1, 1, 3, 2345, 2, 700}},
     {},
     [] { return repFas(true); },
     {{"SELECT ORAST || '-' || ORAEN || ' ' || CAST(IMPORTO AS INTEGER) FROM REPFAS", "23:30-24:00 700"}}},
    {"TheLastHalfOfAnHourAsked",
     {{1, 1, 3, 845, 2, 700}},
     {},
     [] { return repFas(true, "08:59"); },
     {{"SELECT ORAST || '-' || ORAEN || ' ' || CAST(IMPORTO AS INTEGER) FROM REPFAS", "08:30-09:00 700"}}},
    {"DepartmentsOfTheUserAlone",
     {{1, 1, 3, 900, 2, 1000}, {2, 2, 3, 900, 2, 300}, {3, 2, 3, 1000, 2, 700}},
     {QStringLiteral("2")},
     reparti,
     {{"SELECT COUNT(*) FROM RPREPARTI WHERE REPARTO <> 2", "0"}, {"SELECT MAX(INCREPARTO) FROM RPREPARTI", "10000"}}},
    {"GroupedAnalysisOfTheUserAlone",
     {{1, 1, 3, 900, 2, 1000}, {2, 2, 3, 900, 2, 300}, {3, 2, 3, 1000, 2, 700}},
     {QStringLiteral("2")},
     anaOpeTot,
     {{"SELECT COUNT(*) FROM OPESISAT WHERE REPARTO <> 2", "0"}, {"SELECT MAX(TOTALE) FROM OPESISAT", "10"}}},
};

// The fixture serves the parameter cases and one plain TEST_F below. GetParam() fails in a plain
// test, so neither the constructor nor the helpers may call it.
class SalesBuildCasesTest : public test::ShopDatabaseTest, public ::testing::WithParamInterface<BuildCase> {
protected:
    SalesBuildCasesTest()
    {
        test::UseUpgradedSchema(shop);
        // AnaOpeTot() is given no dates and takes its period from these globals.
        DataInizio = DataFine = kDay;
    }
    // The cases write the global RepartiUtente; without this reset a later test would be limited
    // to the departments of the last case.
    ~SalesBuildCasesTest() override { settings::ResetCurrentUser(); }
    void add(const Sale& s)
    {
        // The clock time and ORANR come from the same number, 845 giving 08:45 through division
        // and remainder by 100, each padded to two digits. TOTALE and IMPORTO_NETTO share %8, and
        // a line counts one article and no weight.
        db().execute(QStringLiteral("INSERT INTO SCONTRINO (SCONTRINO, DATA, ORA, ORANR, OPERATORE, REPARTO, PLU, PESOPEZZO, "
                                    "TRANSAZIONE, TIPOTRAN, TOTALEARTICOLI, TOTALEPESO, TOTALE, IMPORTO_NETTO, MARGINE, COSTOPLU, "
                                    "TIPOPREZZO) VALUES (%1, '2026-12-26 00:00:00', '1899-12-30 %2:%3:00', %4, %5, %6, 10, %7, "
                                    "0, 0, 1, 0, %8, %8, 0, %9, 1)")
                         .arg(s.receipt)
                         .arg(s.oranr / 100, 2, 10, QChar(u'0'))
                         .arg(s.oranr % 100, 2, 10, QChar(u'0'))
                         .arg(s.oranr)
                         .arg(s.oper)
                         .arg(s.dep)
                         .arg(s.kind)
                         .arg(s.cents)
                         .arg(s.cost));
    }
    // A query's value as text, numbers in their shortest form.
    QString value(const char* sql)
    {
        const basic::Variant v = shop.scalar(QString::fromUtf8(sql));
        bool number = false;
        const double d = v.toString().toDouble(&number);
        // Makes 10.0 and 10 compare equal. The default form has six significant digits, so a
        // figure of a million or more would turn into exponent form; text such as "23:30-24:00
        // 700" is no number and passes unchanged.
        return number ? QString::number(d) : v.toString();
    }
    test::ScriptedUiScope ui;  // a box nobody expects fails
};

TEST_P(SalesBuildCasesTest, RunsToTheEndWithItsFigures)
{
    const BuildCase& c = GetParam();
    for (const Sale& s : c.sales)
        add(s);
    settings::RepartiUtente = c.userDepartments;
    // A failed build stops the case here, before the queries could judge a table it did not fill.
    ASSERT_TRUE(c.build());
    for (const auto& [sql, expected] : c.expect)
        EXPECT_EQ(value(sql), QString::fromUtf8(expected)) << sql;
}

// GoogleTest needs test names that are unique and made of letters, digits or underscores, which
// binds the name field of each case.
INSTANTIATE_TEST_SUITE_P(Builds, SalesBuildCasesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.name); });

// One-hour and half-hour steps sum a day alike, the last half hour included.
TEST_F(SalesBuildCasesTest, BothStepsSumADayAlike)
{
    // The times lie on both sides of the half hour: 08:15 and 08:45 share an hour but not a half
    // hour, while 12:30 and 12:59 share both.
    for (const Sale& s : std::vector<Sale>{{1, 1, 3, 815, 2, 100}, {2, 1, 3, 845, 0, 200}, {3, 1, 3, 2345, 2, 400},
                                           {4, 2, 3, 1230, 2, 800}, {5, 2, 3, 1259, 1, 1600}})
        add(s);
    // Adds up each department over its slots, so the text does not depend on the length of a slot.
    // The result reads department:amount:articles.
    const char* sums = "SELECT group_concat(R, ' ') FROM (SELECT REPARTO || ':' || CAST(SUM(IMPORTO) AS INTEGER) || ':' || SUM(NUMART) AS R "
                       "FROM REPFAS GROUP BY REPARTO ORDER BY REPARTO)";
    ASSERT_TRUE(repFas(false));
    // Read before the second build, which replaces the rows in REPFAS.
    const QString hours = value(sums);
    ASSERT_TRUE(repFas(true));
    EXPECT_EQ(value(sums), hours);
    // Department 1 has 100 + 200 + 400 in three articles, department 2 has 800 + 1600 in two.
    // Comparing with fixed figures as well catches both steps losing the same sale.
    EXPECT_EQ(hours, QStringLiteral("1:700:3 2:2400:2"));
    // The table now holds the half-hour build: five sales in four slots, the two after 12:30 in
    // one.
    EXPECT_EQ(value("SELECT group_concat(ORAST, ' ') FROM REPFAS"), QStringLiteral("08:00 08:30 12:30 23:30"));
}

}  // namespace
}  // namespace talvero::reports
