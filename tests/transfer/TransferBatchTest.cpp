/*
 * Runs command batches against a shop database and a fake network, and checks what each leaves
 * behind: row flags, marker files, the lock, logs and windows. Constructing a TransferBatch starts
 * it; a test then writes commands, queues SQL with PendingCmd_Add and calls run, which closes the
 * files, calls the network runner and settles the flags. A flag above 100 marks a row to be sent
 * again, and the queued UPDATE passes it by. Settings, CurrentCommand, PendingSql and the lock
 * handle are global, so inner blocks end a batch where a test needs its destructor to have run.
 */
#include "common/FlagFilter.h"
#include "common/LockFile.h"
#include "platform/clock/FixedClock.h"
#include "platform/files/TextFile.h"
#include "state/Setup.h"
#include "state/RunMode.h"
#include "state/TransferState.h"
#include "transfer/BatchWindows.h"
#include "transfer/CommandFiles.h"
#include "transfer/NetworkRun.h"
#include "transfer/PendingSql.h"
#include "transfer/TransferBatch.h"
#include "transfer/TransferFixture.h"

#include "support/ProgramFolder.h"
#include "support/QtPrint.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

using namespace talvero;
using namespace talvero::transfer;

namespace {

// Records what the batch shows; the lock wait frees the lock as the other workstation would.
class RecordingWindows final : public BatchWindows {
public:
    // Holds the calls in the order they came, so that a test can compare the whole sequence; a
    // leading "-" stands for hiding.
    QStringList shown;
    QString lockToFree;
    void showWaitForm() override { shown << QStringLiteral("WAITFORM"); }
    void hideWaitForm() override { shown << QStringLiteral("-WAITFORM"); }
    // The order matters: the first try has to fail while the other lock file exists, and only its
    // removal lets the second succeed. lockToFree must therefore be set before the batch is
    // constructed.
    void waitForLock(const std::function<bool()>& tryTake) override
    {
        shown << QStringLiteral("WAITFORM2");
        EXPECT_FALSE(tryTake());
        QFile::remove(lockToFree);
        EXPECT_TRUE(tryTake());
    }
    void showTransferLog() override { shown << QStringLiteral("ViewLog"); }
};

// Three articles of department 12 as a builder of 207 would send them, with its deferred SQL.
class BatchTest : public test::TransferTest {
protected:
    BatchTest()
    {
        exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, FLAG) VALUES (12, 34, 1)"));
        exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, FLAG) VALUES (12, 35, 1)"));
        exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, FLAG) VALUES (12, 36, 2)"));
        // Each answer repeats its command, except that article 34 has a 1 instead of a 0 right
        // after 000207. That is the row the batch treats as refused.
        network.answer = {QStringLiteral("0002071000001200000034"), QStringLiteral("0002070000001200000035"),
                          QStringLiteral("0002070001001200000036")};
        network.install(*this);
        // The batch keeps using this pointer after the call; it points to a member of the fixture
        // and is good only as long as the test runs.
        setBatchWindows(&windows);
    }
    // Takes a CommandSink, so the records go through the batch itself. A failing ASSERT_TRUE
    // leaves only this helper, and the calling test goes on.
    void buildArticles(CommandSink& sink)
    {
        CurrentCommand = 207;
        // Each "|" ends a record, which becomes one line in CMD.TXT. A record has 22 characters,
        // 24 bytes with its CR LF, so the three make 72 bytes.
        ASSERT_TRUE(sink.WriteCommand(207,
                                      QStringLiteral("0002070001001200000036|0002070000001200000034|"
                                                     "0002070000001200000035|"),
                                      4095));
        sink.PendingCmd_Add(1, QStringLiteral("DELETE FROM PLU WHERE FLAG = 2"));
        // The limit of 100 spares rows that carry a retry mark. Nz reads a null flag as 1, so such
        // a row would be reset as well.
        sink.PendingCmd_Add(1, QStringLiteral("UPDATE PLU SET FLAG = 0 WHERE Nz(FLAG, 1) < 100"));
    }
    bool marker(const char* name) { return QFile::exists(shop.file(QLatin1String(name))); }
    test::FakeNetwork network;
    RecordingWindows windows;
};

