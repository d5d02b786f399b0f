// The retention before the memory clear: which old rows go at each cut-off, which settings skip
// which step, and the condensing of old short-code sales into daily summary rows.
#include "reports/SalesRetention.h"

#include "platform/clock/FixedClock.h"
#include "reports/FiltroData.h"
#include "state/CurrentUser.h"
#include "state/ReportRange.h"
#include "state/Setup.h"
#include "support/CaseName.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <gtest/gtest.h>

namespace talvero::reports {
namespace {

// Runs ApplRetention on a shop database with a fixed clock and reads the tables back to see which
// rows went, stayed or were condensed. The constructor loads the settings and three lots that the
// tests build on, and each test adds its own receipts or sales before the call. Settings, user
// departments and the report range outlive a test, so the destructor resets them for the next one.
// sale() writes detail rows and summaries() reads the rows that replace them, told apart by PLU 0.
class SalesRetentionTest : public test::ShopDatabaseTest {
protected:
    SalesRetentionTest()
    {
        test::UseUpgradedSchema(shop);
        auto& s = settings::setup();
        s = settings::Setup{};
        // Counted back from 20 December 2024, 90 days reach 21 September 2024 and 730 days reach
        // 21 December 2022. The dates in the lots below and in the tests sit on either side of
        // these days, so a change here or to the clock means moving them too.
        s.Retention = 90;
        s.Retention_lotti = 730;
        s.Retention_lottiAnalitico = 90;
        // Lot 1 closed on the last day past the lot cut-off, lot 2 closed on the cut-off day,
        // lot 3 open and three years old (department 4).
        exec("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, STATUS, FLAG, DATA_CARICO) VALUES "
             "(1, 4, 0, 1, 10, 0, '2022-12-20 00:00:00'), (2, 4, 0, 2, 10, 0, '2022-12-21 00:00:00'), "
             "(3, 4, 0, 3, 1, 0, '2021-12-20 00:00:00')");
    }
    ~SalesRetentionTest() override
    {
        settings::setup() = settings::Setup{};
        settings::RepartiUtente.clear();
        ResetReportRange();
    }
    void exec(const QString& sql) { db().execute(sql); }
    void exec(const char* sql) { exec(QString::fromUtf8(sql)); }
    long count(const QString& sql) { return shop.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + sql).toLong(); }
    void raw(const char* sql) { test::RawExecUnchecked(db().handle(), QString::fromUtf8(sql)); }
    // A short-code sale of lot 3, department 4.
    void sale(const char* day, int receipt, int grams, int tipotran = 0, const char* time = "10:00:00")
    {
        // Each arg() call fills the lowest markers still open, so the calls must keep the order %1
        // to %5. PLU 10 makes this a detail row, since summary rows have PLU 0.
        exec(QStringLiteral("INSERT INTO SHORTCODE (SCONTRINO, DATA, DATANR, ORA, REPARTO, BILANCIA, TIPOTRAN, PLU, LOTTO, "
                            "TOTALEPESO, SERIALNUMBER, IDKEY, DESSHORT) VALUES (%1, '%2 00:00:00', 0, '1899-12-30 %3', 4, "
                            "1, %4, 10, 7, %5, 3, 'IT003', 'MANZO')")
                 .arg(receipt)
                 .arg(QLatin1String(day), QLatin1String(time))
                 .arg(tipotran)
                 .arg(grams));
    }
    // The summary rows: time, department, transaction type and weight.
    QList<QStringList> summaries()
    {
        // ORA is a timestamp on the base day 1899-12-30, so its time starts at character 12. The
        // list comparisons rely on the rows coming back in time order.
        return test::RawRows(db().handle(),
                             QStringLiteral("SELECT substr(ORA, 12), REPARTO, TIPOTRAN, TOTALEPESO, SCONTRINO, DESPLU, "
                                            "substr(DATA, 1, 10) FROM SHORTCODE WHERE PLU = 0 ORDER BY ORA"));
    }

