// Reading today's receipts again replaces today's rows only after a good run: a failed run leaves
// the rows that were there.
#include "transfer/TodayReceipts.h"

#include "answers/InterpretRCmd.h"
#include "platform/clock/FixedClock.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "answers/AnswerFixture.h"
#include "db/Database.h"
#include "support/SimulatedNetwork.h"
#include "transfer/AnswerInterpreter.h"

#include <QDir>
#include <ostream>
#include <string>
#include <sqlite3.h>

namespace talvero::transfer {
namespace {

class TodayReceiptsTest : public answers::test::AnswerTest {
protected:
    TodayReceiptsTest()
    {
        settings::setup().CartellaLavoro = work.path();
        settings::setup().TovaDvo = 1;
        settings::setup().TovaDvoPercorso = ethernet.path();
        ethernet.withLibrary(QStringLiteral("Pelnix"));
        answers::InstallAnswerInterpreter();
        mainwin::Unattended = true;  // no box from the transfer engine
        for (const char* day : {"2026-12-26", "2026-12-25"}) {
            for (const char* table : {"SCONTRINO", "SHORTCODE"})
                exec(QStringLiteral("INSERT INTO %1 (SCONTRINO, DATA, REPARTO, BILANCIA, PLU, TOTALEPESO) "
                                            "VALUES (7, '%2 00:00:00', 1, 1, 10, 500)")
                                 .arg(QLatin1String(table), QLatin1String(day)));
        }
    }
    ~TodayReceiptsTest() override
    {
        SetAnswerInterpreter({});
        mainwin::ResetRunMode();
        settings::setup() = settings::Setup();
        QDir::setCurrent(QDir::tempPath());
    }
    // A scale that fails the read: both days keep their one row, no work table is left.
    void failedRunLeavesTheRowsThatWereThere()
    {
        ethernet.withConfig({QStringLiteral("[Rete]"), QStringLiteral("Bilance=1"), QStringLiteral("Reparti=1"),
                             QStringLiteral("[Guasti]"), QStringLiteral("Codice=5")});
        EXPECT_FALSE(RereadTodayReceipts());
        for (const char* table : {"SCONTRINO", "SHORTCODE"}) {
            EXPECT_EQ(rows(table, "2026-12-26"), 1) << table;
            EXPECT_EQ(rows(table, "2026-12-25"), 1) << table;
        }
        EXPECT_FALSE(aside());
    }
    bool aside() { return db::DbConnection().tableExists(QStringLiteral("SCONTRINO_RILETTURA")); }
    long rows(const char* table, const char* day)
    {
        return shop.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE substr(DATA,1,10) = '%2'").arg(QLatin1String(table), QLatin1String(day)))
            .toLong();
    }