TEST_F(BatchTest, GoodRunResetsTheAcceptedRowsAndKeepsTheRefusedOne)
{
    bool ok = false;
    {
        // The block ends the batch before the checks below, which also cover what its destructor
        // puts back, such as the empty FlagFilter.
        TransferBatch batch;
        // Set from the start of the batch, before any builder runs: rows with a flag other than 0
        // are picked, and a null counts as 1.
        EXPECT_EQ(common::FlagFilter, "Nz(FLAG, 1) <> 0");
        buildArticles(batch);
        ok = batch.run(207);
    }
    EXPECT_TRUE(ok);
    EXPECT_EQ(network.calls, 1);
    EXPECT_EQ(network.commandFile,
              QByteArray("0002070001001200000036\r\n0002070000001200000034\r\n0002070000001200000035\r\n"));
    // Article 34 was refused and goes from 1 to 101. The queue then deletes 36 (flag 2) and resets
    // 35 to 0, but misses 34, which ends at 1 again and is sent with the next batch.
    EXPECT_EQ(network.flagsDuringRun, "12,34=101;12,35=1;12,36=2");
    EXPECT_EQ(flags(QStringLiteral("PLU")), "12,34=1;12,35=0");
    EXPECT_TRUE(marker("SCALES.OK"));
    EXPECT_FALSE(marker("SCALES.ERR"));
    EXPECT_EQ(CurrentCommand, 0);
    EXPECT_EQ(common::FlagFilter, "");
    // The wait window is gone before the transfer log opens.
    EXPECT_EQ(windows.shown, QStringList({"WAITFORM", "-WAITFORM", "ViewLog"}));
    EXPECT_TRUE(PendingSql[1].isEmpty());
}

// With this setting the refused article 34 never gets 101, so the queued UPDATE finds its flag of
// 1 below 100 and resets it like the others.
TEST_F(BatchTest, AlwaysResetFlagSetsNoMarkAndResetsEveryRow)
{
    settings::setup().AlwaysResetFlag = true;
    TransferBatch batch;
    buildArticles(batch);
    EXPECT_TRUE(batch.run(207));
    EXPECT_EQ(network.flagsDuringRun, "12,34=1;12,35=1;12,36=2");
    EXPECT_EQ(flags(QStringLiteral("PLU")), "12,34=0;12,35=0");
}

TEST_F(BatchTest, FailedRunKeepsEveryFlagAndTellsTheUser)
{
    network.ok = false;
    // The reply is queued before the run because the error box opens inside it.
    ui->answer(ui::mb::OK);
    TransferBatch batch;
    buildArticles(batch);
    EXPECT_FALSE(batch.run(207));
    EXPECT_EQ(flags(QStringLiteral("PLU")), "12,34=1;12,35=1;12,36=2");
    EXPECT_TRUE(marker("SCALES.ERR"));
    EXPECT_FALSE(marker("SCALES.OK"));
    EXPECT_EQ(bytes(shop.file(QStringLiteral("SCALES.ERR"))), QByteArray(" \r\n"));
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, "Errore durante il colloquio con le bilance");
    EXPECT_EQ(ui->boxes()[0].title, "ERRORE");
    EXPECT_EQ(ui->boxes()[0].icon, ui::mb::Critical);
    // The failed run leaves the command number in place, where the good run's test finds 0.
    EXPECT_EQ(CurrentCommand, 207);
    EXPECT_TRUE(PendingSql[1].isEmpty());  // the queue was dropped
}

// Here the network was reached and failed: the queue still runs, so 34 and 35 drop to 0 and 36 is
// deleted. A batch whose file could not be written is treated differently, see
// WriteFailureFailsTheBatchWithoutReachingTheScales.
TEST_F(BatchTest, FailedRunWithAlwaysResetFlagStillRunsTheQueue)
{
    settings::setup().AlwaysResetFlag = true;
    network.ok = false;
    ui->answer(ui::mb::OK);
    TransferBatch batch;
    buildArticles(batch);
    EXPECT_FALSE(batch.run(207));
    EXPECT_EQ(flags(QStringLiteral("PLU")), "12,34=0;12,35=0");
}

