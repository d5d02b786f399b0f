// The BOVINO lot files of "/VDLOTTI": the job over a sales point's files and their names, the lot
// columns a record fills under the [VDLOTTI] settings, and the records and files it refuses.
#include "importer/shell/BovinoLots.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/ImporterShop.h"
#include "importer/shell/LotFileReaders.h"
#include "platform/clock/FixedClock.h"
#include "platform/files/TextFile.h"
#include "platform/inifile/SettingsFile.h"
#include "state/ImporterState.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;
using importer::Importer;

// A record of 28 values, each on a line of its own; the values not given are empty.
QString bovino(const std::map<int, QString>& values)
{
    QStringList lines;
    for (int n = 1; n <= 28; ++n)
        lines << (values.count(n) ? values.at(n) : QString());
    // The join puts separators between the 28 values only; the added CR LF ends the last one, so
    // records can be concatenated and the next starts on its own line.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void lotFile(const ShopDatabase& shop, const QString& name, const QString& records)
{
    WriteBytes(shop.file(name), records.toLatin1());
}

void referenceRows(db::Connection& db)
{
    // The tables are emptied first so that only these codes resolve. 'ITALIA  ' has trailing
    // blanks to show that they are dropped from the lot texts, and '007' is stored with zeros so
    // that a plain 7 must be padded to find it.
    for (const char* sql : {"DELETE FROM VELLAN", "DELETE FROM CATEGORIE", "DELETE FROM TRCISO",
                            "INSERT INTO VELLAN (CODTER, RAZZA) VALUES ('CH', 'CHIANINA')",
                            "INSERT INTO CATEGORIE (CODICE, DESCRIZIONE) VALUES ('A', 'VITELLONE')",
                            "INSERT INTO TRCISO (CODISON, DESISO) VALUES ('380', 'ITALIA  ')",
                            "INSERT INTO TRCISO (CODISON, DESISO) VALUES ('250', 'FRANCIA')",
                            "INSERT INTO TRCISO (CODISON, DESISO) VALUES ('007', 'IRLANDA')"})
        db.execute(QString::fromLatin1(sql));
}

// The lot files are imported at level "1"; a test that needs the refusal writes another value over
// it.
void level(const ShopDatabase& shop, const char* value)
{
    inifile::writeValue(shop.file(QStringLiteral("TALVERO.INI")), QStringLiteral("Setup"),
                        QStringLiteral("LivelloTracciabilita"), QString::fromLatin1(value));
}

// As a scheduler runs it: only the files of the sales point, each taking its done name; a file
// delivered again after its import is set aside unread.
TEST(VdLottiJob, TheFilesOfTheSalesPointAreImportedAndSetAside)
{
    ShopDatabase shop;
    ShopAtGeneration(shop, kStepsAll, 42003);
    level(shop, "1");
    // Value 2 is the weight, stored times ten in PESOCL: 150 gives 1500 and 90 gives 900. Value 24
    // is the kind of record, and "1" gives REFCOL 1.
    const QString two = bovino({{1, "IT001"}, {2, "150"}, {24, "1"}}) + bovino({{1, "IT002"}, {2, "90"}, {24, "1"}});
    lotFile(shop, QStringLiteral("BOVINO_005_a.txt"), two);
    // Same content under another sales point's name: argument 5 must match only 005, so this file
    // has to be left in place.
    lotFile(shop, QStringLiteral("BOVINO_007_b.txt"), two);
    const ImporterRun first = RunImporter(shop, {QStringLiteral("/VDLOTTI"), QStringLiteral("5")});
    EXPECT_EQ(first.exitCode, 0) << first.out.toStdString();
    EXPECT_THAT(FileLines(shop.file(QStringLiteral("IMPORT.LOG"))),
                ElementsAre("VDLOTTI BOVINO_005_a.txt Record importati = 2 scartati = 0"));
    // New lots are numbered from 1 in the order of the records; the filter leaves out any row 0 of
    // the table.
    EXPECT_THAT(JoinedRows(shop.connection().handle(), QStringLiteral("SELECT RIGA1, RIGA, REFCOL FROM RTRC WHERE "
                                                                      "RIGA > 0 ORDER BY SERIALNUMBER")),
                ElementsAre("IT001|1|1", "IT002|2|1"));
    EXPECT_THAT(JoinedRows(shop.connection().handle(), QStringLiteral("SELECT PESOCL FROM RTRC_REG ORDER BY SERIALNUMBER")),
                ElementsAre("1500", "900"));
    EXPECT_TRUE(QFile::exists(shop.file(QStringLiteral("BOVINO_005_a.ela_"))));
    EXPECT_FALSE(QFile::exists(shop.file(QStringLiteral("BOVINO_005_a.txt"))));
    EXPECT_TRUE(QFile::exists(shop.file(QStringLiteral("BOVINO_007_b.txt"))));

    lotFile(shop, QStringLiteral("BOVINO_005_a.txt"), two);
    // The set-aside name is already taken, so the repeated file must replace this content: the
    // first line of the .001 file has to become IT001.
    lotFile(shop, QStringLiteral("BOVINO_005_a.001"), QStringLiteral("older"));
    const ImporterRun again = RunImporter(shop, {QStringLiteral("/VDLOTTI"), QStringLiteral("5")});
    // A repeated file gives a warning only, so the job still ends with 0.
    EXPECT_EQ(again.exitCode, 0) << again.out.toStdString();
    EXPECT_THAT(FileLines(shop.file(QStringLiteral("IMPORT.LOG"))),
                ElementsAre("VDLOTTI Warning: File gia' elaborato BOVINO_005_a.txt"));
    EXPECT_EQ(FileLines(shop.file(QStringLiteral("BOVINO_005_a.001"))).value(0), QStringLiteral("IT001"));
    EXPECT_FALSE(QFile::exists(shop.file(QStringLiteral("BOVINO_005_a.txt"))));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM RTRC WHERE RIGA > 0")).toInt(), 2);
}

// Every file of the folder gets its line on the console, then the totals of the run.
TEST(VdLottiJob, ALineForEachFileThenTheTotals)
{
    ShopDatabase shop;
    ShopAtGeneration(shop, kStepsAll, 42003);
    level(shop, "1");
    lotFile(shop, QStringLiteral("BOVINO_005_a.txt"),
            bovino({{1, "IT001"}, {2, "150"}, {24, "1"}}) + bovino({{1, "IT002"}, {2, "90"}, {24, "1"}}));
    lotFile(shop, QStringLiteral("BOVINO_006_b.txt"), bovino({{1, "IT003"}, {2, "80"}, {24, "1"}}));
    // Without a sales point argument the files of both 005 and 006 are taken.
    const ImporterRun run = RunImporter(shop, {QStringLiteral("/VDLOTTI")});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_EQ(run.out.trimmed().split(u'\n'),
              (QStringList{QStringLiteral("VDLOTTI BOVINO_005_a.txt Record importati = 2 scartati = 0"),
                           QStringLiteral("VDLOTTI BOVINO_006_b.txt Record importati = 1 scartati = 0"),
                           QStringLiteral("VDLOTTI: 2 file, record importati = 3 scartati = 0")}));
}

// Runs the import inside the test process, not as a child, so it works on process-wide state: the
// importer's globals, the installed kind readers and the current folder. The constructor sets all
// three and the destructor undoes them, so that later tests do not inherit them.
class VdLotti : public ShopDatabaseTest {
protected:
    VdLotti()
    {
        UseUpgradedSchema(shop);
        referenceRows(db());
        level(shop, "1");
        // The reset has to come before the version and the sales point are set, so that both still
        // stand when the job runs.
        importer::ResetImporterState();
        Importer().DbVersion = 42003;
        Importer().JobFile = QStringLiteral("005");
        importer::InstallLotFileReaders();
        // The job is started with no file name, and the tests put their lot files and settings in
        // the shop's folder, so that has to be the current one.
        QDir::setCurrent(shop.path());
    }
    ~VdLotti() override
    {
        importer::SetKindReader(importer::kinds::QkLotti, {});
        importer::SetKindReader(importer::kinds::VdLotti, {});
        importer::ResetImporterState();
        QDir::setCurrent(previous);
    }
    // As the start-up runs the job: no file named, not silent until the reader says so.
    importer::ImportResult run()
    {
        // Set again before each run, because a test may run the job twice and the first run may
        // have left it silent.
        Importer().SilentImport = false;
        return importer::ImportVarno(QString(), 16);
    }
    QStringList log() const { return FileLines(shop.file(QStringLiteral("IMPORT.LOG"))); }
    // The lot columns 1 to 14 of the lots, in order, joined by "|".
    QStringList lots()
    {
        // REFCOL is added as a fifteenth value, so each expected string ends with it. A column
        // with no text shows as a single blank.
        QStringList columns;
        for (int n = 1; n <= 14; ++n)
            columns << QStringLiteral("RIGA%1").arg(n);
        return JoinedRows(db().handle(), QStringLiteral("SELECT ") + columns.join(u',')
                                             + QStringLiteral(", REFCOL FROM RTRC WHERE RIGA > 0 ORDER BY SERIALNUMBER"));
    }

    // Initialised before the constructor's body runs, so it holds the folder that was current
    // before the change to the shop's.
    QString previous = QDir::currentPath();
    ScriptedUiScope ui;
    clock::FixedClock clock{QDateTime(QDate(2026, 12, 27), QTime(10, 30))};
};

TEST_F(VdLotti, TheColumnsOfEachKindOfRecord)
{
    files::WriteLines(shop.file(QStringLiteral("Impvarno.ini")),
                      {QStringLiteral("[VDLOTTI]"), QStringLiteral("TR3_AUTMIN=@NULL"), QStringLiteral("RTRC_Categ=40")});
    // In the first record " 1x" counts as kind 1, and value 23 of "5" agrees with sales point 005.
    // Values 11 to 14 are 380, 250, empty and 999: the empty one adds nothing and the unknown one
    // adds six dashes, giving "ITALIA-FRANCIA-------". Value 25 is not stored for this kind. In
    // the second and third, "c" and "C" both give REFCOL 2, value 1 goes to the second column, and
    // value 3 selects the fixed texts. In the last, breed XX is not in VELLAN and leaves its
    // column blank.
    const QString records =
        bovino({{1, "IT1"}, {2, "15"}, {4, "CH"}, {5, "A"}, {8, "380"}, {9, "BOLLO 1"}, {10, "7"}, {11, "380"},
                {12, "250"}, {14, "999"}, {17, "380"}, {18, "LAB 2   "}, {19, "250"}, {20, "LAB 3"}, {23, "5"}, {24, " 1x"},
                {25, "IGNORED"}})
        + bovino({{1, "DOC9"}, {3, "1"}, {4, "CH"}, {24, "c"}, {25, "ALLEVATORE"}, {28, "ENTE"}})
        + bovino({{1, "DOC8"}, {3, "2"}, {9, "BOLLO"}, {24, "C"}})
        + bovino({{1, "IT4"}, {4, "XX"}, {24, "3"}, {26, "MACELLO"}});
    lotFile(shop, QStringLiteral("BOVINO_005_x.txt"), records);
    EXPECT_EQ(run(), importer::ImportResult::Done);
    const QString ta1 = QStringLiteral("Chianina IGP Vitellone Bianco Appennino Centrale");
    EXPECT_THAT(lots(),
                ElementsAre(
                    // Categ goes to column 40: not stored.
                    "IT1| |CHIANINA| | | |ITALIA BOLLO 1|IRLANDA|ITALIA-FRANCIA-------|ITALIA LAB 2-FRANCIA LAB 3| | | | |1",
                    " |DOC9|" + ta1 + "| |Art.10 Reg.(CE) 510/2006| | | | | |ALLEVATORE| | |ENTE|2",
                    " |DOC8| |Chianino 7K|IT518KV| | BOLLO| | | | | | | |2",
                    "IT4| | | | | | | | | | |MACELLO| | |1"));
    EXPECT_THAT(log(), ElementsAre("VDLOTTI BOVINO_005_x.txt Record importati = 4 scartati = 0"));
}

TEST_F(VdLotti, RecordsOfAnotherSalesPointAndRecordsCutShortAreRejected)
{
    // Four records for sales point 005: A names 7 and is rejected, B with 0 and C with no value
    // are accepted, and D stops after three lines. The rejected ones still count in the record
    // numbers, so D is reported as record 4.
    lotFile(shop, QStringLiteral("BOVINO_005_x.TXT"),
            bovino({{1, "A"}, {23, "7"}, {24, "1"}}) + bovino({{1, "B"}, {23, "0"}, {24, "1"}})
                + bovino({{1, "C"}, {24, "1"}}) + QStringLiteral("D\r\n5\r\n\r\n"));
    // Passed over by the first run because of its name, and still there for the run as "000"
    // below.
    lotFile(shop, QStringLiteral("BOVINO_006_y.txt"), bovino({{1, "Z"}}));
    EXPECT_EQ(run(), importer::ImportResult::Done);
    EXPECT_THAT(log(), ElementsAre("VDLOTTI BOVINO_005_x.TXT Record     1 Non appartiene al Pdv 005",
                                   "VDLOTTI BOVINO_005_x.TXT Record     4 Record incompleto, non acquisito",
                                   "VDLOTTI BOVINO_005_x.TXT Record importati = 2 scartati = 2"));
    EXPECT_EQ(lots().size(), 2);
    EXPECT_TRUE(QFile::exists(shop.file(QStringLiteral("BOVINO_005_x.ela_"))));  // its own ending replaced

    // Sales point "000": every file, every record.
    QFile::remove(shop.file(QStringLiteral("IMPORT.LOG")));
    Importer().JobFile = QStringLiteral("000");
    // Value 23 is again 7, which got record A rejected under 005; under "000" it must be imported.
    lotFile(shop, QStringLiteral("BOVINO_005_z.txt"), bovino({{1, "A"}, {23, "7"}, {24, "1"}}));
    EXPECT_EQ(run(), importer::ImportResult::Done);
    EXPECT_THAT(log(), ElementsAre("VDLOTTI BOVINO_005_z.txt Record importati = 1 scartati = 0",
                                   "VDLOTTI BOVINO_006_y.txt Record importati = 1 scartati = 0"));
}

TEST_F(VdLotti, AtAnotherTraceabilityLevelTheFileKeepsItsNameAndTheJobFails)
{
    // Replaces the "1" written by the fixture.
    level(shop, "0");
    lotFile(shop, QStringLiteral("BOVINO_005_x.txt"), bovino({{1, "A"}, {24, "1"}}));
    EXPECT_EQ(run(), importer::ImportResult::Failed);
    EXPECT_THAT(log(),
                ElementsAre(QString::fromUtf8("VDLOTTI BOVINO_005_x.txt Errore livello tracciabilità non corretto in Talvero")));
    // The file must not take its done name, since that name would make a later delivery count as
    // already processed.
    EXPECT_TRUE(QFile::exists(shop.file(QStringLiteral("BOVINO_005_x.txt"))));
    EXPECT_FALSE(QFile::exists(shop.file(QStringLiteral("BOVINO_005_x.ela_"))));
    EXPECT_TRUE(lots().isEmpty());
}

TEST_F(VdLotti, CountryCodes)
{
    // Blanks are trimmed and the code is filled to three digits: " 7 " becomes "007".
    EXPECT_EQ(importer::FPaeseISO(QStringLiteral(" 7 ")), QStringLiteral("IRLANDA"));
    EXPECT_EQ(importer::FPaeseISO(QStringLiteral("1380")), QStringLiteral("ITALIA"));  // the last three digits
    EXPECT_EQ(importer::FPaeseISO(QStringLiteral("999")), QStringLiteral("------"));
    // A quote inside the code must end as an unknown country, not as an error in the lookup.
    EXPECT_EQ(importer::FPaeseISO(QStringLiteral("3'8")), QStringLiteral("------"));
    // A blank code gives an empty text, unlike an unknown one, which gives the dashes.
    EXPECT_EQ(importer::FPaeseISO(QStringLiteral("  ")), QString());
    // Breed codes are trimmed and matched whatever their case.
    EXPECT_EQ(importer::FRazza(QStringLiteral(" ch ")), QStringLiteral("CHIANINA"));
    // An unknown category gives an empty text, with no dashes as for countries.
    EXPECT_EQ(importer::FTipoRazza(QStringLiteral("Z")), QString());
}

}  // namespace
}  // namespace talvero::test
