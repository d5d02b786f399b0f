// The start-up in this process on a copy of the demo shop: which starts ask for the login, what
// a failed login or a refused department leaves, what only an interactive start does.
#include "mainwin/DemoProgram.h"

#include "db/Database.h"
#include "mainwin/CommandLine.h"
#include "mainwin/Jobs.h"
#include "mainwin/StartUp.h"
#include "platform/basic/Dates.h"
#include "platform/clock/Clock.h"
#include "rooms/ExitCodes.h"
#include "rooms/LoginWindow.h"
#include "state/CurrentUser.h"
#include "state/NetworkState.h"
#include "state/RunMode.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"
#include "support/SimulatedNetwork.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using mainwin::RunStartUp;

class StartUpTest : public ::testing::Test {
protected:
    DemoProgram demo;
    ScriptedUiScope ui;
    // Member initialisers run before the constructor body, so this still reads the value from
    // before the test changes the variable.
    QByteArray previousHome = qgetenv("TALVERO_HOME");
    int logins = 0;
    QString loginAs;  // the user the login window identifies; empty: closed without one

    StartUpTest()
    {
        qputenv("TALVERO_HOME", demo.path().toLocal8Bit());
        rooms::ShowLoginWindow = [this] {
            ++logins;
            settings::UtenteCorrente = loginAs;
        };
    }
    // The body runs before the members are destroyed, so the shared connection is closed while
    // demo is still alive. Clearing the user and departments matters to tests that expect none,
    // such as the one without accounts.
    ~StartUpTest() override
    {
        rooms::ShowLoginWindow = {};
        db::DbConnection().close();
        mainwin::ResetRunMode();
        settings::RepartiUtente.clear();
        settings::UtenteCorrente.clear();
        qputenv("TALVERO_HOME", previousHome);
    }
    // Two general lots loaded tomorrow, at a weight limit and a first threshold of one day: the
    // weight upkeep gives lot 1 (10 kg weighed, nothing sold) its limit and clears the mark of lot 2
    // (nothing weighed), each time it runs (counted in UPKEEPS); the date upkeep gives lot 1 its
    // dates.
    void lotsToUpkeep()
    {
        demo.setIni(QStringLiteral("Setup_BarCode"), QStringLiteral("LimitePeso"), QStringLiteral("1"));
        demo.emptyLotRegister(0);
        demo.setIni(QStringLiteral("Setup_BarCode"), QStringLiteral("PrimaSogliaGiorni"), QStringLiteral("1"));
        const QString tomorrow = clock::Today().addDays(1).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        // arg() replaces every %1 at once: for lot 2 the row, the serial number and the text
        // 'LOTTO 2' all take the same number.
        for (int lot : {1, 2})
            demo.exec(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, FLAG, FLGUPD, STATUS, SERIALNUMBER, DESSHS, "
                                     "DATA_CARICO) VALUES (0, 0, %1, 1, 0, 0, %1, 'LOTTO %1', '%2')")
                          .arg(lot)
                          .arg(tomorrow));
        demo.exec(QStringLiteral("INSERT INTO RTRC_REG (SERIALNUMBER, CODREP, CODGM, RIGA, TIPOPESO, PESOCL) "
                                 "VALUES (1, 0, 0, 1, 0, 10000)"));
        db::Connection shop;
        shop.openFile(demo.file(QStringLiteral("talvero.db")));
        // The trigger is stored in the database file, so it also sees updates made through the
        // start-up's own connection. It fires whenever an UPDATE sets FLGUPD, even to the value it
        // already had, and its WHEN keeps lot 1 out of the count: one run that updates lot 2 once
        // adds one row.
        RawExecUnchecked(shop.handle(), QStringLiteral("CREATE TABLE UPKEEPS (N INTEGER); CREATE TRIGGER UPKEEP_SEEN AFTER "
                                                       "UPDATE OF FLGUPD ON RTRC WHEN NEW.SERIALNUMBER = 2 BEGIN INSERT "
                                                       "INTO UPKEEPS VALUES (1); END"));
    }
    // Needs lotsToUpkeep() first, which creates the table.
    int upkeepsRun() { return demo.scalar(QStringLiteral("SELECT COUNT(*) FROM UPKEEPS")).toInt(); }
    // The upkeep lot 1 went through: 0 weights and dates, 1 weights, 2 dates, 3 none.
    int16_t upkeepMode()
    {
        // The insert in lotsToUpkeep() names neither LIMIT1 nor DATA_VALID, so a value found there
        // was written by an upkeep. A limit without a date gives 1, a date without a limit gives
        // 2.
        const bool weights = !demo.scalar(QStringLiteral("SELECT LIMIT1 FROM RTRC WHERE SERIALNUMBER = 1")).isNull();
        const bool dates = !demo.scalar(QStringLiteral("SELECT DATA_VALID FROM RTRC WHERE SERIALNUMBER = 1")).isNull();
        return int16_t(weights ? (dates ? 0 : 1) : (dates ? 2 : 3));
    }
    // The names go into the SQL text unescaped, so pass plain words without quotes. One account is
    // enough to make an interactive start ask for the login.
    void addUser(const char* user, int department)
    {
        demo.exec(QStringLiteral("INSERT INTO UTENTI (USERID, PASSWORD) VALUES ('%1', 'x')").arg(QLatin1String(user)));
        demo.exec(QStringLiteral("INSERT INTO UTENTI_REPARTI (USERID, REPARTO) VALUES ('%1', %2)")
                      .arg(QLatin1String(user))
                      .arg(department));
    }
};