// No reply is queued since no box may open. Not even the transfer log is shown, whereas SilentMode
// alone still shows it. JobRunning has to be cleared on failure too.
TEST_F(BatchTest, UnattendedFailedRunShowsNothingAndWritesTheErrorMarker)
{
    mainwin::Unattended = true;
    mainwin::SilentMode = true;
    mainwin::JobRunning = true;
    network.ok = false;
    TransferBatch batch;
    buildArticles(batch);
    EXPECT_FALSE(batch.run(207));
    EXPECT_TRUE(marker("SCALES.ERR"));
    EXPECT_TRUE(ui->boxes().empty());
    EXPECT_TRUE(windows.shown.isEmpty());
    EXPECT_FALSE(mainwin::JobRunning);
}

TEST_F(BatchTest, WriteFailureFailsTheBatchWithoutReachingTheScales)
{
    settings::setup().AlwaysResetFlag = true;  // even so nothing is marked in step
    // Two boxes are answered in this order: Ignore for the failed write, then OK for the failed
    // run.
    ui->answer(ui::mb::Ignore).answer(ui::mb::OK);
    TransferBatch batch;
    CurrentCommand = 207;
    settings::setup().CartellaLavoro = shop.file(QStringLiteral("read-only"));
    QDir().mkpath(settings::setup().CartellaLavoro);
    // A folder in place of the file: it cannot be written, not even by an administrator.
    QDir().mkpath(settings::setup().CartellaLavoro + QStringLiteral("/CMD.TXT"));
    QFile::setPermissions(settings::setup().CartellaLavoro, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(batch.WriteCommand(207, QStringLiteral("0002070000001200000034|"), 4095));
    // The statement is queued after the failed write; run has to drop it, or article 35 would lose
    // its flag without having been sent.
    batch.PendingCmd_Add(1, QStringLiteral("UPDATE PLU SET FLAG = 0 WHERE Nz(FLAG, 1) < 100"));
    EXPECT_FALSE(batch.run(207));
    // On POSIX systems nothing inside a folder without write permission can be deleted, so the
    // permission is given back before the test ends.
    QFile::setPermissions(settings::setup().CartellaLavoro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(network.calls, 0);
    EXPECT_EQ(flags(QStringLiteral("PLU")), "12,34=1;12,35=1;12,36=2");
    EXPECT_TRUE(marker("SCALES.ERR"));
    EXPECT_EQ(ui->boxes().back().text, "Errore durante il colloquio con le bilance");
}

TEST_F(BatchTest, CommandLogHoldsStartAndEndOfTheRun)
{
    // With the clock standing still, the start and end lines carry the same time and can be
    // compared as whole strings.
    clock::FixedClock clock(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)));
    settings::setup().LogComandi = 1;
    {
        TransferBatch batch;
        buildArticles(batch);
        batch.run(207);
    }
    EXPECT_EQ(
        files::ReadLines(shop.file(QStringLiteral("CMLOG.TXT"))),
        QStringList({"07/03/2026 09:05:04 Esecuzione Comando 207", "07/03/2026 09:05:04 Fine esecuzione Comando 207"}));
    settings::setup().LogComandi = 0;
    // The log of the first half has to go, or the last check would find it even though logging is
    // now off.
    QFile::remove(shop.file(QStringLiteral("CMLOG.TXT")));
    TransferBatch batch;
    batch.run(0);
    EXPECT_FALSE(marker("CMLOG.TXT"));
}

