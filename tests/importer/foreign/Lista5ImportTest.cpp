// The LISTA5 lot-text import on each database generation: the 2.x rows with their SHCODET row,
// the 3.x lots closed and replaced with the next serial number, the unchanged re-import, and the
// 4.x reader through the lot-row writer with its level, department and header rules; the job's
// exit code when traceability is off.
#include "common/IniAccess.h"
#include "importer/foreign/Lista5Import.h"
#include "importer/foreign/Lista5Import400.h"
#include "importer/foreign/ListaFiles.h"
#include "importer/foreign/ListaRecord.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/ImporterShop.h"
#include "platform/basic/BasicError.h"
#include "platform/clock/FixedClock.h"
#include "state/ImporterState.h"
#include "state/Setup.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"

#include <QDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using importer::Importer;
using ::testing::ElementsAre;

// Gives a test the shop with the importer's process-wide state reset, the LISTA5 reader registered
// and the clock fixed, so that a load date of 27/12/2026 can be expected literally. A test calls
// at() first, then writes its settings and starting rows, then calls import(), and reads the rows
// and log lines back afterwards.
class Lista5Test : public ShopDatabaseTest {
protected:
    Lista5Test()
    {
        // The reset has to come before SilentImport is set, as it works on the same state.
        importer::ResetImporterState();
        Importer().SilentImport = true;
        importer::InstallLista5Reader();
        // import() passes the bare name f, which is resolved against the current directory, so
        // that must be the shop.
        QDir::setCurrent(shop.path());
    }
    ~Lista5Test() override
    {
        // Empty readers unregister both kinds, and setup and directory go back too, so that
        // nothing set here reaches the next test in the process.
        importer::SetKindReader(importer::kinds::Lista5Acq, {});
        importer::SetKindReader(importer::kinds::Lista5Dat, {});
        importer::ResetImporterState();
        settings::ResetSetup();
        QDir::setCurrent(previous);
    }
    // Builds the tables of one generation and tells the importer the matching version. RTRC is
    // emptied so that a test sees only the lots it inserted or imported; a 4.x test that needs a
    // row 0 must therefore insert it itself.
    void at(int32_t steps, int32_t version)
    {
        ShopAtGeneration(shop, steps, version);
        Importer().DbVersion = version;
        db().execute(QStringLiteral("DELETE FROM RTRC"));
    }
    void ini(const char* file, const char* section, const char* key, const char* value)
    {
        common::WriteIni(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(value),
                         shop.file(QString::fromLatin1(file)));
    }
    // Kind 7 reads the first record as data, kind 8 takes it as a header. The file f is replaced
    // by each call while IMPORT.LOG grows, so a second import in a test is checked with last() or
    // mid().
    importer::ImportResult import(const QByteArray& bytes, int16_t kind = 7)
    {
        WriteBytes(shop.file(QStringLiteral("f")), bytes);
        return importer::ImportVarno(QStringLiteral("f"), kind);
    }
    QStringList log() const { return FileLines(shop.file(QStringLiteral("IMPORT.LOG"))); }
    QStringList rows(const QString& sql) { return JoinedRows(db().handle(), sql); }

    // Initialised before the constructor body changes the directory, so it holds the one to go
    // back to.
    QString previous = QDir::currentPath();
    ScriptedUiScope ui;
    clock::FixedClock clock{QDateTime(QDate(2026, 12, 27), QTime(10, 30))};
};

