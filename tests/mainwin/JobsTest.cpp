// The command-line jobs as a scheduler starts them: TalveroClient on a copy of the demo shop,
// against its two simulated scale networks.
#include "db/Connection.h"
#include "mainwin/DemoProgram.h"
#include "support/SimulatedNetwork.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using ::testing::HasSubstr;

// Each test starts the command-line program as a process of its own on a demo shop, then judges
// the run by what it leaves behind: exit code, SCALES.OK or SCALES.ERR, log lines, files and
// database rows. The fixture gives every test a new shop, and its settings, tables and simulator
// files are altered before the program starts. Tests that compare several command lines build a
// further DemoProgram for each, because one run changes the flags and markers the next would be
// judged by. Two parameterised suites cover refusals: one for the department switch, one for jobs
// that cannot begin their work.
class JobsTest : public ::testing::Test {
protected:
    DemoProgram demo;

    // A FLAG other than 0 marks an article as still to be sent, so this falls to 0 after a send
    // that every scale accepted.
    int changedArticles() { return demo.scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE FLAG <> 0")).toLong(); }
    // The interpreter's sentences about articles in LOG.APP.
    int articleSentences()
    {
        // Department and article must have their full zero-filled width, as in "ARTICOLI:REPARTO
        // 0001 PLU 000004", and the sentence must open the log entry.
        return static_cast<int>(
            demo.logTexts().filter(QRegularExpression(QStringLiteral("^ARTICOLI:REPARTO \\d{4} PLU \\d{6}"))).size());
    }
};

TEST_F(JobsTest, SendVarSendsTheChangedArticlesAndLeavesThemInStep)
{
    // Read before the run, because the send itself resets the flags and the number could not be
    // recovered afterwards.
    const int changed = changedArticles();
    // With nothing marked, the equalities below would hold as 0 = 0 even if the job sent nothing.
    ASSERT_GT(changed, 0);
    const auto result = demo.run({QStringLiteral("/SENDVAR")});
    EXPECT_EQ(result.exitCode, 0) << qPrintable(result.err);
    EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.OK")));
    EXPECT_FALSE(demo.exists(QStringLiteral("SCALES.ERR")));
    EXPECT_FALSE(demo.exists(QStringLiteral("$$EXEC")));
    EXPECT_EQ(changedArticles(), 0);
    // One sentence per article on the Ethernet network, framed by the transaction lines.
    EXPECT_EQ(articleSentences(), changed);
    EXPECT_TRUE(demo.logTexts().contains(QStringLiteral("INIZIO TRANSAZIONE")));
    EXPECT_THAT(result.out.toStdString(),
                HasSubstr("SENDVAR: invio degli articoli modificati a 2 reti, esito OK (SCALES.OK)"));
    EXPECT_THAT(demo.logTexts(QStringLiteral("JOBS.LOG")).join('\n').toStdString(),
                HasSubstr("Lavoro SENDVAR, riga di comando \"/SENDVAR\""));
}

TEST_F(JobsTest, SilentSendVarInEitherOrderIsTheSameSend)
{
    for (const QStringList& args : {QStringList{QStringLiteral("/SILENT/SENDVAR")},
                                    QStringList{QStringLiteral("/SENDVAR"), QStringLiteral("/SILENT")}}) {
        // The first spelling clears the flags of its shop, so the second needs a new one to have
        // the same articles to send.
        DemoProgram fresh;
        const int changed = fresh.scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE FLAG <> 0")).toLong();
        const auto result = fresh.run(args);
        EXPECT_EQ(result.exitCode, 0) << qPrintable(args.join(' '));
        EXPECT_TRUE(fresh.exists(QStringLiteral("SCALES.OK")));
        EXPECT_EQ(fresh.logTexts().filter(QRegularExpression(QStringLiteral("^ARTICOLI:REPARTO"))).size(), changed);
    }
}

TEST_F(JobsTest, ARefusedArticleIsLoggedAndTheRunStillSucceeds)
{
    // The Ethernet scales refuse article 4 of department 1 with error 1. A refusal is an answer,
    // not a failed link: the run is good.
    const QString config = demo.file(QStringLiteral("RETE104/scalesim.ini"));
    // The simulator's settings are rewritten before the job starts. Any earlier refusal list is
    // replaced whole; were there no line starting with "Rifiuti=", nothing would change and the
    // checks on the flag would fail. In "0001000004" the first four digits are the department and
    // the last six the article.
    QStringList lines = ReadTextLines(config);
    lines.replaceInStrings(QRegularExpression(QStringLiteral("^Rifiuti=.*")),
                           QStringLiteral("Rifiuti=207 0001000004 1"));
    WriteTextLines(config, lines);
    const auto result = demo.run({QStringLiteral("/SENDVAR")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.OK")));
    // A refused article still gets exactly one sentence in the log.
    EXPECT_EQ(demo.logTexts().filter(QStringLiteral("ARTICOLI:REPARTO 0001 PLU 000004")).size(), 1);
    // The refused article stays marked for the next send; the others are in step.
    EXPECT_NE(demo.scalar(QStringLiteral("SELECT FLAG FROM PLU WHERE CODREP = 1 AND CODPLU = 4")).toLong(), 0);
    // Together with the check above, a count of 1 proves that the refused article is the only one
    // left marked.
    EXPECT_EQ(changedArticles(), 1);
}

TEST_F(JobsTest, ResendSendsEveryArticle)
{
    // Counts the whole table whatever the flags say, which is what sets this job apart from
    // "/SENDVAR": unmarked articles must go too.
    const int all = demo.scalar(QStringLiteral("SELECT COUNT(*) FROM PLU")).toLong();
    const auto result = demo.run({QStringLiteral("/RESEND")});
    EXPECT_EQ(result.exitCode, 0) << demo.logTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(articleSentences(), all);
    EXPECT_EQ(changedArticles(), 0);
}

TEST_F(JobsTest, ZapDeletesEveryArticleOnTheScales)
{
    const auto result = demo.run({QStringLiteral("/ZAP")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.OK")));
    // Only the presence of article entries is asserted, so their number and wording may change
    // without breaking this test.
    EXPECT_GT(demo.logTexts().filter(QStringLiteral("ARTICOLI:")).size(), 0);
}

TEST_F(JobsTest, TransmittingJobsEndWellAgainstTheSimulator)
{
    for (const char* job :
         {"/SENDTIME", "/GETPLU", "/NIGHTCLOSE", "/SCALERESET", "/SENDTARE", "/SENDDATA", "/SENDPICKEY", "/SENDTRC"}) {
        // A new shop for each job keeps a SCALES.OK left by one job from passing as the result of
        // the next.
        DemoProgram fresh;
        const auto result = fresh.run({QString::fromLatin1(job)});
        EXPECT_EQ(result.exitCode, 0) << job << qPrintable(result.err);
        EXPECT_TRUE(fresh.exists(QStringLiteral("SCALES.OK"))) << job;
        EXPECT_FALSE(fresh.exists(QStringLiteral("$$EXEC"))) << job;
        EXPECT_THAT(result.out.toStdString(), HasSubstr("esito OK (SCALES.OK)")) << job;
    }
}

// A tare deleted here and not sent yet goes as its deletion (the weight 0 record on the text
// network) and is gone after the good send; the live tares go again.
TEST_F(JobsTest, SendTareSendsADeletedTareAsItsDeletion)
{
    // Packs the two-part key into one number so that a single query yields a whole key: department
    // 1 with tare 3 gives 103, which splits back into 103 / 100 = 1 and 103 % 100 = 3. This relies
    // on tare codes below 100.
    const auto first = demo.scalar(QStringLiteral("SELECT MIN(CODREP * 100 + CODTARA) FROM TARA")).toLong();
    ASSERT_GT(first, 0) << "the demo shop holds tares";
    const long department = first / 100, tare = first % 100;
    const QString key = QStringLiteral("CODREP = %1 AND CODTARA = %2").arg(department).arg(tare);
    // One less than the table holds, since the tare marked below is expected to disappear. It must
    // be counted before the run removes the row.
    const long live = demo.scalar(QStringLiteral("SELECT COUNT(*) FROM TARA")).toLong() - 1;
    // FLAG 2 is the mark of a row deleted in the shop whose deletion has not reached the scales
    // yet.
    demo.exec(QStringLiteral("UPDATE TARA SET FLAG = 2 WHERE ") + key);
    const auto result = demo.run({QStringLiteral("/SENDTARE")});
    EXPECT_EQ(result.exitCode, 0) << qPrintable(result.err);
    EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.OK")));
    // Builds the fixed start of the tare's record, with the department filled to four digits:
    // department 1 gives "00021500000001".
    const QString head = QStringLiteral("0002150000%1").arg(department, 4, 10, QLatin1Char('0'));
    const QString code = QStringLiteral("%1").arg(tare, 2, 10, QLatin1Char('0'));
    const QStringList sent = ReadTextLines(demo.file(QStringLiteral("RETE104/CMD.TXT")));
    // The two digits between head and code are left open on purpose, so that any other record for
    // the same tare is caught as well and breaks the comparison below.
    const QStringList ofTheTare =
        sent.filter(QRegularExpression(QStringLiteral("^") + head + QStringLiteral("\\d\\d") + code));
    // Comparing with a list of one entry proves that the deletion went once and that no live
    // record went with it. For department 1 and tare 3 the record is "00021500000001", "00", "03"
    // and eight zeros, joined.
    EXPECT_EQ(ofTheTare, QStringList{head + QStringLiteral("00") + code + QStringLiteral("00000000")})
        << sent.join(u'\n').toStdString();
    // Every live tare is sent again although none was changed, plus the one deletion.
    EXPECT_EQ(sent.filter(QRegularExpression(QStringLiteral("^000215"))).size(), live + 1);
    // The row leaves the table with the good send, and the remaining tares all end with FLAG 0.
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM TARA WHERE ") + key).toLong(), 0);
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM TARA WHERE FLAG = 0")).toLong(), live);
}

TEST_F(JobsTest, EuroPhaseJobsAgainstTheSimulator)
{
    const auto asked = demo.run({QStringLiteral("/TSTFASE")});
    EXPECT_EQ(asked.exitCode, 0) << qPrintable(asked.err);
    EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.OK")));
    EXPECT_THAT(asked.out.toStdString(), HasSubstr("TSTFASE: richiesta della fase EURO alle bilance a 1 rete, esito OK"));
    // The digit right after the switch is the phase, so "/CHFASE2101" is reported as "fase 2".
    const auto changed = demo.run({QStringLiteral("/CHFASE2101")});
    EXPECT_THAT(changed.out.toStdString(), HasSubstr("CHFASE: cambio della fase EURO (fase 2) a 1 rete, esito OK"));
    // Three ways to miss a valid phase: a digit that is not accepted, a letter, and no text at all
    // after the switch.
    for (const char* refused : {"/CHFASE4101", "/CHFASEX101", "/CHFASE"}) {
        DemoProgram fresh;
        const auto result = fresh.run({QString::fromLatin1(refused)});
        // Refused before any work, as a bad "/REPARTO" is.
        EXPECT_EQ(result.exitCode, 2) << refused;
        // Only the last line of standard output is compared, as that is where a job gives its
        // outcome; lines before it do not matter.
        EXPECT_THAT(result.out.trimmed().split(QLatin1Char('\n')).last().toStdString(),
                    ::testing::StartsWith("CHFASE: fase EURO \""))
            << refused;
        EXPECT_THAT(result.out.toStdString(), HasSubstr("nessun invio, esito ERRORE (SCALES.ERR)")) << refused;
        EXPECT_TRUE(fresh.exists(QStringLiteral("SCALES.ERR"))) << refused;
        EXPECT_FALSE(fresh.exists(QStringLiteral("SCALES.OK"))) << refused;
        // Without this opening line in the log, no transaction with the scales was begun.
        EXPECT_FALSE(fresh.logTexts().contains(QStringLiteral("INIZIO TRANSAZIONE"))) << refused;
        EXPECT_THAT(fresh.logTexts(QStringLiteral("JOBS.LOG")).join('\n').toStdString(),
                    HasSubstr("non valida dopo /CHFASE"))
            << refused;
    }
}

TEST_F(JobsTest, NightCloseStoresTheTotalsAndRecordsNoClose)
{
    // The simulated scales report sales of the articles they hold.
    ASSERT_EQ(demo.run({QStringLiteral("/RESEND")}).exitCode, 0);
    const auto result = demo.run({QStringLiteral("/NIGHTCLOSE")});
    EXPECT_EQ(result.exitCode, 0) << qPrintable(result.err);
    EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.OK")));
    EXPECT_GT(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM RP_GEN")).toLong(), 0);
    EXPECT_GT(demo.scalar(QStringLiteral("SELECT SUM(AMOUNT) FROM RP_GEN")).toLong(), 0);
    // CLSSERALE stays empty even after a good close, although the totals were stored. The failed
    // close further down is held to the same rule.
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM CLSSERALE")).toLong(), 0);

    DemoProgram silent;
    // Placing the lock file inside the shop lets the test check afterwards that the failed job
    // gave it back.
    const QString lock = silent.file(QStringLiteral("TALVERO.LCK"));
    silent.setIni(QStringLiteral("Setup"), QStringLiteral("LockFile"), lock);
    // Every scalesim.ini below the shop is changed, so that no network answers; one that still
    // answered would make this a different case.
    QDirIterator it(silent.path(), {QStringLiteral("scalesim.ini")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString config = it.next();
        // The file is read completely before WriteTextLines is called, since arguments are
        // evaluated first, so writing back to the same path loses nothing.
        WriteTextLines(config,
                       ReadTextLines(config).replaceInStrings(QStringLiteral("NessunaRisposta=0"),
                                                              QStringLiteral("NessunaRisposta=1")));
    }
    const auto failed = silent.run({QStringLiteral("/NIGHTCLOSE")});
    EXPECT_NE(failed.exitCode, 0);
    EXPECT_TRUE(silent.exists(QStringLiteral("SCALES.ERR")));
    // A failed close must still release the lock, or later jobs using the same file would wait for
    // it.
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_EQ(silent.scalar(QStringLiteral("SELECT COUNT(*) FROM CLSSERALE")).toLong(), 0);
}

TEST_F(JobsTest, ExportJobsWriteTheirFiles)
{
    for (const char* job : {"/EXPALL", "/EXPDAY", "/EXPTRC", "/EXPTRALL"}) {
        DemoProgram fresh;
        const auto result = fresh.run({QString::fromLatin1(job)});
        EXPECT_EQ(result.exitCode, 0) << job << qPrintable(result.err);
    }
    // The shops of the loop are gone by now, so the export is run once more on the fixture's own
    // shop, where its file can be looked for.
    EXPECT_TRUE(demo.run({QStringLiteral("/EXPALL")}).exitCode == 0);
    EXPECT_TRUE(demo.exists(QStringLiteral("4VPLU-SQ")));
    // With this format set to 2 the same job that succeeded in the loop is refused.
    demo.setIni(QStringLiteral("VarnoExp"), QStringLiteral("Formato4VTRC"), QStringLiteral("2"));
    const auto refused = demo.run({QStringLiteral("/EXPTRALL")});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.ERR")));
}

TEST_F(JobsTest, DayDeletionOfOnlineTotalsIsRefused)
{
    demo.setIni(QStringLiteral("Talvero"), QStringLiteral("Online"), QStringLiteral("1"));
    // One row is enough to tell a refusal from a deletion: it must still be there at the end.
    demo.exec(QStringLiteral("INSERT INTO RP_GEN (DATANR, DEP_CODE, PLU_CODE) VALUES (1, 1, 1)"));
    const auto result = demo.run({QStringLiteral("/DELGENDAY")});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.ERR")));
    // The whole log is compared, so the refusal has to be its only entry.
    EXPECT_EQ(demo.logTexts(),
              QStringList{QStringLiteral("ERRORE: Non e' possibile cancellare totali recuperati da Quorvia")});
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM RP_GEN")).toLong(), 1);
}

TEST_F(JobsTest, DelGenEmptiesTheTotalsWhateverOnlineSays)
{
    // Same setting and same row as in the test of "/DELGENDAY", with the opposite result: here the
    // row goes and the run succeeds.
    demo.setIni(QStringLiteral("Talvero"), QStringLiteral("Online"), QStringLiteral("1"));
    demo.exec(QStringLiteral("INSERT INTO RP_GEN (DATANR, DEP_CODE, PLU_CODE) VALUES (1, 1, 1)"));
    const auto result = demo.run({QStringLiteral("/DELGEN")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(demo.logTexts(), QStringList{QStringLiteral("Totali cancellati")});
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM RP_GEN")).toLong(), 0);
}

// One command line and the exit code it must give. The code also selects the checks: 2 stands for
// a refused run, whose marker and message are then tested.
struct RepartoCase {
    const char* name;
    QStringList args;
    int exitCode;
};

// Inherits the demo shop from JobsTest, so each row of the table starts with a shop of its own.
class RepartoTest : public JobsTest, public ::testing::WithParamInterface<RepartoCase> {};

// The department reaches the run only as one whole number; anything else refuses the run.
TEST_P(RepartoTest, OneWholeNumberOrNoRun)
{
    const auto result = demo.run(GetParam().args);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << qPrintable(result.err);
    if (GetParam().exitCode == 2) {
        EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.ERR")));
        EXPECT_FALSE(demo.exists(QStringLiteral("LOG.APP")));  // no job ran
        EXPECT_THAT(result.err.toStdString(), HasSubstr("nessun lavoro eseguito"));
        // A well-formed number of a department that does not exist gets a message of its own
        // besides the general one.
        if (GetParam().args.first() == QLatin1String("/REPARTO99")) {
            EXPECT_THAT(result.err.toStdString(), HasSubstr("Reparto 99 inesistente"));
        }
    }
}

// The number must be glued to the switch and be all that follows it: "/REPARTO3" passes, while
// "/REPARTO" followed by a separate "3" is refused. The names become part of the test names, where
// GoogleTest accepts no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, RepartoTest,
                         ::testing::Values(RepartoCase{"Number", {"/REPARTO3", "/SENDTIME"}, 0},
                                           RepartoCase{"BlankBeforeTheCode", {"/REPARTO", "3", "/SENDTIME"}, 2},
                                           RepartoCase{"NextSwitchGlued", {"/REPARTO/SENDTIME"}, 2},
                                           RepartoCase{"NotANumber", {"/REPARTO3;DROP", "/SENDTIME"}, 2},
                                           RepartoCase{"Sql", {"/REPARTO1)OR(1=1", "/SENDTIME"}, 2},
                                           RepartoCase{"NoSuchDepartment", {"/REPARTO99", "/SENDTIME"}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JobsTest, AnUnknownTextIsNamedAndTheJobRuns)
{
    const auto result = demo.run({QStringLiteral("/FOO"), QStringLiteral("/SENDTIME")});
    // The unknown text does not stop the valid switch after it; it is only reported, on standard
    // error and in JOBS.LOG.
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_THAT(result.err.toStdString(), HasSubstr("testo non riconosciuto \"/FOO\""));
    EXPECT_THAT(demo.logTexts(QStringLiteral("JOBS.LOG")).join('\n').toStdString(), HasSubstr("\"/FOO\""));
}

// A job that cannot begin its work (its settings or its database) says so in its line on
// standard output and leaves SCALES.ERR for the scheduler; the box's text stays on standard error.
struct RefusedStart {
    const char* name;
    std::function<std::shared_ptr<void>(DemoProgram&)> play;  // what it gives is held while the job runs
    // Looked for as a part of standard error, whereas the next field must equal the last line of
    // standard output in full.
    const char* err;
    const char* line;
};

// GoogleTest finds this by argument lookup and prints the row's name; without it, a failure would
// show the raw bytes of the struct.
void PrintTo(const RefusedStart& row, std::ostream* os) { *os << row.name; }

class RefusedStartTest : public ::testing::TestWithParam<RefusedStart> {};

TEST_P(RefusedStartTest, TheJobSaysWhyAndLeavesTheFailureMarker)
{
    const RefusedStart& row = GetParam();
    DemoProgram demo;
    // Has to live until the run is over. Dropping it earlier could free what the row is holding,
    // and the job would then start normally.
    const std::shared_ptr<void> held = row.play(demo);
    const auto result = demo.run({QStringLiteral("/SENDVAR")});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err.toStdString(), HasSubstr(row.err));
    EXPECT_EQ(result.out.trimmed().split(QLatin1Char('\n')).last(), QString::fromUtf8(row.line));
    EXPECT_FALSE(demo.exists(QStringLiteral("SCALES.OK")));
    EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.ERR")));
    // Each entry of the log is a line of its own.
    for (const QString& line : demo.logTexts())
        EXPECT_FALSE(line.contains(QLatin1Char('\r'))) << qPrintable(line);
}

const RefusedStart kRefusedStarts[] = {
    {"NoDataSource",
     [](DemoProgram& demo) {
         demo.setIni(QStringLiteral("Setup"), QStringLiteral("DSN"), QStringLiteral("nessuno"));
         return std::shared_ptr<void>();
     },
     "Non è stato possibile aprire il database di Talvero",
     "SENDVAR: lavoro non eseguito, database di Talvero non aperto, esito ERRORE (SCALES.ERR)"},
    {"HeldDatabase",
     [](DemoProgram& demo) {
         // Another client keeps the database to itself for longer than the job waits.
         auto other = std::make_shared<db::Connection>();
         other->openFile(demo.file(QStringLiteral("talvero.db")));
         // SQLite grants an exclusive transaction to one connection at a time. It is left open,
         // and returning the connection keeps it in place while the job tries its luck.
         other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
         return std::shared_ptr<void>(other);
     },
     "ERROR: Archivio in uso da un'altra postazione, riprovare",
     "SENDVAR: lavoro non eseguito, Archivio in uso da un'altra postazione, riprovare, esito ERRORE (SCALES.ERR)"},
    {"UnreadableSettings",
     [](DemoProgram& demo) {
         // The file has to go first, because mkdir fails on a name that is already taken.
         QFile::remove(demo.file(QStringLiteral("TALVERO.INI")));
         QDir(demo.path()).mkdir(QStringLiteral("TALVERO.INI"));  // exists, cannot be read as a file
         return std::shared_ptr<void>();
     },
     "Impossibile leggere il file delle impostazioni",
     "SENDVAR: lavoro non eseguito, file delle impostazioni non leggibile, esito ERRORE (SCALES.ERR)"},
};

INSTANTIATE_TEST_SUITE_P(Starts, RefusedStartTest, ::testing::ValuesIn(kRefusedStarts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JobsTest, AJobWaitsForALockHeldElsewhereAndRunsOnceItIsFree)
{
    const QString lock = demo.file(QStringLiteral("TALVERO.LCK"));
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("LockFile"), lock);
    // An empty file is enough: the job goes by the lock's existence, so it is created and closed
    // at once.
    QFile held(lock);
    ASSERT_TRUE(held.open(QIODevice::WriteOnly));
    held.close();
    // Started without waiting for its end, since the test has to act while the job is running.
    auto job = demo.start({QStringLiteral("/SENDTIME")});
    QString err;
    ASSERT_TRUE(WaitUntil([&] {
        // Each read empties the buffer and the message may arrive in pieces, so the pieces are
        // collected before searching.
        err += QString::fromLocal8Bit(job->readAllStandardError());
        return err.contains(QStringLiteral("Rete bilance occupata"));
    }));
    EXPECT_FALSE(demo.exists(QStringLiteral("SCALES.OK")));
    // Removed only after the job has reported the busy network; any sooner, and it might never
    // have met the lock.
    QFile::remove(lock);
    ASSERT_TRUE(job->waitForFinished(60000));
    EXPECT_EQ(job->exitCode(), 0);
    EXPECT_TRUE(demo.exists(QStringLiteral("SCALES.OK")));
    // The job took the lock for itself after the wait, and must not leave it behind.
    EXPECT_FALSE(QFile::exists(lock));
}

TEST_F(JobsTest, AnInteractiveStartWithoutADisplaySaysSo)
{
    // No arguments means an interactive start, here in an environment that offers no display; the
    // program must end with a message instead of hanging.
    const auto result = demo.run({}, demo.nightEnvironment());
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err.toStdString(), HasSubstr("Nessun display"));
}

}  // namespace
}  // namespace talvero::test