// The old files are laid down before the batch is constructed, so the test holds whichever step
// removes them. A run with no commands still counts as good and swaps SCALES.ERR for SCALES.OK.
TEST_F(BatchTest, RunDeletesTheOldAnswersAndMarkers)
{
    files::WriteLines(workFile(QStringLiteral("xmlcmd_rd.xml")), {QStringLiteral("old")});
    files::WriteLines(workFile(QStringLiteral("XMLCMD_RD_STATUS.XML")), {QStringLiteral("old")});
    files::WriteLines(shop.file(QStringLiteral("SCALES.ERR")), {QStringLiteral(" ")});
    network.answer.clear();
    TransferBatch batch;
    EXPECT_TRUE(batch.run(0));
    EXPECT_FALSE(QFile::exists(workFile(QStringLiteral("xmlcmd_rd.xml"))));
    EXPECT_FALSE(QFile::exists(workFile(QStringLiteral("XMLCMD_RD_STATUS.XML"))));
    EXPECT_TRUE(marker("SCALES.OK"));
    EXPECT_FALSE(marker("SCALES.ERR"));
}

TEST_F(BatchTest, BatchStartDeletesTheOldCommandFilesAndStartsANewXmlDocument)
{
    const QString norva = shop.file(QStringLiteral("norva"));
    QDir().mkpath(norva);
    settings::setup().Norva = 1;
    settings::setup().NorvaPercorso = norva;
    network.ok = false;  // a run that fails before the XML network leaves the document open
    ui->answer(ui::mb::OK);
    {
        TransferBatch batch;
        ASSERT_TRUE(batch.WriteCommand(207, QStringLiteral("OLD|"), 4095));
        QString xml = QStringLiteral("<old/>");
        ASSERT_TRUE(batch.WriteXMLCommand(207, xml));
        batch.run(207);
    }
    // The failed run left the XML document open (state 1). If the next batch did not start afresh,
    // its first XML command would be added to the old document.
    EXPECT_EQ(XmlDocState, 1);
    network.ok = true;
    TransferBatch batch;
    // Checked straight after construction: the start of the batch deletes these files, before
    // anything is written or run.
    EXPECT_FALSE(QFile::exists(workFile(QStringLiteral("CMD.TXT"))));
    EXPECT_FALSE(QFile::exists(norva + QStringLiteral("/CMD.TXT")));
    EXPECT_FALSE(QFile::exists(workFile(QStringLiteral("xmlcmd.xml"))));
    QString xml = QStringLiteral("<new/>");
    ASSERT_TRUE(batch.WriteXMLCommand(207, xml));
    ASSERT_TRUE(CloseCommandFiles());
    // The file must begin with the UTF-16 little-endian byte order mark and "<?", as only a new
    // document does. The length of 6 is given because the zero bytes would otherwise end the
    // string early.
    EXPECT_TRUE(bytes(workFile(QStringLiteral("xmlcmd.xml"))).startsWith(QByteArray("\xFF\xFE<\0?\0", 6)));
}

// Retry marks left by a broken-off send go back to an ordinary flag: 101 becomes 1 and 102 becomes
// 2. 103 becomes 1, not 3, so this is no plain subtraction of 100.
TEST_F(BatchTest, BatchStartTakesOldRetryMarksOff)
{
    exec(QStringLiteral("UPDATE PLU SET FLAG = 103 WHERE CODPLU = 35"));
    exec(QStringLiteral("INSERT INTO INGREDIENTI (CODREP, CODPLU, FLAG) VALUES (12, 34, 102)"));
    exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, FLAG) VALUES (5, 12, 101)"));
    PendingSql[7] = QStringLiteral("UPDATE PKEY SET FLAG = 0");
    InitCommand();
    EXPECT_EQ(flags(QStringLiteral("PLU")), "12,34=1;12,35=1;12,36=2");
    EXPECT_EQ(flags(QStringLiteral("INGREDIENTI")), "12,34=2");
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT FLAG FROM RTRC")).toLong(), 1);
    EXPECT_TRUE(PendingSql[7].isEmpty());
    // InitCommand was called without a TransferBatch, so no destructor gives the lock back.
    common::ReleaseLockFile(settings::setup().LockFile);
}