TEST_F(Lista5Test, Below30000ALabelledFieldKeepsItsValueAndTheShortCodeRowItsMarks)
{
    at(kSteps2x, 22020);
    db().execute("ALTER TABLE RTRC ADD COLUMN FLGNEW INTEGER");  // as 2.x shops hold it
    // A label before a colon, an empty field, and 33 characters that are too long for their
    // column; the loop then fills up to column 11.
    QStringList fields{"Lotto: AB123", "", QString(30, u'x') + "END"};
    for (int n = 4; n <= 11; ++n)
        fields << QString();
    fields[10] = QStringLiteral("undici");  // column 11: no such column below 30000
    // The record of department 01 is the one counted as rejected; the last record has no text at
    // all but still gets its row.
    const auto result = import(ListaRecord("00", "  5", fields) + ListaRecord("01", "  6", {"other department"})
                               + ListaRecord("00", "  9", {}));
    EXPECT_EQ(result, importer::ImportResult::Done);
    // The label is gone, the long text has lost its beginning and not its end, and the date comes
    // from the fixed clock. The record without text is stored with its flags at 2 instead of 1.
    EXPECT_THAT(rows("SELECT RIGA, RIGA1, RIGA2, RIGA3, NORM, DATA_CARICO, FLAG, FLGNEW FROM RTRC ORDER BY RIGA"),
                ElementsAre("5|AB123||xxxxxxxxxxxxxxxxxEND|AAAAAAAAAAAAAAAAAAAA|27/12/2026|1|1",
                            "9||||AAAAAAAAAAAAAAAAAAAA|27/12/2026|2|2"));
    // A column with text holds its own number and an empty one 0: texts in columns 1 and 3 give 1,
    // 0, 3, 0.
    EXPECT_THAT(rows("SELECT CODSHS, COL1, COL2, COL3, COL4, FLAG FROM SHCODET ORDER BY CODSHS"),
                ElementsAre("5|1|0|3|0|1", "9|0|0|0|0|2"));
    EXPECT_THAT(log(), ElementsAre("LISTA5 f Record importati = 2 scartati = 1"));
    // The header of a .DAT file is passed over uncounted; as .ACQ it is a record.
    const QByteArray header = ListaRecord("00", " 12", {"HEADER"});
    EXPECT_EQ(import(header, 8), importer::ImportResult::Done);
    EXPECT_EQ(log().last(), "LISTA5 f Record importati = 0 scartati = 0");
    EXPECT_EQ(import(header, 7), importer::ImportResult::Done);
    EXPECT_EQ(log().last(), "LISTA5 f Record importati = 1 scartati = 0");
}

TEST_F(Lista5Test, On3xAChangedShortCodeClosesItsLotAndTheSameFileAgainWritesNothing)
{
    at(kSteps3x, 31006);
    // Column 0 sends the second field to the description DESSHS instead of RIGA2.
    ini("Impvarno.ini", "LISTA5", "Campo02ToCol", "0");
    db().execute("INSERT INTO RTRC (RIGA, RIGA1, STATUS, SERIALNUMBER, FLAG) VALUES (7, 'Old', 0, 4, 1)");
    const QByteArray file = ListaRecord("00", "007", {"New", "Descrizione"}) + ListaRecord("00", "000", {"Zero"});
    ASSERT_EQ(import(file, 8), importer::ImportResult::Done);  // the .DAT header: record 7 is not read
    // With a header put in front, record 007 is now data. It differs from the open lot Old, which
    // goes to STATUS 10, and the new text gets serial number 4 + 1 = 5.
    ASSERT_EQ(import(ListaRecord("00", "001", {"HEAD"}) + file, 8), importer::ImportResult::Done);
    // Ordered by serial number, the closed lot stands before the one that replaced it.
    const QString lots = QStringLiteral("SELECT RIGA, RIGA1, RIGA2, STATUS, SERIALNUMBER, DESSHS, FLAG, NORM, "
                                        "LENGTH(CHECKSUM) FROM RTRC ORDER BY SERIALNUMBER, RIGA");
    const QString a60(60, u'A');
    // The second file finds row 0 unchanged: still one row 0.
    EXPECT_THAT(rows(lots),
                ElementsAre("0|Zero||0|0||1|" + a60 + "|4", "7|Old|<null>|10|4|<null>|1|<null>|<null>",
                            "7|New||0|5|Descrizione|1|" + a60 + "|4"));
    const QStringList before = rows(lots);
    ASSERT_EQ(import(ListaRecord("00", "001", {"HEAD"}) + ListaRecord("00", "007", {"New", "Descrizione"}), 8),
              importer::ImportResult::Done);
    // An unchanged record leaves the lots as they were, serial number and status included, yet it
    // counts as imported.
    EXPECT_EQ(rows(lots), before);
    EXPECT_EQ(log().last(), "LISTA5 f Record importati = 1 scartati = 0");
}

