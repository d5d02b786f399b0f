// The lot load and unload register: one row per lot, day and movement of the period, weights in
// kilograms, the state of the lot, the justifications' cause and note; this computer's rows only.
#include "reports/FiltroData.h"

#include "db/Database.h"
#include "state/CurrentUser.h"
#include "state/ReportRange.h"
#include "state/Setup.h"
#include "support/CaseName.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace talvero::reports {
namespace {

using Rows = QList<QStringList>;

// Runs FiltroData() on a small stock of lots, loads, sales and justifications, and compares the
// rows it leaves in RP_HALVO for one computer. The constructor fixes the computer name and fills
// the tables; run() stands in for the period window through a callback that sets the global report
// range; register_() and movements() read the result in full or in short. The filters are globals
// too, so a test sets them inside the callback, after the period. Rows from an earlier run and
// from another computer are planted to show what a run replaces, keeps or restores.
class FiltroDataTest : public test::ShopDatabaseTest {
protected:
    FiltroDataTest()
    {
        // The name is process-wide, so the old value is kept for the destructor. It is set before
        // any run because RP_HALVO rows are told apart by COMPUTERNAME.
        previousName_ = qgetenv("COMPUTERNAME");
        qputenv("COMPUTERNAME", "CASSA1");
        test::UseUpgradedSchema(shop);
        // Lot 1 active, lot 2 in its last days without identification code, lot 3 closed.
        exec("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, IDKEY, STATUS, PQCCOL) VALUES "
             "(1, 0, 0, 101, 'IT001', 1, 0), (2, 0, 0, 102, '', 5, 3), (3, 0, 0, 103, 'IT003', 12, 0)");
        // Lot 1 has two loads on 20 December, one with a time of day, which have to fall into one
        // row. Lot 2 has PQCCOL 7 here and 3 in RTRC, so the register shows which of the two a row
        // took; its IDKEY is NULL here and empty there.
        exec("INSERT INTO RTRC_REG (SERIALNUMBER, CODREP, CODGM, RIGA, IDKEY, PQCCOL, TIPOPESO, DATAOP, PESOCL) VALUES "
             "(101, 0, 0, 1, 'IT001', 0, 1, '2026-12-20 00:00:00', 120500), "
             "(101, 0, 0, 1, 'IT001', 0, 1, '2026-12-20 09:30:00', 1234), "
             "(101, 0, 0, 1, 'IT001', 0, 1, '2026-12-22 00:00:00', 800), "
             "(102, 0, 0, 2, NULL, 7, 1, '2026-12-21 00:00:00', 5), "
             "(103, 0, 0, 3, 'IT003', 0, 1, '2026-12-21 00:00:00', 40000), "
             "(101, 0, 0, 1, 'IT001', 0, 1, '2026-11-30 00:00:00', 999)");  // before the period
        // Sales: lot 1 twice on one day, lot 2 in department 2, a lot missing from RTRC, lot 3, a
        // reconfirmation (TIPOTRAN 100).
        exec("INSERT INTO SHORTCODE (SCONTRINO, DATA, REPARTO, BILANCIA, PLU, LOTTO, SERIALNUMBER, IDKEY, TIPOTRAN, "
             "TOTALEPESO) VALUES "
             "(1, '2026-12-26 00:00:00', 1, 1, 10, 1, 101, 'IT001', 0, 1234), "
             "(2, '2026-12-26 00:00:00', 1, 1, 10, 1, 101, 'IT001', 0, 56), "
             "(3, '2026-12-26 00:00:00', 2, 1, 20, 2, 102, '', 0, 300), "
             "(4, '2026-12-25 00:00:00', 1, 1, 10, 9, 999, 'IT999', 0, 2000), "
             "(5, '2026-12-25 00:00:00', 1, 1, 10, 3, 103, 'IT003', 0, 700), "
             "(6, '2026-12-26 00:00:00', 1, 1, 10, 1, 101, 'IT001', 100, 111)");
        // MOV 0 goes with a load and 1 with a sale. The third one matches no movement, as lot 1
        // has none on 24 December: it is read and counted but adds no row.
        exec("INSERT INTO GIUSTIFICO (SERIALNUMBER, DATAOP, CODREP, CODGM, RIGA, IDKEY, MOV, CAUSALE, NOTEOP) VALUES "
             "(101, '2026-12-20 00:00:00', 0, 0, 1, 'IT001', 0, 'Carico mezzena', NULL), "
             "(102, '2026-12-26 00:00:00', 0, 0, 2, '', 1, 'Reso', 'Cliente ''Rossi'''), "
             "(101, '2026-12-24 00:00:00', 0, 0, 1, 'IT001', 1, 'Nessuna riga', 'x')");
        // A row of this computer's run before, and one of another computer.
        exec("INSERT INTO RP_HALVO (COMPUTERNAME, CODE1, TEXT1) VALUES ('CASSA1', 77, 'VECCHIA'), ('CASSA2', 88, 'ALTRA')");
    }
    ~FiltroDataTest() override
    {
        // A null value means the variable was not set, which differs from set but empty, so it is
        // removed rather than set to an empty text.
        if (previousName_.isNull())
            qunsetenv("COMPUTERNAME");
        else
            qputenv("COMPUTERNAME", previousName_);
    }
    void exec(const char* sql) { db().execute(QString::fromUtf8(sql)); }