TEST_F(BatchTest, LockIsHeldFromBatchStartToTheEndOfTheRun)
{
    const QString lock = shop.file(QStringLiteral("TALVERO.LCK"));
    settings::setup().LockFile = lock;
    bool heldDuringRun = false;
    // The assignment is also the return value: the run succeeds only if the lock file was there
    // while the network was being served.
    transfer::SetNetworkRunner([&] { return heldDuringRun = QFile::exists(lock); });
    {
        TransferBatch batch;
        EXPECT_TRUE(QFile::exists(lock));
        InitCommand();  // a second start while this program holds the lock does not wait
        batch.run(207);
    }
    EXPECT_TRUE(windows.shown.indexOf(QStringLiteral("WAITFORM2")) < 0);
    EXPECT_TRUE(heldDuringRun);
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_EQ(common::LockHandle, -1);
}

// Without a call to run, it is the destructor that must give back the lock, clear JobRunning and
// empty FlagFilter; nothing is sent.
TEST_F(BatchTest, ABatchLeftBeforeItsRunGivesTheLockBack)
{
    const QString lock = shop.file(QStringLiteral("TALVERO.LCK"));
    settings::setup().LockFile = lock;
    mainwin::JobRunning = true;
    {
        TransferBatch batch;
        buildArticles(batch);
    }
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_FALSE(mainwin::JobRunning);
    EXPECT_EQ(common::FlagFilter, "");
    EXPECT_EQ(network.calls, 0);
}

TEST_F(BatchTest, SemaphoreHeldBatchesKeepTheJobsLockAndTakeItAgainAfterARunGaveItBack)
{
    const QString lock = shop.file(QStringLiteral("TALVERO.LCK"));
    settings::setup().LockFile = lock;
    ASSERT_NE(common::AcquireLockFile(lock), -1);  // the job's own lock
    // From here on the lock belongs to the job, so the batch below must leave it in place both
    // after its run and when it is destroyed.
    mainwin::SemaphoreHeld = true;
    {
        TransferBatch batch;
        EXPECT_TRUE(batch.run(207));
    }
    EXPECT_TRUE(QFile::exists(lock));
    // A network run gives the lock back at its end: the job's next batch takes it again.
    bool heldDuringRun = false;
    transfer::SetNetworkRunner([&] {
        heldDuringRun = QFile::exists(lock);
        common::ReleaseLockFile(lock);
        return true;
    });
    // The first pass finds the job's lock still held, and its runner releases it. The second pass
    // has no lock to find, so its constructor must take it again before the run.
    for (int run = 0; run < 2; ++run) {
        heldDuringRun = false;
        TransferBatch batch;
        EXPECT_TRUE(QFile::exists(lock)) << run;
        EXPECT_TRUE(batch.run(270));
        EXPECT_TRUE(heldDuringRun) << run;
    }
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_TRUE(windows.shown.indexOf(QStringLiteral("WAITFORM2")) < 0);
}

TEST_F(BatchTest, ALockHeldElsewhereIsWaitedFor)
{
    const QString lock = shop.file(QStringLiteral("TALVERO.LCK"));
    settings::setup().LockFile = lock;
    // The file's existence alone is the lock. It is written without AcquireLockFile, so this
    // program does not count as its holder.
    files::WriteLines(lock, {});  // another workstation
    windows.lockToFree = lock;
    TransferBatch batch;
    // The wait takes place in the constructor, before run has shown any other window.
    EXPECT_EQ(windows.shown, QStringList({"WAITFORM2"}));
    EXPECT_TRUE(QFile::exists(lock));  // ours now
    EXPECT_NE(common::LockHandle, -1);
    batch.run(207);
    EXPECT_FALSE(QFile::exists(lock));
}