    // Members are initialised before the constructor body runs, so the date is already fixed when
    // the fixture fills the database.
    clock::FixedClock now{QDateTime(QDate(2024, 12, 20), QTime(19, 30))};
    test::ScriptedUiScope ui;
};

// One row that goes and one that stays at its cut-off, by table.
struct CutOffCase {
    const char* name;
    const char* table;
    const char* gone;  // a WHERE of the row that goes
    const char* stays;  // a WHERE of the row that stays
};

class RetentionCutOffs : public SalesRetentionTest, public ::testing::WithParamInterface<CutOffCase> {};

// Each case fills the tables and runs the whole retention, then checks one table. Day number 45556
// is 21 September 2024, the cut-off day, and 45555 the day before, so a comparison off by one day
// fails one of the two counts.
TEST_P(RetentionCutOffs, RowsBeforeTheCutOffGoAndThoseOfTheCutOffDayStay)
{
    const CutOffCase& c = GetParam();
    for (const char* table : {"RP_GEN", "RP_OPE", "RP_GRP", "RP_DEP", "RP_VAT", "RP_PLU", "CLSSERALE", "TRCREAD"})
        exec(QStringLiteral("INSERT INTO %1 (DATANR) VALUES (45555), (45556)").arg(QLatin1String(table)));
    for (const char* table : {"SCONTRINO", "MOVIMENTI"})
        exec(QStringLiteral("INSERT INTO %1 (DATA) VALUES ('2024-09-20 18:00:00'), ('2024-09-21 00:00:00')")
                 .arg(QLatin1String(table)));
    // Lot 99 is missing from RTRC: its rows go whatever their date; lot 3's recent row stays.
    exec("INSERT INTO SHORTCODE (SCONTRINO, DATA, ORA, REPARTO, BILANCIA, PLU, LOTTO, SERIALNUMBER) VALUES "
         "(1, '2024-12-19 00:00:00', '1899-12-30 10:00:00', 4, 1, 10, 9, 99), "
         "(2, '2024-12-19 00:00:00', '1899-12-30 10:00:00', 4, 1, 10, 7, 3)");
    ApplRetention();
    EXPECT_EQ(count(QStringLiteral("%1 WHERE %2").arg(QLatin1String(c.table), QLatin1String(c.gone))), 0);
    EXPECT_EQ(count(QStringLiteral("%1 WHERE %2").arg(QLatin1String(c.table), QLatin1String(c.stays))), 1);
}

// No open lot goes, so that case repeats lot 1 as its first half; lot 3 is a year older than lot 1
// and survives because it is open. In the last case both sales have the same recent date, so the
// missing lot alone makes the difference.
INSTANTIATE_TEST_SUITE_P(
    Defaults, RetentionCutOffs,
    ::testing::Values(CutOffCase{"Receipts", "SCONTRINO", "DATA < '2024-09-21'", "DATA >= '2024-09-21'"},
                      CutOffCase{"Movements", "MOVIMENTI", "DATA < '2024-09-21'", "DATA >= '2024-09-21'"},
                      CutOffCase{"GeneralReport", "RP_GEN", "DATANR = 45555", "DATANR = 45556"},
                      CutOffCase{"OperatorReport", "RP_OPE", "DATANR = 45555", "DATANR = 45556"},
                      CutOffCase{"GroupReport", "RP_GRP", "DATANR = 45555", "DATANR = 45556"},
                      CutOffCase{"DepartmentReport", "RP_DEP", "DATANR = 45555", "DATANR = 45556"},
                      CutOffCase{"VatReport", "RP_VAT", "DATANR = 45555", "DATANR = 45556"},
                      CutOffCase{"PluReport", "RP_PLU", "DATANR = 45555", "DATANR = 45556"},
                      CutOffCase{"EveningCloses", "CLSSERALE", "DATANR = 45555", "DATANR = 45556"},
                      CutOffCase{"ScannedCodes", "TRCREAD", "DATANR = 45555", "DATANR = 45556"},
                      CutOffCase{"ClosedLots", "RTRC", "SERIALNUMBER = 1", "SERIALNUMBER = 2"},
                      CutOffCase{"OpenLotsStayWhateverTheirAge", "RTRC", "SERIALNUMBER = 1", "SERIALNUMBER = 3"},
                      CutOffCase{"SalesOfMissingLots", "SHORTCODE", "SERIALNUMBER = 99", "SERIALNUMBER = 3"}),
    test::CaseName{});

// Which steps run: the old receipt line (1), the validity date the lot upkeep gives (2), the
// old closed lot (3), the condensed sale (4).
struct SkipCase {
    const char* name;
    int retention, lots, condensing;
    const char* steps;
};

class RetentionSkips : public SalesRetentionTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(RetentionSkips, ASettingOfZeroSkipsItsStepOnly)
{
    const SkipCase& c = GetParam();
    auto& s = settings::setup();
    s.Retention = int16_t(c.retention);
    s.Retention_lotti = int16_t(c.lots);
    s.Retention_lottiAnalitico = int16_t(c.condensing);
    s.PrimaSogliaGiorni = 5000;
    exec("INSERT INTO SCONTRINO (DATA) VALUES ('2024-01-01 00:00:00')");
    sale("2024-06-10", 1, 500);
    ApplRetention();
    // The digits are appended in a fixed order, so the string tells which steps ran, not in what
    // sequence.
    QString ran;
    if (count(QStringLiteral("SCONTRINO")) == 0)
        ran += u'1';
    if (count(QStringLiteral("RTRC WHERE SERIALNUMBER = 3 AND DATA_VALID IS NOT NULL")) == 1)
        ran += u'2';
    if (count(QStringLiteral("RTRC WHERE SERIALNUMBER = 1")) == 0)
        ran += u'3';
    if (count(QStringLiteral("SHORTCODE WHERE PLU = 0")) == 1)
        ran += u'4';
    EXPECT_EQ(ran, QString::fromLatin1(c.steps));
}

// Step 2 is expected in every case: the lot upkeep runs even when the lot retention is 0 or -1.
INSTANTIATE_TEST_SUITE_P(Settings, RetentionSkips,
                         ::testing::Values(SkipCase{"Defaults", 90, 730, 90, "1234"},
                                           SkipCase{"NoReceiptRetention", 0, 730, 90, "234"},
                                           SkipCase{"NoLotRetentionNorCondensing", 90, 0, 0, "12"},
                                           SkipCase{"NegativeIsLikeZero", -1, -1, 90, "24"}),
                         test::CaseName{});

// The first two sales share day, lot and transaction type, so 1200 and 800 become one row of 2000;
// type 100 keeps its 300 apart, one second later.
TEST_F(SalesRetentionTest, OldSalesOfOneGroupBecomeOneSummaryRowPerTransactionType)
{
    sale("2024-06-10", 1, 1200);
    sale("2024-06-10", 2, 800, 0, "11:00:00");
    sale("2024-06-10", 3, 300, 100);  // a reconfirmation: same day and lot, its own row
    sale("2024-09-21", 4, 999);  // the cut-off day: stays as it is
    ApplRetention();
    const QList<QStringList> expected = {
        {"23:59:00", "4", "0", "2000", "0", "RIEPILOGO GIORNALIERO", "2024-06-10"},
        {"23:59:01", "4", "100", "300", "0", "RIEPILOGO GIORNALIERO", "2024-06-10"},
    };
    EXPECT_EQ(summaries(), expected);
    EXPECT_EQ(count(QStringLiteral("SHORTCODE WHERE PLU > 0")), 1);
    EXPECT_EQ(count(QStringLiteral("SHORTCODE WHERE PLU = 0 AND IDKEY = 'IT003' AND DESSHORT = 'MANZO' AND "
                                   "SERIALNUMBER = 3 AND LOTTO = 7")),
              2);

    // The summary rows are themselves older than the cut-off, so this run shows that they are not
    // condensed again.
    ApplRetention();  // nothing left to condense
    EXPECT_EQ(summaries(), expected);

    // A late sale of the same day takes the next free second past the earlier run's rows.
    sale("2024-06-10", 5, 50, 0, "12:00:00");
    // The 50 grams are not added to the existing 2000: they form a third row at 23:59:02, because
    // the two seconds before it are taken.
    ApplRetention();
    ASSERT_EQ(summaries().size(), 3);
    EXPECT_EQ(summaries()[2].mid(0, 4), (QStringList{"23:59:02", "4", "0", "50"}));
}

TEST_F(SalesRetentionTest, ACondensingThatFailsLeavesNeitherHalfAndTheRerunCondensesOnce)
{
    sale("2024-06-10", 1, 1200);
    sale("2024-06-10", 2, 800, 0, "11:00:00");
    // Summary rows can still be written, but deleting a detail row fails. RAISE(ABORT) undoes just
    // the failing statement, so a summary inserted before it disappears only when the surrounding
    // transaction is rolled back.
    raw("CREATE TRIGGER refuse_delete BEFORE DELETE ON SHORTCODE WHEN OLD.PLU > 0 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The answer must be queued before the call, because ApplRetention shows its error box and
    // returns instead of throwing.
    ui->answer(ui::mb::OK);
    ApplRetention();
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_TRUE(ui->boxes()[0].text.startsWith(QStringLiteral("ApplRetention Error: "))) << ui->boxes()[0].text.toStdString();
    EXPECT_EQ(ui->boxes()[0].icon, ui::mb::Critical);
    EXPECT_EQ(ui->boxes()[0].title, QStringLiteral("DEBUG"));
    EXPECT_EQ(count(QStringLiteral("SHORTCODE WHERE PLU > 0")), 2);
    EXPECT_EQ(count(QStringLiteral("SHORTCODE WHERE PLU = 0")), 0);

    raw("DROP TRIGGER refuse_delete");
    ApplRetention();
    EXPECT_EQ(count(QStringLiteral("SHORTCODE WHERE PLU > 0")), 0);
    ASSERT_EQ(summaries().size(), 1);
    EXPECT_EQ(summaries()[0][3], QStringLiteral("2000"));
}

TEST_F(SalesRetentionTest, TheLotRegisterOfTheDepartmentShowsTheCondensedSales)
{
    // The variable belongs to the process, so the test removes it at the end. The checks in
    // between are EXPECTs, which carry on after a failure and still reach that line.
    qputenv("COMPUTERNAME", "CASSA1");
    sale("2024-06-10", 1, 1200);
    sale("2024-06-10", 2, 800, 0, "11:00:00");
    ApplRetention();
    DataInizio = QDate(2024, 6, 1);
    DataFine = QDate(2024, 6, 30);
    RepartoLotti = QStringLiteral("4");
    settings::RepartiUtente = {QStringLiteral("4")};
    EXPECT_EQ(BuildLotRegister(), 1);
    // The two sales show as one line: 2000 grams read 2,000 with a decimal comma, and 7 is the
    // LOTTO that sale() writes.
    EXPECT_EQ(test::RawRows(db().handle(), QStringLiteral("SELECT TEXT5, CODE1, TEXT2 FROM RP_HALVO")),
              (QList<QStringList>{{"U", "7", "2,000"}}));
    qunsetenv("COMPUTERNAME");
}

}  // namespace
}  // namespace talvero::reports