    // FiltroData with a window that confirms the period and leaves `filter` in the report range.
    int32_t run(const std::function<void()>& filter = {})
    {
        // The period is set before the filter runs, so that a filter can replace it, as the
        // GlobalInterval case does.
        return FiltroData(true, [&](bool) {
            DataInizio = QDate(2026, 12, 15);
            DataFine = QDate(2026, 12, 26);
            if (filter)
                filter();
        });
    }
    // This computer's rows: movement, lot, day, identification, weight, state, PQC, cause, note.
    Rows register_()
    {
        Rows rows;
        QStringList columns;
        // COALESCE turns NULL into an empty text, so the single blanks expected for a missing
        // cause or note are really stored in the table.
        for (const char* c : {"TEXT5", "CODE1", "substr(DATE1,1,10)", "TEXT1", "TEXT2", "TEXT6", "TEXT7", "TEXT3", "TEXT4",
                              "VAL1", "VAL2", "VAL3", "VAL4"})
            columns << QStringLiteral("COALESCE(%1, '')").arg(QLatin1String(c));
        // VAL2 is 0 for loads and 1 for sales, so loads come first, then day and lot decide. Tests
        // that look at the last row rely on this order.
        db::Recordset rs = db().openRecordset(QStringLiteral("SELECT %1 FROM RP_HALVO WHERE COMPUTERNAME = 'CASSA1' "
                                                             "ORDER BY VAL2, DATE1, CODE1")
                                                  .arg(columns.join(QStringLiteral(", "))));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList row;
            for (int i = 0; i < 13; ++i)
                row << rs.field(i).toString();
            rows << row;
        }
        return rows;
    }
    // Movement, lot and day of each row.
    QStringList movements()
    {
        QStringList out;
        // The day is cut to month and day, giving "I1 12-20". The planted row has neither movement
        // nor date, so it reads "77 " with a closing blank.
        for (const QStringList& r : register_())
            out << r[0] + r[1] + QLatin1Char(' ') + r[2].mid(5);
        return out;
    }

    QByteArray previousName_;
};

TEST_F(FiltroDataTest, LoadsAndSalesPerLotAndDayWithTheirJustifications)
{
    // The result counts rows written plus justifications read, 11 in all, while the table gains 8
    // rows.
    EXPECT_EQ(run(), 4 + 4 + 3);  // four load rows, four sale rows, three justifications read
    EXPECT_EQ(RepartoLotti, QStringLiteral("0"));
    EXPECT_EQ(GruppoLotti, QStringLiteral("0"));
    // Weights are grams summed by lot, day and movement: 120500 + 1234 gives 121,734 and 1234 + 56
    // gives 1,290, without the 111 of the reconfirmation. Lot 2 has no identification code and
    // shows its lot number instead. Its load keeps PQCCOL 7 while its sale takes 3 from RTRC. Lot
    // 9 is missing from RTRC and comes out as E with status 10.
    const Rows expected = {
        {"I", "1", "2026-12-20", "IT001", "121,734", "A", "N", "Carico mezzena", " ", "101", "0", "0", "1"},
        {"I", "2", "2026-12-21", "2", "0,005", "R", "P", " ", " ", "102", "0", "7", "5"},
        {"I", "3", "2026-12-21", "IT003", "40,000", "E", "N", " ", " ", "103", "0", "0", "12"},
        {"I", "1", "2026-12-22", "IT001", "0,800", "A", "N", " ", " ", "101", "0", "0", "1"},
        {"U", "3", "2026-12-25", "IT003", "0,700", "E", "N", " ", " ", "103", "1", "0", "12"},
        {"U", "9", "2026-12-25", "IT999", "2,000", "E", "N", " ", " ", "999", "1", "0", "10"},
        {"U", "1", "2026-12-26", "IT001", "1,290", "A", "N", " ", " ", "101", "1", "0", "1"},
        {"U", "2", "2026-12-26", "2", "0,300", "R", "P", "Reso", "Cliente 'Rossi'", "102", "1", "3", "5"},
    };
    EXPECT_EQ(register_(), expected);
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT TEXT1 FROM RP_HALVO WHERE COMPUTERNAME = 'CASSA2'")).toString(),
              QStringLiteral("ALTRA"));
    // The 8 new rows and the other computer's one; the old row of CASSA1 has been replaced.
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM RP_HALVO")).toLong(), 9);
}

struct FilterCase {
    const char* name;
    std::function<void()> filter;
    QStringList rows;  // movement, lot, day
};