// Another program's send holds the work folder past the wait (0 minutes): the batch writes,
// deletes and marks nothing there, runs no network and fails at once, saying why.
TEST_F(BatchTest, ABatchThatDidNotGetTheWorkFolderTouchesNothingOfTheOtherSend)
{
    settings::setup().AttesaBloccoMinuti = 0;
    // A second QLockFile on the same path cannot lock it while this one does, even within one
    // process, so it can play the other program.
    QLockFile other(workFile(QStringLiteral("INVIO.LCK")));
    ASSERT_TRUE(other.tryLock(0));
    const QStringList theirs = {QStringLiteral("CMD.TXT"), QStringLiteral("xmlcmd.xml"), QStringLiteral("RCMD.TXT"),
                                QStringLiteral("xmlcmd_rd.xml")};
    for (const QString& name : theirs)
        files::WriteLines(workFile(name), {QStringLiteral("theirs ") + name});
    exec(QStringLiteral("UPDATE PLU SET FLAG = 101 WHERE CODPLU = 35"));  // their retry mark
    ui->answer(ui::mb::OK);
    {
        TransferBatch batch;
        EXPECT_FALSE(batch.WriteCommand(207, QStringLiteral("0002070000001200000034|"), 4095));
        QString xml = QStringLiteral("<article mode=\"write\"/>");
        EXPECT_FALSE(batch.WriteXMLCommand(207, xml));
        batch.PendingCmd_Add(1, QStringLiteral("UPDATE PLU SET FLAG = 0 WHERE Nz(FLAG, 1) < 100"));
        EXPECT_FALSE(batch.run(207));
    }
    EXPECT_EQ(network.calls, 0);
    for (const QString& name : theirs)
        EXPECT_EQ(bytes(workFile(name)), (QStringLiteral("theirs ") + name + QStringLiteral("\r\n")).toLatin1()) << name.toStdString();
    // Article 35 keeps 101, although a normal start would have turned it into 1: the mark belongs
    // to the other send, which still needs it.
    EXPECT_EQ(flags(QStringLiteral("PLU")), "12,34=1;12,35=101;12,36=2");
    EXPECT_TRUE(marker("SCALES.ERR"));
    EXPECT_FALSE(marker("SCALES.OK"));
    // Both writes and the run fail, yet the user gets a single box.
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, "Invio in corso da un'altra postazione, riprovare");
    EXPECT_TRUE(other.isLocked());
}

// Another program's records appended to this batch's command file: the scales would get them
// with this batch's, so the run fails and every row stays marked.
TEST_F(BatchTest, ACommandFileHoldingMoreThanTheBatchWroteFailsIt)
{
    ui->answer(ui::mb::OK);
    TransferBatch batch;
    buildArticles(batch);
    // Puts the batch's own records on disk first, so that the line added next comes after them, as
    // another program's would.
    ASSERT_TRUE(CloseCommandFiles());
    files::AppendLine(workFile(QStringLiteral("CMD.TXT")), QStringLiteral("0002070000001200000099"));
    EXPECT_FALSE(batch.run(207));
    EXPECT_EQ(network.calls, 0);
    EXPECT_EQ(flags(QStringLiteral("PLU")), "12,34=1;12,35=1;12,36=2");
    // Three records of 24 bytes were written; the added line brings the file to 72 + 24 = 96. The
    // sizes are compared before the network runs, hence no call.
    EXPECT_TRUE(bytes(shop.file(QStringLiteral("LOG.APP"))).contains("quello scritto da questo invio (72 byte scritti, 96 nel file)"));
}

// Another batch (or anyone) removed the command file this batch wrote: the scales would get
// nothing of it, so the run fails and every row stays marked.
TEST_F(BatchTest, ACommandFileItWroteThatIsGoneFailsTheBatch)
{
    ui->answer(ui::mb::OK);
    TransferBatch batch;
    buildArticles(batch);
    ASSERT_TRUE(QFile::exists(workFile(QStringLiteral("CMD.TXT"))));
    QFile::remove(workFile(QStringLiteral("CMD.TXT")));
    EXPECT_FALSE(batch.run(207));
    EXPECT_EQ(network.calls, 0);
    EXPECT_EQ(flags(QStringLiteral("PLU")), "12,34=1;12,35=1;12,36=2");
    EXPECT_TRUE(marker("SCALES.ERR"));
    EXPECT_TRUE(bytes(shop.file(QStringLiteral("LOG.APP"))).contains("scritto da questo invio non c'"));
}

