// The work-table builds store their writes in batches: a few commits for thousands of rows, a
// failed build keeps in its table what it wrote, and another station taking the database between
// two batches gets it, told as busy when it holds it past the wait, with nothing lost or doubled.
#include "db/Database.h"
#include "db/ErrorMap.h"
#include "mainwin/ShortCodeReport.h"
#include "platform/basic/Dates.h"
#include "reports/BuildOutcome.h"
#include "reports/BuildWrites.h"
#include "reports/DepartmentSlots.h"
#include "reports/OperatorAnalysis.h"
#include "reports/SalesWorkTables.h"
#include "state/ReportRange.h"
#include "state/Setup.h"
#include "support/CaseName.h"
#include "support/CommitCounter.h"
#include "support/HeldDatabase.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace talvero::reports {
namespace {

using namespace std::chrono_literals;

constexpr int kLines = 6000;  // more than a batch holds, and a refusal at line 5500 past the first
static_assert(kLines > BuildWrites::kRowsPerCommit + 500);
const QDate kDay(2026, 12, 26);
int32_t day() { return int32_t(basic::DayNumber(kDay)); }

class BuildBatchesBase : public test::ShopDatabaseTest {
protected:
    BuildBatchesBase()
    {
        test::UseUpgradedSchema(shop);
        DataInizio = DataFine = kDay;
        // kLines sale lines of the day, receipt i holding article i of department 1 + i % 300,
        // operator 1 + i % 50, at hour i % 24.
        raw(QStringLiteral("INSERT INTO SCONTRINO (SCONTRINO, DATA, ORA, ORANR, OPERATORE, REPARTO, PLU, PESOPEZZO, "
                           "TRANSAZIONE, TIPOTRAN, TOTALEARTICOLI, TOTALEPESO, TOTALE, IMPORTO_NETTO, MARGINE, TIPOPREZZO) "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) SELECT i, "
                           "'2026-12-26 00:00:00', '1899-12-30 10:00:00', (i % 24) * 100, 1 + i % 50, 1 + i % 300, i, "
                           "2, 0, 0, 1, 0, 100 + i % 900, 100 + i % 900, i % 50, 1 FROM n")
                .arg(kLines));
    }
    // Straight to SQLite: the test's own fixtures and hooks, beside the program's statements.
    void raw(const QString& sql)
    {
        char* error = nullptr;
        sqlite3_exec(db().handle(), sql.toUtf8().constData(), nullptr, nullptr, &error);
        ASSERT_EQ(error, nullptr) << error;
    }
    QString text(const char* sql) { return shop.scalar(QString::fromUtf8(sql)).toString(); }
    test::ScriptedUiScope ui;
};

struct BuildCase {
    const char* name;
    std::function<bool()> build;
};

const BuildCase kBuilds[] = {
    {"AnaOpe", [] { return AnaOpe({}); }},
    {"AnaOpeTot", [] { return AnaOpeTot({}); }},
    {"FillRPGenerale",
     [] { return FillRPGenerale(day(), day(), QStringLiteral("0000"), QStringLiteral("9999"), QStringLiteral("000000"), QStringLiteral("999999")); }},
    {"FillRPReparti", [] { return FillRPReparti(day(), day()); }},
    {"FillRPOperatori", [] { return FillRPOperatori(day(), day()); }},
    {"RepFas", [] { return RepFas(kDay, QStringLiteral("00:00"), QStringLiteral("23:59"), false, QStringLiteral("0000"), QStringLiteral("9999")); }},
};

class BuildCommits : public BuildBatchesBase, public ::testing::WithParamInterface<BuildCase> {};

// A commit every few thousand writes: far fewer than the rows written, where a statement standing
// alone committed each.
TEST_P(BuildCommits, AreFewForTheRowsWritten)
{
    const long before = db().totalChanges();
    test::CommitCounter commits(db().handle());
    ASSERT_TRUE(GetParam().build()) << LastBuildError().toStdString();
    const long changed = db().totalChanges() - before;
    EXPECT_GT(changed, 50);
    EXPECT_LE(commits.commits(), changed / BuildWrites::kRowsPerCommit + 3) << changed << " rows written";
}