// The fixture is built anew for each case, so a case starts from the same tables and planted rows.
class FiltroDataFilters : public FiltroDataTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FiltroDataFilters, NarrowTheRegister)
{
    run(GetParam().filter);
    EXPECT_EQ(movements(), GetParam().rows);
}

// Lot 2 with status 5 still counts as active, while status 12 and a lot missing from RTRC do not.
// Asking for department 2 drops every load, as the loads here have CODREP 0, but a user's own
// departments narrow the sales and leave the loads. The reconfirmation falls on a day lot 1
// already has a sale, so ViewRiconf changes a weight and not the list of rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, FiltroDataFilters,
    ::testing::Values(
        FilterCase{"IdentificationCodeWinsOverShortCode",
                   [] {
                       // The two codes name different lots; if both were applied together the
                       // register would be empty.
                       CodiceIdentificazione = QStringLiteral("IT003");
                       CodiceBreve = 1;
                   },
                   {"I3 12-21", "U3 12-25"}},
        FilterCase{"ShortCode", [] { CodiceBreve = 2; }, {"I2 12-21", "U2 12-26"}},
        FilterCase{"BlankIdentificationCodeFiltersNothing", [] { CodiceIdentificazione = QStringLiteral("  "); },
                   {"I1 12-20", "I2 12-21", "I3 12-21", "I1 12-22", "U3 12-25", "U9 12-25", "U1 12-26", "U2 12-26"}},
        FilterCase{"ActiveLotsOnlyLeaveOutClosedAndMissingLots", [] { SoloLottiAttivi = 1; },
                   {"I1 12-20", "I2 12-21", "I1 12-22", "U1 12-26", "U2 12-26"}},
        FilterCase{"ADepartmentTakesItsLoadsAndSales", [] { RepartoTracciabilita = 2; }, {"U2 12-26"}},
        FilterCase{"ReconfirmationsCountWithViewRiconf", [] { settings::setup().ViewRiconf = 1; },
                   {"I1 12-20", "I2 12-21", "I3 12-21", "I1 12-22", "U3 12-25", "U9 12-25", "U1 12-26", "U2 12-26"}},
        FilterCase{"AUserWithDepartmentsSeesTheSalesOfTheirsOnly",
                   [] { settings::RepartiUtente = {QStringLiteral("2")}; },
                   {"I1 12-20", "I2 12-21", "I3 12-21", "I1 12-22", "U2 12-26"}},
        FilterCase{"GlobalInterval",
                   [] {
                       // Replaces the period set by run(), which brings in the load of 30
                       // November.
                       DataInizio = QDate(1925, 1, 1);
                       DataFine = QDate(2040, 12, 31);
                       CodiceBreve = 1;
                   },
                   {"I1 11-30", "I1 12-20", "I1 12-22", "U1 12-26"}}),
    test::CaseName{});

TEST_F(FiltroDataTest, ReconfirmedWeightIsAddedOnlyWithViewRiconf)
{
    settings::setup().ViewRiconf = 1;
    run([] { CodiceBreve = 1; });
    // With lot 1 alone the last row is its sale of 26 December: 1234 + 56 + 111 grams.
    EXPECT_EQ(register_().back()[4], QStringLiteral("1,401"));
}

TEST_F(FiltroDataTest, LeftWithoutAPeriodBuildsNothing)
{
    // The flag given to FiltroData() reaches the window callback unchanged. The callback sets no
    // period, so the result is 0 and the table is not touched.
    EXPECT_EQ(FiltroData(false, [](bool box) {
                  EXPECT_FALSE(box);
                  RepartoTracciabilita = 7;
              }),
              0);
    EXPECT_EQ(RepartoLotti, QStringLiteral("7"));  // taken even when the window was left
    EXPECT_EQ(movements(), QStringList{QStringLiteral("77 ")});  // the row of the run before stays
}

TEST_F(FiltroDataTest, ADatabaseErrorIsToldAndUndoesTheRun)
{
    // The trigger refuses sale rows alone (VAL2 = 1), so the run fails after the loads have gone
    // in and there is something to undo.
    test::RawRows(db().handle(), QStringLiteral("CREATE TRIGGER NOVENDITE BEFORE INSERT ON RP_HALVO WHEN NEW.VAL2 = 1 "
                                                "BEGIN SELECT RAISE(ABORT, 'vendita rifiutata'); END"));
    // The capture has to start before the run, as the error box is read from stderr; the same
    // message is then looked for in LOG.APP.
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(), -1);
    const std::string box = testing::internal::GetCapturedStderr();
    EXPECT_NE(box.find("Error in FiltroData(): "), std::string::npos) << box;
    EXPECT_NE(box.find("vendita rifiutata"), std::string::npos) << box;
    QFile log(shop.file(QStringLiteral("LOG.APP")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("vendita rifiutata"));
    // The planted row is back as well, so removing the old rows and writing the new ones stand or
    // fall together.
    EXPECT_EQ(movements(), QStringList{QStringLiteral("77 ")});  // the loads written are undone
}

}  // namespace
}  // namespace talvero::reports