    clock::FixedClock now{QDateTime(QDate(2026, 12, 26), QTime(18, 0))};
    test::SimulatedNetwork work{shop.path(), QStringLiteral("LAVORO")};
    test::SimulatedNetwork ethernet{shop.path(), QStringLiteral("ETH")};
};

// Scale 1 answers one receipt row of today (in both tables), with the export mark of its read
// when given; scale 2 answers nothing of the day.
void answerForScaleOne(test::SimulatedNetwork& ethernet, db::Connection& connection, int mark = -1)
{
    ethernet.withConfig({QStringLiteral("[Rete]"), QStringLiteral("Bilance=1"), QStringLiteral("Reparti=1")});
    SetAnswerInterpreter({[&connection, mark](const QString& path) {
                              for (const char* table : {"SCONTRINO", "SHORTCODE"})
                                  connection.execute(QStringLiteral("INSERT INTO %1 (SCONTRINO, DATA, REPARTO, BILANCIA, PLU, TOTALEPESO%2) "
                                                                    "VALUES (8, '2026-12-26 00:00:00', 1, 1, 11, 600%3)")
                                                         .arg(QLatin1String(table), mark < 0 ? QString() : QStringLiteral(", FLGEXP"),
                                                              mark < 0 ? QString() : QStringLiteral(", %1").arg(mark)));
                              return answers::InterpretRCmd(path);
                          },
                          {}});
}

TEST_F(TodayReceiptsTest, AGoodRunReplacesTodaysRowsOnly)
{
    answerForScaleOne(ethernet, shop.connection());
    ASSERT_TRUE(RereadTodayReceipts());
    for (const char* table : {"SCONTRINO", "SHORTCODE"}) {
        EXPECT_EQ(rows(table, "2026-12-26"), 1) << table << ": the old row of today is gone, what the scales sent stays";
        EXPECT_EQ(shop.scalar(QStringLiteral("SELECT SCONTRINO FROM %1 WHERE substr(DATA,1,10) = '2026-12-26'").arg(QLatin1String(table))).toLong(), 8)
            << table;
        EXPECT_EQ(rows(table, "2026-12-25"), 1) << table;
    }
    EXPECT_FALSE(aside());
}

// A scale whose memory the evening's reset cleared answers nothing of the day: its rows stay, where
// the scale that answered has its rows replaced.
TEST_F(TodayReceiptsTest, AScaleThatGaveNothingOfTheDayKeepsItsRows)
{
    for (const char* table : {"SCONTRINO", "SHORTCODE"})
        exec(QStringLiteral("INSERT INTO %1 (SCONTRINO, DATA, REPARTO, BILANCIA, PLU, TOTALEPESO) "
                            "VALUES (3, '2026-12-26 00:00:00', 1, 2, 12, 700)")
                 .arg(QLatin1String(table)));
    answerForScaleOne(ethernet, shop.connection());
    ASSERT_TRUE(RereadTodayReceipts());
    for (const char* table : {"SCONTRINO", "SHORTCODE"})
        EXPECT_EQ(shop.scalar(QStringLiteral("SELECT group_concat(BILANCIA || ':' || SCONTRINO, ' ') FROM "
                                             "(SELECT * FROM %1 WHERE substr(DATA,1,10) = '2026-12-26' ORDER BY BILANCIA)")
                                  .arg(QLatin1String(table)))
                      .toString(),
                  QStringLiteral("1:8 2:3"))
            << table;
    // The plain network gives no receipt at all (no articles, nothing sold): every row stays.
    SetAnswerInterpreter({});
    answers::InstallAnswerInterpreter();
    ASSERT_TRUE(RereadTodayReceipts());
    for (const char* table : {"SCONTRINO", "SHORTCODE"}) {
        EXPECT_EQ(rows(table, "2026-12-26"), 2) << table;
        EXPECT_EQ(rows(table, "2026-12-25"), 1) << table;
    }
    EXPECT_FALSE(aside());
}

// A line read again keeps its export mark, gone out (2) or waiting (1); a line a report's read
// stored (0) and a new line take the mark of this read (1 at the evening close, 0 otherwise).
struct MarkCase {
    const char* name;
    int before;  // the mark of the line today holds; -1: the read brings a new line
    int read;
    int after;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class RereadMarksTest : public TodayReceiptsTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(RereadMarksTest, ALineReadAgainKeepsItsExportMark)
{
    const MarkCase& c = GetParam();
    if (c.before >= 0)
        for (const char* table : {"SCONTRINO", "SHORTCODE"})
            exec(QStringLiteral("INSERT INTO %1 (SCONTRINO, DATA, REPARTO, BILANCIA, PLU, TOTALEPESO, FLGEXP) "
                                "VALUES (8, '2026-12-26 00:00:00', 1, 1, 11, 600, %2)")
                     .arg(QLatin1String(table))
                     .arg(c.before));
    answerForScaleOne(ethernet, shop.connection(), c.read);
    ASSERT_TRUE(RereadTodayReceipts());
    for (const char* table : {"SCONTRINO", "SHORTCODE"})
        EXPECT_EQ(shop.scalar(QStringLiteral("SELECT group_concat(FLGEXP) FROM %1 WHERE substr(DATA,1,10) = '2026-12-26'")
                                  .arg(QLatin1String(table)))
                      .toString(),
                  QString::number(c.after))
            << table;
    EXPECT_FALSE(aside());
}

INSTANTIATE_TEST_SUITE_P(Marks, RereadMarksTest,
                         ::testing::Values(MarkCase{"ExportedReadAtTheClose", 2, 1, 2},
                                           MarkCase{"ExportedReadByAReport", 2, 0, 2},
                                           MarkCase{"WaitingReadByAReport", 1, 0, 1},
                                           MarkCase{"ReportsLineReadAtTheClose", 0, 1, 1},
                                           MarkCase{"ReportsLineReadByAReport", 0, 0, 0},
                                           MarkCase{"NewLineAtTheClose", -1, 1, 1},
                                           MarkCase{"NewLineByAReport", -1, 0, 0}),
                         [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST_F(TodayReceiptsTest, AFailedRunLeavesTodaysRows) { failedRunLeavesTheRowsThatWereThere(); }

TEST_F(TodayReceiptsTest, AnotherClientWritesWhileTheScalesAreRead)
{
    ethernet.withConfig({QStringLiteral("[Rete]"), QStringLiteral("Bilance=1"), QStringLiteral("Reparti=1")});
    // Another SQLite client that waits for no lock writes while the answer is being stored.
    int written = -1;
    SetAnswerInterpreter({[&](const QString& path) {
                              sqlite3* other = nullptr;
                              sqlite3_open_v2(shop.databaseFile().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE,
                                              nullptr);
                              written = sqlite3_exec(other, "INSERT INTO IVA (CODIVA, DESIVA) VALUES ('9', 'ALTRA')",
                                                     nullptr, nullptr, nullptr);
                              sqlite3_close(other);
                              return answers::InterpretRCmd(path);
                          },
                          {}});
    ASSERT_TRUE(RereadTodayReceipts());
    EXPECT_EQ(written, SQLITE_OK);
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM IVA WHERE CODIVA = '9'")).toLong(), 1);
    EXPECT_FALSE(aside());
}

TEST_F(TodayReceiptsTest, RowsAReadLeftAsideComeBackWithTheNextFailedRead)
{
    // A re-read the program did not end: today's rows are in the work tables only.
    for (const char* table : {"SCONTRINO", "SHORTCODE"}) {
        exec(QStringLiteral("CREATE TABLE %1_RILETTURA (SCONTRINO LONG, DATA DATETIME, REPARTO LONG, BILANCIA LONG,"
                            " PLU LONG, TOTALEPESO LONG)")
                 .arg(QLatin1String(table)));
        exec(QStringLiteral("INSERT INTO %1_RILETTURA SELECT SCONTRINO, DATA, REPARTO, BILANCIA, PLU, TOTALEPESO"
                            " FROM %1 WHERE substr(DATA,1,10) = '2026-12-26'")
                 .arg(QLatin1String(table)));
        exec(QStringLiteral("DELETE FROM %1 WHERE substr(DATA,1,10) = '2026-12-26'").arg(QLatin1String(table)));
    }
    failedRunLeavesTheRowsThatWereThere();
}

}  // namespace
}  // namespace talvero::transfer