INSTANTIATE_TEST_SUITE_P(Builds, BuildCommits, ::testing::ValuesIn(kBuilds), test::CaseName{});

struct FailureCase {
    const char* name;
    const char* refusal;  // a trigger refusing one write half way
    std::function<bool()> build;
    const char* kept;  // what the table holds afterwards
    const char* expected;
    bool tellsItself = false;  // the analyses show their error in a box
};

const FailureCase kFailures[] = {
    {"AnaOpeKeepsTheLinesBeforeTheRefusedOne",
     "CREATE TRIGGER REFUSE BEFORE INSERT ON OPESISA WHEN NEW.SCONTRINO = 5500 BEGIN SELECT RAISE(ABORT, 'rifiutata'); END",
     [] { return AnaOpe({}); }, "SELECT COUNT(*) || ' ' || COUNT(DISTINCT SCONTRINO) || ' ' || MAX(SCONTRINO) FROM OPESISA",
     "5499 5499 5499", true},
    {"AnaOpeTotKeepsItsLinesAndTheirTotals",
     "CREATE TRIGGER REFUSE BEFORE UPDATE OF PERTOT ON OPESISAT WHEN OLD.SCONTRINO = 2500 BEGIN SELECT RAISE(ABORT, "
     "'rifiutata'); END",
     [] { return AnaOpeTot({}); }, "SELECT COUNT(*) || ' ' || COUNT(TOTALE) || ' ' || COUNT(DISTINCT SCONTRINO) FROM OPESISAT",
     "6000 6000 6000", true},
    {"FillRPGeneraleKeepsTheRowsBeforeTheRefusedOne",
     "CREATE TRIGGER REFUSE BEFORE INSERT ON RPGENERALE WHEN NEW.PLU = 5999 BEGIN SELECT RAISE(ABORT, 'rifiutata'); END",
     [] {
         return FillRPGenerale(day(), day(), QStringLiteral("0000"), QStringLiteral("9999"), QStringLiteral("000000"),
                               QStringLiteral("999999"));
     },
     "SELECT COUNT(*) > 5000 AND COUNT(*) < 6000 AND COUNT(*) = COUNT(DISTINCT PLU) AND MAX(PLU = 5999) = 0 FROM RPGENERALE",
     "1"},
};

class FailedBuild : public BuildBatchesBase, public ::testing::WithParamInterface<FailureCase> {};

// More rows than one batch before the refusal: the batch committed and the one still open stay.
TEST_P(FailedBuild, KeepsInItsTableWhatItWrote)
{
    raw(QString::fromUtf8(GetParam().refusal));
    if (GetParam().tellsItself)
        ui->answer(ui::mb::OK);
    EXPECT_FALSE(GetParam().build());
    EXPECT_EQ(text(GetParam().kept), QString::fromUtf8(GetParam().expected));
    EXPECT_EQ(db().transactionLevel(), 0);
}

INSTANTIATE_TEST_SUITE_P(Builds, FailedBuild, ::testing::ValuesIn(kFailures), test::CaseName{});

