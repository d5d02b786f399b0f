// ImpVarno96 run as a scheduler runs it, on shops of each generation: exit code, IMPORT.LOG,
// the backup copy and the one line on standard output.
#include "db/Database.h"
#include "importer/shell/ImporterShop.h"
#include "platform/files/TextFile.h"

#include <QFile>
#include <QProcess>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "BuildPaths.h"

namespace talvero::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The tests prepare the shop folder, let the program run to its end and then judge it by its exit
// code, its output and the files it left. In these tests 0 is success, 1 a job that failed and 2 a
// start or job that was refused.
class ImporterJobsTest : public ShopDatabaseTest {
protected:
    ImporterRun run(const QStringList& args) { return RunImporter(shop, args); }
    QStringList log() const { return FileLines(shop.file(QStringLiteral("IMPORT.LOG"))); }
    // Each record is 663 bytes of "M" and a CR LF, 665 bytes in all, so manbilFile(2) writes 1330
    // bytes. The file name "f" is the one the tests pass after /MANBIL and the one the backup name
    // "f.old" comes from.
    void manbilFile(int records) { WriteBytes(shop.file(QStringLiteral("f")), (QByteArray(663, 'M') + "\r\n").repeated(records)); }
    bool exists(const char* name) const { return QFile::exists(shop.file(QString::fromLatin1(name))); }
};

