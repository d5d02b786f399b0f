// The importer's lot services: the older serial number, the two row-0 loads, the open lot of a
// checksum, the change-kind and separator tests, and the fatal end of the 4.x serial number.
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/ImporterShop.h"
#include "importer/shell/LotLookups.h"
#include "platform/files/ProgramFolder.h"
#include "state/ImporterState.h"
#include "lots/LotNumbering.h"
#include "lots/LotTables.h"

#include <QFile>

using namespace talvero;
using namespace talvero::importer;

namespace {

// Both log files must begin their line with this text, and the line must be longer than it, so a
// prefix with no cause after it fails.
const QString kFatal = QStringLiteral("FATAL ERROR in GetNextRTRCSerialNumber(): ");

// The lookups leave their results in the one shared Importer() state, so it is cleared before and
// after each test.
class LotLookups : public lots::test::LotTest {
protected:
    void SetUp() override
    {
        LotTest::SetUp();
        ResetImporterState();
    }
    // The failure handler the last test installs would otherwise stay in place and throw
    // ImporterFatalEnd in an unrelated test.
    void TearDown() override
    {
        lots::SetSerialNumberFailure({});
        ResetImporterState();
        LotTest::TearDown();
    }
    // Stores one lot of group 0. The parameters take the flag before the status, while the arg()
    // chain fills STATUS first: lot(8, 16, "C", 0, 10) is FLAG 0, STATUS 10. The checksum goes
    // between quotes as it stands, so it must hold no apostrophe.
    void lot(int riga, int serial, const char* checksum, int flag = 0, int status = 0, int dept = 3)
    {
        exec(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, CHECKSUM) "
                            "VALUES (%1, 0, %2, %3, %4, %5, 0, '%6')")
                 .arg(dept)
                 .arg(riga)
                 .arg(serial)
                 .arg(status)
                 .arg(flag)
                 .arg(QLatin1String(checksum)));
    }
};

TEST_F(LotLookups, OlderSerialNumberFollowsTheLotTable)
{
    // An empty lot table starts at 1, and so does a dropped one, without an error. In between, 125
    // is the highest serial and gives 126, although the register already holds 300.
    EXPECT_EQ(GetNextRTRCSerialNumber_300(), "1");
    lot(1, 120, "A");
    lot(2, 125, "A");
    exec("INSERT INTO RTRC_REG (SERIALNUMBER, TIPOPESO, PESOCL) VALUES (300, 1, 1)");  // not counted before 4.0
    EXPECT_EQ(GetNextRTRCSerialNumber_300(), "126");
    exec("DROP TABLE RTRC");
    EXPECT_EQ(GetNextRTRCSerialNumber_300(), "1");
}

TEST_F(LotLookups, RowZeroOfTheDepartmentAndGroup)
{
    // NORM has 20 characters and MACI is Null: the load fills both with zeros up to 60 (20 + 40
    // and 0 + 60), while a Null BCODICE2 becomes an empty text.
    exec("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM, MACI, CODICE1, BCODICE2) "
         "VALUES (3, 0, 0, 0, 0, 0, 0, '01010101010101010101', NULL, '099', NULL)");
    exec("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM, MACI) "
         "VALUES (4, 0, 0, 0, 0, 10, 0, '11', '11')");  // FLAG 10: no row 0
    const ImporterState& s = Importer();
    GetRiga0_NORM_MACI_400("3", "0");
    EXPECT_EQ(s.Riga0NORM, QStringLiteral("01010101010101010101") + QString(40, u'0'));
    EXPECT_EQ(s.Riga0MACI, QString(60, u'0'));
    EXPECT_EQ(s.Riga0CODICE[0], "099");
    EXPECT_EQ(s.Riga0BCODICE[1], "");
    for (const char* dept : {"4", "5", "x"}) {  // FLAG 10, no row, no number: nothing found
        GetRiga0_NORM_MACI_400(dept, "0");
        EXPECT_TRUE(s.Riga0NORM.isEmpty()) << dept;
        EXPECT_TRUE(s.Riga0MACI.isEmpty()) << dept;
        EXPECT_EQ(s.Riga0CODICE[0], "099") << dept;  // the codes of the previous load stay
    }
}

TEST_F(LotLookups, OlderRowZeroLoadsOnce)
{
    const ImporterState& s = Importer();
    const QString all(60, u'A');
    GetRiga0_NORM_MACI();
    EXPECT_EQ(s.Riga0NORM, all);  // no row 0: every column counts
    EXPECT_EQ(s.Riga0MACI, all);
    exec("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM, MACI) "
         "VALUES (0, 0, 0, 0, 0, 0, 0, '0101', '00')");
    // The row just added goes unseen because the first call already filled the state; only a reset
    // makes the load read again. The stored '0101' then stays four characters long, where the 4.x
    // load fills up to 60.
    GetRiga0_NORM_MACI();
    EXPECT_EQ(s.Riga0NORM, all);  // a second call reads nothing
    ResetImporterState();
    GetRiga0_NORM_MACI();
    EXPECT_EQ(s.Riga0NORM, "0101");
    EXPECT_EQ(s.Riga0MACI, "00");
    exec("UPDATE RTRC SET NORM = NULL");
    ResetImporterState();
    GetRiga0_NORM_MACI();
    EXPECT_EQ(s.Riga0NORM, all);  // a Null stops it quietly
}