TEST_F(StartUpTest, WithoutAccountsNoLoginIsShown)
{
    // No value means the start-up has no exit code to end with; a job or a refusal returns one.
    EXPECT_EQ(RunStartUp(QString()), std::nullopt);
    EXPECT_EQ(logins, 0);
    EXPECT_TRUE(settings::RepartiUtente.isEmpty());
}

TEST_F(StartUpTest, AJobSkipsTheLoginEvenWhenAccountsExist)
{
    addUser("mario", 3);
    EXPECT_EQ(RunStartUp(QStringLiteral("/SENDTIME")), rooms::kExitOk);
    EXPECT_EQ(logins, 0);
}

// "/SILENT" names no job, so it still counts as an interactive start and the login is asked.
// loginAs stays empty, as if the window had been closed.
TEST_F(StartUpTest, ALoginClosedWithoutAUserWritesTheFailureMarker)
{
    addUser("mario", 3);
    EXPECT_EQ(RunStartUp(QStringLiteral("/SILENT")), rooms::kExitRefused);
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.ERR")));
}

TEST_F(StartUpTest, ALoginGivesTheUsersDepartments)
{
    addUser("mario", 3);
    loginAs = QStringLiteral("mario");
    // The lower-case switch is recognised too, and the code differs from the refusal, so the start
    // got past the login.
    EXPECT_EQ(RunStartUp(QStringLiteral("/plu")), rooms::kExitNotBuilt);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(settings::RepartiUtente, QStringList{QStringLiteral("3")});
}

// The user has department 3 and the switch asks for 5: nothing is common to both, so the start is
// refused instead of opening department 5.
TEST_F(StartUpTest, RepartoNarrowsTheUsersDepartmentsAndNeverWidensThem)
{
    addUser("mario", 3);
    loginAs = QStringLiteral("mario");
    EXPECT_EQ(RunStartUp(QStringLiteral("/REPARTO5 /PLU")), rooms::kExitRefused);
    EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.ERR")));
    EXPECT_FALSE(demo.exists(QStringLiteral("LOG.APP")));
}

TEST_F(StartUpTest, ScannedLabelsOfEarlierDaysGoOnlyAtAnInteractiveStart)
{
    demo.setIni(QStringLiteral("Setup_BarCode"), QStringLiteral("IngresVincoloData"), QStringLiteral("1"));
    const long today = basic::DayNumber(clock::Today());
    demo.exec(QStringLiteral("INSERT INTO TRCREAD (DATANR, RDTEXT) VALUES (%1, 'ieri'), (%2, 'oggi')")
                  .arg(today - 1)
                  .arg(today));
    // The job has to come first: it must leave both rows, while the interactive start after it
    // removes yesterday's. In the other order the count of 2 could not hold.
    EXPECT_EQ(RunStartUp(QStringLiteral("/SENDTIME")), rooms::kExitOk);
    db::DbConnection().close();
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM TRCREAD")).toLong(), 2);
    EXPECT_EQ(RunStartUp(QStringLiteral("/NOSELECT")), std::nullopt);
    db::DbConnection().close();
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT RDTEXT FROM TRCREAD")).toString(), QStringLiteral("oggi"));
}