TEST_F(ImporterJobsTest, WithoutItsDataSourceTheStartEndsRefusedAndNamesNoPassword)
{
    // Written before the run because RunImporter keeps an Impvarno.ini it finds; otherwise it
    // would write one naming the shop's own data source and the start would succeed.
    files::WriteLines(shop.file(QStringLiteral("Impvarno.ini")),
                      {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=NEGOZIO2"), QStringLiteral("DB_PASSWORD=segreta")});
    const ImporterRun r = run({QStringLiteral("/MANBIL"), QStringLiteral("f")});
    EXPECT_EQ(r.exitCode, 2);
    // The box of an unattended start goes to IMPORT.LOG, not to the main program's LOG.APP.
    EXPECT_THAT(log(), ElementsAre("Errore durante l'apertura del database", "Errore: Fallita apertura del database"));
    EXPECT_FALSE(exists("LOG.APP"));
    EXPECT_EQ(r.out, QStringLiteral("Errore: Fallita apertura del database\n"));
    // The error stream must name the data source that failed, which tells the operator what to
    // correct, while the password stays out of both that stream and IMPORT.LOG.
    EXPECT_THAT(r.err.toStdString(), HasSubstr("NEGOZIO2"));
    EXPECT_THAT(r.err.toStdString() + log().join(QLatin1Char(' ')).toStdString(), ::testing::Not(HasSubstr("segreta")));
    EXPECT_THAT(FileLines(shop.file(QStringLiteral("JOBS.LOG"))).join(QLatin1Char(' ')).toStdString(),
                HasSubstr("riga di comando \"/MANBIL f\""));
}

// Another station holding the database past the busy wait: the run says the archive is busy, not
// that the database could not be opened.
TEST_F(ImporterJobsTest, ADatabaseHeldByAnotherStationIsToldAsBusy)
{
    ShopAtGeneration(shop, kStepsAll, 42003);
    manbilFile(1);
    db::Connection other;
    other.openFile(shop.databaseFile());
    // The exclusive transaction stays open until the ROLLBACK below. RunImporter returns after the
    // child has ended, so the lock covers the whole run, busy wait included.
    other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    const ImporterRun r = run({QStringLiteral("/MANBIL"), QStringLiteral("f")});
    other.execute(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, QStringLiteral("Errore: Archivio in uso da un'altra postazione, riprovare\n"));
    EXPECT_THAT(log().join(QLatin1Char(' ')).toStdString(), ::testing::Not(HasSubstr("Fallita")));
}

TEST_F(ImporterJobsTest, ASwitchWithoutItsFileIsRefused)
{
    ShopAtGeneration(shop, kStepsAll, 42003);
    const ImporterRun r = run({QStringLiteral("/MANBIL")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_THAT(log(), ElementsAre("Numero di parametri specificati errato."));
    EXPECT_EQ(r.out, QStringLiteral("Numero di parametri specificati errato.\n"));
}

TEST_F(ImporterJobsTest, AMissingFileIsLoggedAloneWithoutABackup)
{
    ShopAtGeneration(shop, kStepsAll, 42003);
    const ImporterRun r = run({QStringLiteral("/MANBIL"), QStringLiteral("f")});
    // A missing file is a failure (1), not a refusal (2). It is noticed before the backup step,
    // hence no "f.old" and no line with record counts.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_THAT(log(), ElementsAre("Errore: file f non trovato"));
    EXPECT_EQ(r.out, QStringLiteral("Errore: file f non trovato\n"));
    EXPECT_FALSE(exists("f.old"));
}

TEST_F(ImporterJobsTest, A2xShopRefusesManbilAfterTheBackup)
{
    ShopAtGeneration(shop, kSteps2x, 29999);
    // Two records are in the file, yet both counts below are 0: the refusal comes before any
    // record is counted as imported or discarded.
    manbilFile(2);
    const ImporterRun r = run({QStringLiteral("/MANBIL"), QStringLiteral("f")});
    EXPECT_EQ(r.exitCode, 2);
    // Standard output carries one line, so the two lines of IMPORT.LOG are folded into it: the
    // error first, then the result line in parentheses.
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("MANBIL Errore: Non supportato con database Talvero 2.x.x "
                                              "(MANBIL f Record importati = 0 scartati = 0)"));
    EXPECT_THAT(log(), ElementsAre("MANBIL Errore: Non supportato con database Talvero 2.x.x",
                                   "MANBIL f Record importati = 0 scartati = 0"));
    // The refusal comes after the backup, so the copy stays in the folder, but the busy marker
    // $$EXEC must be gone even though the job did no work.
    EXPECT_TRUE(exists("f.old"));
    EXPECT_FALSE(exists("$$EXEC"));
}

TEST_F(ImporterJobsTest, AFileOfNoKindFails)
{
    ShopAtGeneration(shop, kStepsAll, 42003);
    WriteBytes(shop.file(QStringLiteral("strano.txt")), "riga corta\r\n");
    // No switch names the kind of file here, so the run depends on the file being recognised, and
    // one short line matches no known format.
    const ImporterRun r = run({QStringLiteral("strano.txt")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_THAT(log(), ElementsAre("Errore: formato dell'archivio strano.txt non riconosciuto"));
}

TEST_F(ImporterJobsTest, TheLotFilesOfAPointOfSaleNeedA4xShop)
{
    ShopAtGeneration(shop, kSteps3x, 35000);
    // The stored version 35000 lies below 4.0.0. This job ends as failed (1), where MANBIL on a
    // 2.x shop ends as refused (2).
    const ImporterRun r = run({QStringLiteral("/VDLOTTI"), QStringLiteral("5")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_THAT(log(), ElementsAre("VDLOTTI Errore: Non supportato con database Talvero inferiori alla 4.0.0"));
}

TEST_F(ImporterJobsTest, SqlPlusWritesItsResultFileAndLog)
{
    // The script covers three cases: an ECHO comment whose text goes to the result file, a
    // statement spread over two lines up to its semicolon, and a SELECT whose row is written with
    // a semicolon after each field, the last included.
    files::WriteLines(shop.file(QStringLiteral("SCRIPT.SQL")),
                      {QStringLiteral("-- ECHO Inizio"), QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP)"),
                       QStringLiteral("VALUES (12, 'MACELLERIA');"), QStringLiteral("SELECT CODREP, DESREP FROM REPARTI;")});
    const ImporterRun r = run({QStringLiteral("/SQL+"), QStringLiteral("/NODATE")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_THAT(FileLines(shop.file(QStringLiteral("SCRIPT.TXT"))), ElementsAre("Inizio", "12;MACELLERIA;"));
    // Each statement is logged with its lines as written, then its outcome, then a rule of 50
    // dashes. The ECHO line leaves no trace here, and for the SELECT the count is that of the rows
    // returned.
    EXPECT_THAT(FileLines(shop.file(QStringLiteral("SCRIPT.LOG"))),
                ElementsAre("INSERT INTO REPARTI (CODREP, DESREP)", "VALUES (12, 'MACELLERIA');", "OK: Affected rows = 1",
                            QString(50, QLatin1Char('-')), "SELECT CODREP, DESREP FROM REPARTI;",
                            "OK: Affected rows = 1", QString(50, QLatin1Char('-'))));
    EXPECT_FALSE(exists("$$EXEC"));

    // The second run uses the same folder, where SCRIPT.LOG still holds the seven lines of the
    // first. A size of 1 therefore proves that the log is begun anew even when the script is
    // missing.
    const ImporterRun missing = run({QStringLiteral("/SQL+"), QStringLiteral("/IN"), QStringLiteral("manca.sql")});
    EXPECT_EQ(missing.exitCode, 1);
    const QStringList scriptLog = FileLines(shop.file(QStringLiteral("SCRIPT.LOG")));
    // Asserted, not expected, because the next line indexes the list and would read past its end
    // if it were empty.
    ASSERT_EQ(scriptLog.size(), 1);
    EXPECT_TRUE(scriptLog[0].startsWith(QStringLiteral("ERROR /SQL+ manca.sql:")));
}

TEST_F(ImporterJobsTest, SqlRunsItsScriptAndAMissingOneIsAFailure)
{
    // Unlike the /SQL+ script, this one has a lower-case name and no closing semicolon, and the
    // switch is given in lower case too. The log puts statement and outcome on one line.
    files::WriteLines(shop.file(QStringLiteral("script.sql")), {QStringLiteral("DELETE FROM REPARTI WHERE CODREP = 99")});
    const ImporterRun r = run({QStringLiteral("/sql")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_THAT(FileLines(shop.file(QStringLiteral("SCRIPT.LOG"))), ElementsAre("DELETE FROM REPARTI WHERE CODREP = 99 OK"));
    QFile::remove(shop.file(QStringLiteral("script.sql")));
    const ImporterRun missing = run({QStringLiteral("/SQL")});
    EXPECT_EQ(missing.exitCode, 1);
    // Without its script the job reports to IMPORT.LOG and fails, whereas /SQL+ above puts the
    // missing script into SCRIPT.LOG.
    EXPECT_THAT(log(), ElementsAre("Errore durante l'elaborazione dello script"));
}

// Mend: a version the database fails to give is no version 0, which would run the 2.x writers
// on a 4.x shop.
TEST_F(ImporterJobsTest, AVersionThatCannotBeReadEndsTheStartRefused)
{
    ShopAtGeneration(shop, kStepsAll, 42003);
    db().execute(QStringLiteral("DROP TABLE WINVERSION"));
    // Creating the view evaluates nothing, so this line succeeds. Reading it asks for abs of the
    // smallest 64-bit integer, which has no positive counterpart, and SQLite raises an integer
    // overflow. The name WINVERSION thus exists but its value cannot be read.
    db().execute(QStringLiteral("CREATE VIEW WINVERSION AS SELECT abs(-9223372036854775807 - 1) AS VERSIONE"));
    manbilFile(1);
    const ImporterRun r = run({QStringLiteral("/MANBIL"), QStringLiteral("f")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_THAT(log(), ElementsAre("Errore: Fallita lettura della versione del database"));
    // The version is read before the backup is made, so a start that ends here leaves no copy
    // behind.
    EXPECT_FALSE(exists("f.old"));
}

// "ImpVarno96 @file" is a scheduled run: an options file missing or without options ends it
// refused, IMPORT.LOG begun anew with the reason, with a display or without one (the window
// never opens, the job never waits).
TEST_F(ImporterJobsTest, AnOptionsFileWithoutOptionsIsRefusedWithOrWithoutADisplay)
{
    // This test starts the program itself, because RunImporter would force the offscreen platform
    // and wait without limit. It therefore has to write the Impvarno.ini that RunImporter would
    // supply.
    files::WriteLines(shop.file(QStringLiteral("Impvarno.ini")), {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    WriteBytes(shop.file(QStringLiteral("vuoto.opt")), "");
    // A first line of blanks counts as no options, even though /SQL follows on the second line.
    WriteBytes(shop.file(QStringLiteral("bianco.opt")), "   \r\n/SQL\r\n");
    struct Case {
        const char* options;
        const char* reason;
    };
    for (const Case& c : {Case{"@manca.opt", "Errore: @manca.opt file non trovato"},
                          Case{"@vuoto.opt", "Errore: @vuoto.opt impossibile leggere opzioni da file"},
                          Case{"@bianco.opt", "Errore: @bianco.opt impossibile leggere opzioni da file"}}) {
        for (const bool display : {true, false}) {
            // The planted line must be gone afterwards; ElementsAre with the reason alone fails if
            // the run appends to the old log.
            WriteBytes(shop.file(QStringLiteral("IMPORT.LOG")), "della volta prima\r\n");
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TALVERO_HOME"), shop.path());
            // The test's own environment may carry a display, so all three variables are removed
            // first; the offscreen platform then stands in for a display in one of the two cases.
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                env.remove(QString::fromLatin1(name));
            if (display)
                env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            QProcess process;
            process.setProcessEnvironment(env);
            process.setWorkingDirectory(shop.path());
            process.start(QStringLiteral(IMPVARNO96), {QString::fromLatin1(c.options)});
            // A run that opens its window or waits for input would not end by itself. The limit of
            // 60 seconds turns that into a failed test, and the child is killed and waited for
            // before the assertion leaves the function.
            const bool ended = process.waitForFinished(60000);
            if (!ended)
                process.kill(), process.waitForFinished();
            ASSERT_TRUE(ended) << c.options << " display " << display << ": the run waits";
            EXPECT_EQ(process.exitCode(), 2) << c.options << " display " << display;
            EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed(), QString::fromLatin1(c.reason));
            EXPECT_THAT(log(), ElementsAre(c.reason)) << c.options << " display " << display;
        }
    }
}

}  // namespace
}  // namespace talvero::test