TEST_F(BatchTest, TheNetworkRunFindsCompleteFilesAndClosesTheXmlDocument)
{
    QByteArray xmlSeen;
    // Takes the place of the fixture's fake network, to look at the files at the moment the scales
    // would get them.
    SetNetworkRunner([&] {
        XmlDocState = 2;  // as the dispatcher does before the XML network
        QString none;
        // In state 2 this call adds no article but writes the closing tag, so the file can be read
        // as complete right after it.
        EXPECT_TRUE(transfer::WriteXMLCommand(0, none));
        xmlSeen = bytes(workFile(QStringLiteral("xmlcmd.xml")));
        // Makes the success of the run depend on CMD.TXT being fully written by now.
        return bytes(workFile(QStringLiteral("CMD.TXT"))) == "R1\r\n";
    });
    TransferBatch batch;
    ASSERT_TRUE(batch.WriteCommand(207, QStringLiteral("R1|"), 4095));
    QString xml = QStringLiteral("<a/>");
    ASSERT_TRUE(batch.WriteXMLCommand(207, xml));
    EXPECT_TRUE(batch.run(207));
    // The closing scaledata tag with CR LF is 14 characters, 28 bytes in UTF-16.
    EXPECT_TRUE(xmlSeen.endsWith(QByteArray("<\0/\0s\0c\0a\0l\0e\0d\0a\0t\0a\0>\0\r\0\n\0", 28)));
    EXPECT_EQ(XmlDocState, 0);
}

TEST_F(BatchTest, EveryBatchInModemModeBeginsWithTheModemLines)
{
    mainwin::ModemMode = true;
    mainwin::ModemPhoneNumber = QStringLiteral("5551234");
    // The second pass shows that the modem lines are written again for each batch, while R2 shows
    // that they come only once within it.
    for (int batchNumber = 0; batchNumber < 2; ++batchNumber) {
        TransferBatch batch;
        ASSERT_TRUE(batch.WriteCommand(207, QStringLiteral("R1|"), 4095));
        ASSERT_TRUE(batch.WriteCommand(207, QStringLiteral("R2|"), 4095));
        batch.run(207);
        EXPECT_EQ(network.commandFile, QByteArray("AT&D2S0=0E0Q0V1\r\nATDT5551234\r\nR1\r\nR2\r\n"));
        // Must be false again after the run; left true, the next batch would begin with R1 and no
        // dialling line.
        EXPECT_FALSE(ModemPreambleWritten);
    }
}

TEST_F(BatchTest, SilentModeShowsNoWaitWindowButTheTransferLog)
{
    mainwin::SilentMode = true;
    TransferBatch batch;
    EXPECT_TRUE(batch.run(207));
    EXPECT_EQ(windows.shown, QStringList({"ViewLog"}));
}

TEST(BatchLockWait, QuietWaitLogsOnceAndTriesEveryHalfSecond)
{
    test::ProgramFolder folder;
    int tries = 0, sleeps = 0;
    // Tries 1 and 2 fail and are each followed by a sleep; try 3 succeeds and returns at once,
    // which gives 3 tries and 2 sleeps. The sleep is passed in, so the test does not really wait.
    WaitForLockQuietly([&] { return ++tries == 3; }, [&] { ++sleeps; });
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(sleeps, 2);
    const QStringList log = files::ReadLines(folder.file(QStringLiteral("LOG.APP")));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("Attendere prego. Rete bilance occupata da altro utente")));
}

TEST_F(BatchTest, SqlCallKeepsTheRowsOfTheLastGoodStatement)
{
    SQLCall(QStringLiteral("SELECT CODPLU FROM PLU WHERE CODPLU = 35"));
    ASSERT_FALSE(CommandRecordset.eof());
    ui->answer(ui::mb::OK);
    // The table does not exist, so the statement fails. CommandRecordset must still hold the row
    // of article 35, because callers read it after the call.
    SQLCall(QStringLiteral("SELECT * FROM NESSUNA"));
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_TRUE(ui->boxes()[0].text.startsWith(QStringLiteral("SQLCall_Error Nr.: ")));
    EXPECT_EQ(ui->boxes()[0].title, "Messaggio di Servizio");
    EXPECT_EQ(ui->beeps(), 1);
    ASSERT_FALSE(CommandRecordset.eof());
    EXPECT_EQ(CommandRecordset.field(0).toLong(), 35);
}

}  // namespace