// Mode 0 says lot 1 got both its limit and its dates; the count of 1 says the weight upkeep ran
// once, where a repeated batch would give 2.
TEST_F(StartUpTest, AScaleResetWhoseLotBatchQueuesNothingSendsNothingAgain)
{
    demo.setIni(QStringLiteral("Setup_BarCode"), QStringLiteral("UpDateLottiFineGiorno"), QStringLiteral("1"));
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("LivelloTracciabilita"), QStringLiteral("0"));
    lotsToUpkeep();
    EXPECT_EQ(RunStartUp(QStringLiteral("/SCALERESET")), rooms::kExitOk);
    db::DbConnection().close();
    const int16_t mode = upkeepMode();
    const int upkeeps = upkeepsRun();
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(upkeeps, 1);
    // Each network ran once: the memory clear was not sent a second time.
    EXPECT_EQ(transfer::NetworkRunList.size(), 3);
    EXPECT_FALSE(mainwin::JobRunning);
}

TEST_F(StartUpTest, SendTrcBeginsItsBatchBeforeTheLotsAreQueued)
{
    // A command file of an earlier run must not go out with the lots.
    QFile stale(demo.file(QStringLiteral("LAVORO/CMD.TXT")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("00023600000000000\r\n");
    // Closing writes the buffered line to disk before the start-up can meet the file.
    stale.close();
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("LivelloTracciabilita"), QStringLiteral("1"));
    lotsToUpkeep();
    demo.exec(QStringLiteral("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (1, 10, '1', 1)"));
    const auto ended = RunStartUp(QStringLiteral("/SENDTRC"));
    db::DbConnection().close();
    const int16_t mode = upkeepMode();
    // Neither upkeep touched lot 1 here, unlike in the scale reset above, where the mode is 0.
    EXPECT_EQ(mode, 3);
    // What the network took: the lots (270) and the articles' traceability (269), without the
    // stale line.
    const QStringList sent = ReadTextLines(demo.file(QStringLiteral("RETE104/CMD.TXT")));
    EXPECT_FALSE(sent.contains(QStringLiteral("00023600000000000")));
    int calls = 0;
    // Counts the kinds of command found, not their lines: ten lines of 270 and none of 269 give 1,
    // and the check for 2 fails.
    for (const char* command : {"000270", "000269"})
        calls += sent.filter(QRegularExpression(QStringLiteral("^") + QLatin1String(command))).isEmpty() ? 0 : 1;
    EXPECT_EQ(ended, rooms::kExitOk);
    EXPECT_EQ(calls, 2);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct InteractiveCase {
    const char* name;
    const char* commandLine;
    bool interactive;
};

// The run mode is shared by the whole process, so it is reset after each case.
class IsInteractiveStartTest : public ::testing::TestWithParam<InteractiveCase> {
protected:
    ~IsInteractiveStartTest() override { mainwin::ResetRunMode(); }
};

TEST_P(IsInteractiveStartTest, JobSwitchesAnywhereSkipTheLogin)
{
    EXPECT_EQ(mainwin::IsInteractiveStart(QString::fromLatin1(GetParam().commandLine)), GetParam().interactive);
}

// One job switch decides wherever it stands: "/PLU /ZAP" and the glued "/SILENT/SENDVAR" are not
// interactive, though "/PLU" and "/SILENT" alone are. An unknown switch such as "/FOO" stays
// interactive, so it does not get round the login.
INSTANTIATE_TEST_SUITE_P(
    Lines, IsInteractiveStartTest,
    ::testing::Values(
        InteractiveCase{"Empty", "", true}, InteractiveCase{"Blanks", "   ", true},
        InteractiveCase{"NoSelect", " /noselect ", true}, InteractiveCase{"Window", "/PLU", true},
        InteractiveCase{"SilentAlone", "/SILENT", true}, InteractiveCase{"Reparto", "/REPARTO3 /PLU", true},
        InteractiveCase{"Modem", "/MODEM", true}, InteractiveCase{"Unknown", "/FOO", true},
        InteractiveCase{"SendVar", "/SENDVAR", false}, InteractiveCase{"LowerCase", "/sendvar", false},
        InteractiveCase{"Glued", "/SILENT/SENDVAR", false}, InteractiveCase{"AfterAWindow", "/PLU /ZAP", false},
        InteractiveCase{"Server", "/UpdateLotti", false}, InteractiveCase{"DayDeletion", "/DELGENDAY", false},
        InteractiveCase{"PictureKeySend", "/SENDPICKEY", false}, InteractiveCase{"Export", "/EXPMOVP", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talvero::test