class BuildBatches : public BuildBatchesBase {
protected:
    // Another station that, woken by the build's first row, waits for the write lock, takes it
    // between two batches, stores a row of its own and holds the database for `hold`.
    void stationBetweenBatches(std::chrono::milliseconds hold, bool builds)
    {
        std::promise<void> woken;
        sqlite3_create_function(
            db().handle(), "station_wakes", 0, SQLITE_UTF8, &woken,
            [](sqlite3_context* c, int, sqlite3_value**) {
                static_cast<std::promise<void>*>(sqlite3_user_data(c))->set_value();
                sqlite3_result_null(c);
            },
            nullptr, nullptr);
        // Not a temporary trigger: the build's temporary storage set in memory drops those.
        raw(QStringLiteral("CREATE TRIGGER WAKE AFTER INSERT ON OPESISA WHEN NEW.SCONTRINO = 1 BEGIN SELECT "
                           "station_wakes(); END"));
        db().setBusyWait(300);
        std::thread station([&, file = shop.databaseFile().toUtf8(), wake = woken.get_future()] {
            if (wake.wait_for(30s) != std::future_status::ready)
                return;  // the build never began: its expectations fail
            sqlite3* other = nullptr;
            sqlite3_open_v2(file.constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
            // Asking as often as the program's own busy wait does, for as long as the build may run.
            sqlite3_busy_handler(
                other,
                [](void*, int tries) {
                    std::this_thread::sleep_for(1ms);
                    return tries < 60000 ? 1 : 0;
                },
                nullptr);
            sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
            sqlite3_exec(other, "INSERT INTO OPER (CODOPE, DESOPE) VALUES (77, 'ALTRA POSTAZIONE')", nullptr, nullptr, nullptr);
            std::this_thread::sleep_for(hold);
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        });
        if (!builds)
            ui->answer(ui::mb::OK);
        const bool built = AnaOpe({});
        station.join();
        EXPECT_EQ(built, builds);
        if (!builds) {
            ASSERT_FALSE(ui->boxes().empty());
            EXPECT_EQ(ui->boxes().back().text, db::BusyArchiveText());
        }
    }
};

TEST_F(BuildBatches, AStationWritesBetweenTwoBatchesAndTheBuildGoesOn)
{
    stationBetweenBatches(20ms, true);
    EXPECT_EQ(text("SELECT COUNT(*) || ' ' || COUNT(DISTINCT SCONTRINO) FROM OPESISA"), QStringLiteral("6000 6000"));
    EXPECT_EQ(text("SELECT DESOPE FROM OPER WHERE CODOPE = 77"), QStringLiteral("ALTRA POSTAZIONE"));
}

TEST_F(BuildBatches, AStationHoldingTheDatabasePastTheWaitIsToldAsBusyWithNothingLostOrDoubled)
{
    stationBetweenBatches(1000ms, false);
    // The batches before the station came are kept, each line once; none after it.
    const long kept = shop.scalar(QStringLiteral("SELECT COUNT(*) FROM OPESISA")).toLong();
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, kLines);
    EXPECT_EQ(text("SELECT COUNT(DISTINCT SCONTRINO) || ' ' || MAX(SCONTRINO) FROM OPESISA"),
              QStringLiteral("%1 %1").arg(kept));
    EXPECT_EQ(text("SELECT DESOPE FROM OPER WHERE CODOPE = 77"), QStringLiteral("ALTRA POSTAZIONE"));
}

// Held before the build begins: nothing is emptied, and the error says who holds the database.
TEST_F(BuildBatches, ADatabaseHeldFromTheStartIsToldAsBusyAndTheTablesKeepTheLastBuild)
{
    raw(QStringLiteral("INSERT INTO OPESISA (SCONTRINO) VALUES (99999)"));
    raw(QStringLiteral("INSERT INTO RPOPERATORI (OPERATORE) VALUES (99)"));
    test::HeldDatabase other(db(), shop.databaseFile());
    other.hold();
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(AnaOpe({}));
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes().back().text, db::BusyArchiveText());
    EXPECT_FALSE(FillRPOperatori(day(), day()));
    EXPECT_EQ(LastBuildError(), db::BusyArchiveText());
    other.release();
    EXPECT_EQ(text("SELECT GROUP_CONCAT(SCONTRINO) FROM OPESISA"), QStringLiteral("99999"));
    EXPECT_EQ(text("SELECT GROUP_CONCAT(OPERATORE) FROM RPOPERATORI"), QStringLiteral("99"));
}

// The bookings of the short codes read from the scales go into RPSHS in one transaction.
TEST_F(BuildBatches, ShortCodeBookingsAreStoredInOneCommit)
{
    raw(QStringLiteral("INSERT INTO RPSHS (SHCODE) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE "
                       "i < 99) SELECT i FROM n"));
    settings::setup().MaxShortcodeTova = 99;
    for (size_t n = 0; n < 100; ++n) {
        FirstBookDate[n] = QDateTime(kDay, QTime(8, 0));
        LastBookDate[n] = QDateTime(kDay, QTime(18, 30));
    }
    test::CommitCounter commits(db().handle());
    mainwin::CompleteShortCodeBookings();
    EXPECT_EQ(commits.commits(), 1);
    EXPECT_EQ(text("SELECT COUNT(*) FROM RPSHS WHERE DFBOOK = '26/12/26' AND TLBOOK = '18:30'"), QStringLiteral("100"));
}

}  // namespace
}  // namespace talvero::reports