TEST_F(Lista5Test, On4xTheDepartmentOfBancoTraccGoesToTheGeneralLots)
{
    at(kStepsAll, 42003);
    ini("TALVERO.INI", "Setup", "LivelloTracciabilita", "1");
    // At level 1 the lots are kept under department 0, and BancoTracc names the department whose
    // records feed them.
    ini("Impvarno.ini", "LISTA5", "BancoTracc", "3");
    db().execute("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM) "
                 "VALUES (0, 0, 0, 0, 0, 0, 0, '0101')");
    // Record 7 has blanks around its text and is stored trimmed; department 04 is not the chosen
    // one; record 9 has no text and leaves no open lot.
    const auto result = import(ListaRecord("03", "001", {"HEADER"}) + ListaRecord("03", "  7", {" Chianina ", "IT"})
                                   + ListaRecord("04", "  8", {"Altro"}) + ListaRecord("03", "  9", {}),
                               8);
    EXPECT_EQ(result, importer::ImportResult::Done);
    EXPECT_THAT(rows("SELECT RIGA, CODREP, RIGA1, RIGA2, DESSHS FROM RTRC WHERE RIGA > 0 AND STATUS < 10"),
                ElementsAre("7|0|Chianina|IT|07"));
    // Records 7 and 9 are imported, the header and record 8 rejected: on 4.x the header is
    // counted, unlike below 30000.
    EXPECT_THAT(log(), ElementsAre("LISTA5 f Record importati = 2 scartati = 2"));
    // A code that is no number ends the file and fails the import.
    EXPECT_EQ(import(ListaRecord("03", " 5X", {"A"}) + ListaRecord("03", "  7", {"B"})),
              importer::ImportResult::Failed);
    // Only the start is compared, since the error text follows it. Record 7 after the bad code is
    // not reached, hence the zero counts in the last line.
    EXPECT_EQ(log().mid(1).join('\n').toStdString().find("LISTA5 f Errore record: 1 - "), 0u);
    EXPECT_EQ(log().last(), "LISTA5 f Record importati = 0 scartati = 0");
}