TEST_F(LotLookups, OpenLotOfTheChecksum)
{
    lot(5, 10, "C");
    lot(6, 12, "C");
    lot(7, 14, "C", 2);  // deleted
    lot(8, 16, "C", 0, 10);  // closed
    lot(9, 11, "C", 0, 4);
    lot(4, 18, "D");
    lot(3, 20, "C", 0, 0, 4);  // another department
    lot(2, 22, "E");
    exec(QStringLiteral("UPDATE RTRC SET FLAG = NULL WHERE RIGA = 2"));  // a live lot still to send
    struct Case {
        const char* shortcode;
        const char* dept;
        const char* checksum;
        int serial;  // 0: none found
    };
    // Short code 0 or none takes the highest serial of the open lots: rows 5, 6 and 9 offer 10, 12
    // and 11, so 12 wins although row 9 has the higher RIGA. Another short code must equal the
    // RIGA and the checksum must match too, so 5 with D finds nothing. STATUS 4 is still open;
    // STATUS 10 and FLAG 2 are not. The checksum with quotes in it must find nothing instead of
    // widening the condition.
    const Case cases[] = {{"0", "3", "C", 12}, {"", "3", "C", 12}, {"5", "3", "C", 10}, {"9", "3", "C", 11},
                          {"7", "3", "C", 0},  {"8", "3", "C", 0},  {"5", "3", "D", 0},  {"0", "5", "C", 0},
                          {"0", "x", "C", 0},  {"0", "3", "C' OR ''='", 0}, {"2", "3", "E", 22}};
    for (const Case& c : cases) {
        const auto rs = CheckExistRTRC_400(c.shortcode, c.dept, "0", c.checksum);
        EXPECT_EQ(rs ? rs->field(QStringLiteral("SERIALNUMBER")).toString().toInt() : 0, c.serial)
            << c.shortcode << " " << c.dept << " " << c.checksum;
    }
}

TEST(LotLineTests, ChangeKindAndSeparator)
{
    EXPECT_TRUE(isTipVarRTRC_400("  3"));
    EXPECT_TRUE(isTipVarRTRC_400("0 "));
    EXPECT_FALSE(isTipVarRTRC_400("F"));
    EXPECT_FALSE(isTipVarRTRC_400(""));
    EXPECT_FALSE(isTipVarRTRC_400("   "));

    // A line passes when a comma stands in its first 20 characters with no semicolon before it:
    // "1,0;2009" passes, "1;0,2009" does not.
    EXPECT_FALSE(isCSVIllegal("1,0,2009"));
    EXPECT_TRUE(isCSVIllegal("1;0;2009"));
    EXPECT_FALSE(isCSVIllegal("1,0;2009"));
    EXPECT_TRUE(isCSVIllegal("1;0,2009"));
    EXPECT_FALSE(isCSVIllegal(QString(19, u'x') + ","));  // 20th character
    EXPECT_TRUE(isCSVIllegal(QString(20, u'x') + ","));  // 21st
    EXPECT_TRUE(isCSVIllegal(""));
}

TEST_F(LotLookups, SerialNumberFailureEndsTheImporterWithBothLogLines)
{
    // Without this table the 4.x numbering fails, which is what calls the installed handler.
    exec("DROP TABLE SHORTCODE");
    InstallSerialNumberFailure();
    // A job must log and end without a box; the window run shows one, whose answer has to be
    // queued beforehand. The logs are removed on each pass, so the single line found in each
    // belongs to that pass.
    for (const bool job : {true, false}) {
        Importer().SilentImport = job;
        QFile::remove(ImporterFile(QStringLiteral("IMPORT.LOG")));
        QFile::remove(ImporterFile(QStringLiteral("IMPORT.ERR")));
        if (!job)
            ui->answer(ui::mb::OK);
        const size_t boxes = ui->boxes().size();
        EXPECT_THROW(lots::GetNextRTRCSerialNumber(), ImporterFatalEnd);
        EXPECT_EQ(ui->boxes().size(), boxes + (job ? 0 : 1));
        if (!job) {
            EXPECT_EQ(ui->boxes().back().title, "FATAL ERROR in GetNextRTRCSerialNumber()");
        }
        for (const char* file : {"IMPORT.LOG", "IMPORT.ERR"}) {
            const QStringList lines = test::FileLines(ImporterFile(QLatin1String(file)));
            ASSERT_EQ(lines.size(), 1) << file;
            EXPECT_TRUE(lines[0].startsWith(kFatal)) << lines[0].toStdString();
            EXPECT_GT(lines[0].size(), kFatal.size());  // the description follows
        }
        EXPECT_FALSE(QFile::exists(files::ProgramFile(QStringLiteral("SCALES.ERR"))));
    }
}

}  // namespace