TEST_F(Lista5Test, On3xARefusedNewLotLeavesTheOldOneOpen)
{
    at(kSteps3x, 31006);
    db().execute("INSERT INTO RTRC (RIGA, RIGA1, STATUS, SERIALNUMBER, FLAG) VALUES (7, 'Old', 0, 4, 1)");
    // The trigger makes the database refuse the new lot, while an update of the old one would
    // still go through.
    RawExecUnchecked(
        db().handle(),
        "CREATE TRIGGER refuse BEFORE INSERT ON RTRC WHEN NEW.RIGA = 7 BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_EQ(import(ListaRecord("00", "007", {"New"})), importer::ImportResult::Done);
    // Closing the old lot and adding the new one stand or fall together: STATUS is still 0, so
    // code 7 keeps an open lot. The import itself ends as Done with one rejected record.
    EXPECT_THAT(rows("SELECT RIGA, RIGA1, STATUS FROM RTRC"), ElementsAre("7|Old|0"));
    EXPECT_THAT(log(), ElementsAre("LISTA5 f Record importati = 0 scartati = 1"));
}

TEST_F(Lista5Test, On4xARecordGivesItsLotValues)
{
    at(kStepsAll, 42003);
    // Field 2 goes to the description, field 3 to a column that does not exist, field 4 is
    // dropped, and field 5 shares column 1 with field 1.
    ini("Impvarno.ini", "LISTA5", "Campo02ToCol", "0");
    ini("Impvarno.ini", "LISTA5", "Campo03ToCol", "31");
    ini("Impvarno.ini", "LISTA5", "Campo04ToCol", "-1");
    ini("Impvarno.ini", "LISTA5", "Campo05ToCol", "1");
    // The column settings are loaded here, so they have to be in the ini file before this call.
    importer::InizializzoValoriLista_INI();
    // Cuts the record by the Lista layout and joins the values into one string, so that one
    // comparison covers them all.
    const auto values = [](const QByteArray& record) {
        const auto v = importer::getValLista5_400(importer::Lista().cut(QString::fromLatin1(record)));
        return QStringList({v.TV, v.St, v.DD, v.RE, v.GM, v.sc, v.RL, v.PS, v.DH}).join(u'|');
    };
    settings::setup().LivelloTracciabilita = 1;
    settings::setup().MaxShortcode = 99;
    // The later field of a column wins; a dropped field still counts as text.
    EXPECT_EQ(values(ListaRecord("05", "  5", {" A ", " Bovino ", "", "drop", "E"})), "1|0||0|0|05|1|0|Bovino");
    // LotColumns counts from 0: E from field 5 has replaced A in column 1, and the text of field 4
    // has not reached column 4.
    EXPECT_EQ(Importer().LotColumns[0] + "|" + Importer().LotColumns[3], "E|");
    // With no description, the padded code 05 takes its place at the end of the result.
    EXPECT_EQ(values(ListaRecord("05", "  5", {"", "", "", "drop"})), "1|0||0|0|05|1|0|05");
    // Blanks alone are no text, so the result begins with 3 instead of 1.
    EXPECT_EQ(values(ListaRecord("05", "  5", {"  ", ""})), "3|0||0|0|05|1|0|05");
    // Field 3 was empty in the records above and its column did not matter; with text in it,
    // column 31 is an error.
    EXPECT_THROW(values(ListaRecord("05", "  5", {"", "", "column 31"})), basic::BasicError);
    settings::setup().LivelloTracciabilita = 2;
    // The code is padded to as many digits as the maximum has: 5 becomes 005 for 999 and 0005 for
    // 9999. At level 2 department 05 also shows in the result as 5, where level 1 gave 0.
    for (const auto& [maximum, sc] : {std::pair{999, "005"}, std::pair{9999, "0005"}}) {
        settings::setup().MaxShortcode = int16_t(maximum);
        EXPECT_EQ(values(ListaRecord("05", "  5", {})), QStringLiteral("3|0||5|0|%1|1|0|%1").arg(sc));
    }
}

TEST_F(Lista5Test, On4xPerDepartmentEachDepartmentNeedsItsRow0)
{
    at(kStepsAll, 42003);
    ini("TALVERO.INI", "Setup", "LivelloTracciabilita", "2");
    ini("TALVERO.INI", "Setup", "MaxShortcode", "99");
    // Only department 3 gets a row 0, so the records of department 5 cannot be taken.
    db().execute("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM) "
                 "VALUES (3, 0, 0, 0, 0, 0, 0, '01')");
    const auto result =
        import(ListaRecord("03", "  1", {"A"}) + ListaRecord("05", "  2", {"B"}) + ListaRecord("05", "  3", {"C"})
               + ListaRecord("03", "150", {"D"}) + ListaRecord("03", "  4", {"E"}) + ListaRecord("05", "  6", {"F"}));
    EXPECT_EQ(result, importer::ImportResult::Done);
    // Code 150 lies above MaxShortcode 99 and is rejected without a line of its own.
    EXPECT_THAT(rows("SELECT CODREP, RIGA, RIGA1 FROM RTRC WHERE RIGA > 0 ORDER BY RIGA"),
                ElementsAre("3|1|A", "3|4|E"));
    // The missing row 0 is logged when the department comes up anew, not for every record: code 2
    // logs it, code 3 directly after does not, and code 6 logs it again because department 3 came
    // between. Codes 2, 3, 150 and 6 make the four rejected.
    EXPECT_THAT(log(),
                ElementsAre("LISTA5 f Riga 0 del banco 5 non trovato, i record di questo banco non sono acquisiti ",
                            "LISTA5 f Riga 0 del banco 5 non trovato, i record di questo banco non sono acquisiti ",
                            "LISTA5 f Record importati = 2 scartati = 4"));
}

TEST_F(Lista5Test, On4xAMissingRow0AndTheWritersRefusalAreLogged)
{
    at(kStepsAll, 42003);
    ini("TALVERO.INI", "Setup", "LivelloTracciabilita", "1");
    // Only code 8 is refused, so code 7 of the same file can still be imported.
    RawExecUnchecked(
        db().handle(),
        "CREATE TRIGGER refuse BEFORE INSERT ON RTRC WHEN NEW.RIGA = 8 BEGIN SELECT RAISE(ABORT, 'no'); END");
    const QByteArray file =
        ListaRecord("00", "001", {"HEADER"}) + ListaRecord("00", "  7", {"A"}) + ListaRecord("00", "  8", {"B"});
    EXPECT_EQ(import(file, 8), importer::ImportResult::Done);
    // Without row 0 at level 1 one line is logged for the whole file, and the header counts among
    // the three rejected.
    EXPECT_THAT(log(),
                ElementsAre("LISTA5 f Riga 0 non trovato, i record non sono acquisiti ",
                            "LISTA5 f Record importati = 0 scartati = 3"));
    db().execute("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM) "
                 "VALUES (0, 0, 0, 0, 0, 0, 0, '01')");
    ui->answer(ui::mb::OK);  // the writer's box
    ASSERT_EQ(import(file, 8), importer::ImportResult::Done);
    // The first import left two lines in the log; what follows them belongs to the second.
    const QStringList again = log().mid(2);
    ASSERT_EQ(again.size(), 2) << again.join('\n').toStdString();
    // Code 8 is record 3, as the header is numbered too.
    EXPECT_TRUE(again[0].startsWith("LISTA5 f Record     3  Errore:")) << again[0].toStdString();
    EXPECT_EQ(again[1], "LISTA5 f Record importati = 1 scartati = 2");
}

TEST_F(Lista5Test, ASettingOutOfRangeEndsTheFileBeforeItsFirstRecord)
{
    at(kSteps3x, 31006);
    // 70000 does not fit a 16-bit integer.
    ini("Impvarno.ini", "LISTA5", "BancoTracc", "70000");
    ui->answer(ui::mb::OK);
    // The import fails as a whole, with one box, rather than rejecting the record and going on.
    EXPECT_EQ(import(ListaRecord("00", "  7", {"A"})), importer::ImportResult::Failed);
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_TRUE(ui->boxes()[0].text.startsWith("ImportVarno() Errore:6 ")) << ui->boxes()[0].text.toStdString();
    EXPECT_THAT(rows("SELECT RIGA FROM RTRC"), ElementsAre());
}

// The refusal comes before any record: the job ends refused and says why on the console.
TEST_F(Lista5Test, On4xTraceabilityOffRefusesTheJob)
{
    at(kStepsAll, 42003);
    ini("TALVERO.INI", "Setup", "LivelloTracciabilita", "0");
    WriteBytes(shop.file(QStringLiteral("f")), ListaRecord("00", "  7", {"A"}));
    // The whole job is run here, with the kind given as a switch, because the exit code and the
    // console text can only be seen from outside.
    const ImporterRun run = RunImporter(shop, {QStringLiteral("/LISTA5.ACQ"), QStringLiteral("f")});
    EXPECT_EQ(run.exitCode, 2);
    // The console gets one line, the refusal followed by the counts in brackets; the log holds the
    // two as separate lines.
    EXPECT_EQ(run.out.trimmed(), QString::fromUtf8("LISTA5 f Errore livello tracciabilità non abilitata in Talvero "
                                                   "(LISTA5 f Record importati = 0 scartati = 0)"));
    EXPECT_THAT(log(),
                ElementsAre("LISTA5 f Errore livello tracciabilità non abilitata in Talvero ",
                            "LISTA5 f Record importati = 0 scartati = 0"));
    EXPECT_THAT(rows("SELECT RIGA FROM RTRC"), ElementsAre());
}

}  // namespace
}  // namespace talvero::test
