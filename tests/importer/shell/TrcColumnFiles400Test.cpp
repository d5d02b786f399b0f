// The traceability column files on the 4.x database, read in process through the lot-row
// writer with a fixed clock and TALVERO.INI per case: the values each record gives, the lots
// they leave, the log lines, and the ends that fail the import (level, "5X").
#include "common/IniAccess.h"
#include "importer/shell/ImporterShop.h"
#include "importer/shell/TrcColumnFiles.h"
#include "importer/shell/TrcColumnFiles400.h"
#include "importer/shell/TrcSeqFiles.h"
#include "importer/shell/TrcSeqLayouts.h"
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

// Turns built record bytes into the values and RTRC rows that the 4.x reader makes of them, at two
// levels: the value readers get fields cut by the record layouts, while import() writes a whole
// file and runs get4TRSeq_400 on it. The reader leans on state of the whole process, namely
// Importer(), settings::setup() and the working directory, so SetUp prepares it and TearDown puts
// it back. SetUp also lays down what an import needs, row 0 of department 0 and level 1 in
// TALVERO.INI; two tests change one of these to see the import fail or reject its records.
QHash<QString, QString> trcFields(const QByteArray& record) { return importer::TrcSeq().cut(QString::fromLatin1(record)); }
QHash<QString, QString> trbFields(const QByteArray& record) { return importer::TrbSeq().cut(QString::fromLatin1(record)); }

class TrcColumnFiles400Test : public ShopDatabaseTest {
protected:
    void SetUp() override
    {
        ShopAtGeneration(shop, kStepsAll, 42003);
        importer::ResetImporterState();
        // The import runs in this process, so the version is set by hand to the number the
        // database was just brought to.
        Importer().DbVersion = 42003;
        Importer().SilentImport = true;
        // Emptied so that the row 0 inserted next is the only lot, and the rows a test finds are
        // its own.
        db().execute(QStringLiteral("DELETE FROM RTRC"));
        // Row 0 of department 0 and group 0: columns 1 to 3 count.
        db().execute(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM) "
                                    "VALUES (0, 0, 0, 0, 0, 0, 0, '010101')"));
        ini("Setup", "LivelloTracciabilita", "1");
        QDir::setCurrent(shop.path());  // the file is named as a job names it
    }
    // Without this a changed MaxShortcode, customer mode or cached rows would reach the next test,
    // and the process would stay in this shop's folder.
    void TearDown() override
    {
        importer::ResetImporterState();
        settings::ResetSetup();
        QDir::setCurrent(previous);
    }
    void ini(const char* section, const char* key, const char* value)
    {
        common::WriteIni(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(value),
                         shop.file(QStringLiteral("TALVERO.INI")));
    }
    // One name serves as both command and file, which is why the log lines below start with
    // "4TRC-SEQ 4TRC-SEQ".
    bool import(const char* cmd, const QByteArray& bytes)
    {
        WriteBytes(shop.file(QString::fromLatin1(cmd)), bytes);
        return importer::get4TRSeq_400(QString::fromLatin1(cmd), QString::fromLatin1(cmd));
    }
    QStringList log() const { return FileLines(shop.file(QStringLiteral("IMPORT.LOG"))); }
    QStringList rows(const QString& sql) { return JoinedRows(db().handle(), sql); }

    // Taken when the fixture is built, before SetUp changes the directory, so TearDown can return
    // to it.
    QString previous = QDir::currentPath();
    ScriptedUiScope ui;
    clock::FixedClock clock{QDateTime(QDate(2026, 12, 27), QTime(10, 30))};
};

TEST_F(TrcColumnFiles400Test, TheShortCodeIsWrittenToTheWidthOfMaxShortcode)
{
    struct Case {
        int16_t maximum;
        const char* code;
        const char* sc;
    };
    // The width is the number of digits of the maximum: 99 gives two, 500 three, 1500 four. A
    // longer code is not cut, so "123" under 99 stays "123"; refusing it is left to the import.
    for (const Case& c : {Case{99, "7", "07"}, Case{500, "7", "007"}, Case{1500, "42", "0042"}, Case{99, "123", "123"}}) {
        settings::setup().MaxShortcode = c.maximum;
        const auto v = importer::getVal4TRBSeq_400(trbFields(TrbRecord(QString::fromLatin1(c.code), "", {"01"}, {"X"})));
        EXPECT_EQ(v.sc, QString::fromLatin1(c.sc)) << c.maximum << " " << c.code;
    }
    // A code that is no whole number raises an error here; in a file import the same error ends
    // the reading.
    EXPECT_THROW(importer::getVal4TRCSeq_400(trcFields(TrcRecord("5X", {"A"}))), basic::BasicError);
}

TEST_F(TrcColumnFiles400Test, ARowCodeRecordGivesItsTrimmedTextsAndClosesWhenAllAreBlank)
{
    Importer().TrbNorm = QStringLiteral("left over");
    const auto v = importer::getVal4TRCSeq_400(trcFields(TrcRecord("07", {" Chianina ", "", "IT"})));
    EXPECT_EQ(QStringList({v.TV, v.St, v.DD, v.RE, v.GM, v.sc, v.RL, v.PS, v.DH}).join(u'|'), "1|0||0|0|07|0|0|07");
    // The index is the column number less one. These texts lose their blanks at both ends, unlike
    // those of a short-code record, where the leading blank stays.
    EXPECT_EQ(Importer().LotColumns[0] + "|" + Importer().LotColumns[2] + "|" + Importer().LotColumns[10], "Chianina|IT|");
    EXPECT_EQ(importer::getVal4TRCSeq_400(trcFields(TrcRecord("07", {}))).TV, "3");
}

TEST_F(TrcColumnFiles400Test, AShortCodeRecordTakesTheColumnsItsCodesSelect)
{
    // Code "00" leaves its column out, so "Scartato" in the second column must not come through.
    const auto v = importer::getVal4TRBSeq_400(
        trbFields(TrbRecord("012", "  Bovino  ", {"03", "00", "04"}, {" Chianina ", "Scartato", "Italia"})));
    EXPECT_EQ(v.TV + "|" + v.sc + "|" + v.DH, "1|12|Bovino");
    // Two characters stand for each of the ten columns: "AA" for codes 03 and 04, "00" for the one
    // left out and 14 zeros for the seven columns without a code.
    EXPECT_EQ(Importer().TrbNorm, QStringLiteral("AA00AA") + QString(14, u'0'));
    EXPECT_EQ(Importer().LotColumns[0] + "|" + Importer().LotColumns[1] + "|" + Importer().LotColumns[2], " Chianina||Italia");
    EXPECT_EQ(importer::getVal4TRBSeq_400(trbFields(TrbRecord("012", "", {"00"}, {"X"}))).TV, "3");
    // A blank description comes back as one blank, not as an empty text.
    EXPECT_EQ(importer::getVal4TRBSeq_400(trbFields(TrbRecord("012", "", {"01"}))).DH, " ");
    // In customer mode the texts are those of the 4TRC-SEQ rows read before, never its own.
    Importer().CorlinaMode = true;
    // 200 characters are ten columns of 20 with only the first filled. In customer mode this call
    // puts them in the column cache, where the next record looks them up.
    ASSERT_TRUE(importer::InsTrcCol("03", QStringLiteral("Limousine").leftJustified(200)));
    // Row 03 is cached and gives Limousine. Row 05 was not read, so the second column stays empty
    // and does not fall back on the record's "Proprio".
    importer::getVal4TRBSeq_400(trbFields(TrbRecord("012", "", {"03", "05"}, {"Proprio", "Proprio"})));
    EXPECT_EQ(Importer().LotColumns[0] + "|" + Importer().LotColumns[1], "Limousine|");
}

TEST_F(TrcColumnFiles400Test, AFileOfRowsOpensAndClosesItsShortCodesLots)
{
    // With VORMEL the open short codes without a first column are marked after the file.
    WriteBytes(shop.file(QStringLiteral("VORMEL")), "");
    // An open lot with no first column and LIMIT1 at 0, which the step after the file has to set
    // to 1.
    db().execute(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, LIMIT1) "
                                "VALUES (0, 0, 3, 1, 0, 0, 0, 0)"));
    // The "00" record and the one with a blank code count neither as imported nor as rejected. The
    // three counted are 07, 08 and the empty 08, which closes the lot opened just before it.
    const bool ran = import("4TRC-SEQ", TrcRecord("00", {"Razza"}) + TrcRecord("  ", {"X"}) + TrcRecord("07", {"Chianina"})
                                            + TrcRecord("08", {"Suino"}) + TrcRecord("08", {}));
    EXPECT_TRUE(ran);
    EXPECT_THAT(log(), ElementsAre("4TRC-SEQ 4TRC-SEQ Record importati = 3 scartati = 0"));
    EXPECT_THAT(rows("SELECT RIGA, LIMIT1, FLGUPD FROM RTRC WHERE RIGA = 3"), ElementsAre("3|1|1"));
    // Lot 07 stays open, while 08 is closed with its texts kept. Both take their NORM from row 0,
    // filled up with zeros to 60 characters.
    EXPECT_THAT(rows("SELECT RIGA, CODREP, CODGM, STATUS, FLAG, DESSHS, RIGA1, NORM FROM RTRC WHERE RIGA > 3 "
                     "ORDER BY SERIALNUMBER"),
                ElementsAre("7|0|0|0|1|07|Chianina|" + QStringLiteral("010101").leftJustified(60, u'0'),
                            "8|0|0|4|2|08|Suino|" + QStringLiteral("010101").leftJustified(60, u'0')));
}

TEST_F(TrcColumnFiles400Test, AFileOfShortCodesWritesTheirOwnFlagsAndRenamesALotWithoutTexts)
{
    // Row 9 has an open lot for the record that brings a description and a code but no text: that
    // lot is renamed and no second one is added.
    db().execute(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, DESSHS) "
                                "VALUES (0, 0, 9, 40, 0, 0, 0, '09')"));
    // With a maximum of 99, code 123 has a digit too many. Its record is rejected and logged, but
    // the import still returns true.
    settings::setup().MaxShortcode = 99;
    const bool ran = import("4TRB-SEQ", TrbRecord("012", "Bovino", {"03", "00", "04"}, {"Chianina", "", "Italia"})
                                            + TrbRecord("009", "Suino", {"05"}) + TrbRecord("123", "Largo", {"01"}, {"X"}));
    EXPECT_TRUE(ran);
    EXPECT_THAT(log(), ElementsAre("4TRB-SEQ 4TRB-SEQ Record     3 Errore: codice breve 123 oltre le cifre di "
                                   "MaxShortcode 99",
                                   "4TRB-SEQ 4TRB-SEQ Record importati = 2 scartati = 1"));
    // The left-out second column is stored as one blank, not as null. Lot 12 has the flags of its
    // own record's codes, not those of row 0.
    EXPECT_THAT(rows("SELECT RIGA, STATUS, DESSHS, RIGA1, RIGA2, RIGA3, NORM FROM RTRC WHERE RIGA > 0 ORDER BY RIGA"),
                ElementsAre("9|0|Suino|<null>|<null>|<null>|<null>",
                            "12|0|Bovino|Chianina| |Italia|AA00AA00000000000000"));
}

TEST_F(TrcColumnFiles400Test, WhatEndsTheImportFailsIt)
{
    // A short code that is no whole number stops the file; the rows before it stay.
    EXPECT_FALSE(import("4TRC-SEQ", TrcRecord("07", {"A"}) + TrcRecord("5X", {"B"}) + TrcRecord("08", {"C"})));
    // The closing count is written even when the file is abandoned: 07 is imported, 5X stops the
    // reading and 08 is not reached.
    EXPECT_THAT(log(), ElementsAre("4TRC-SEQ 4TRC-SEQ Errore record: 2 - Tipo non corrispondente",
                                   "4TRC-SEQ 4TRC-SEQ Record importati = 1 scartati = 0"));
    EXPECT_THAT(rows("SELECT RIGA FROM RTRC WHERE RIGA > 0"), ElementsAre("7"));
    // Levels on both sides of the required 1 are refused before any record counts, hence 0 and 0.
    for (const char* level : {"0", "2"}) {
        // Removed so that the exact list below holds the lines of this run alone.
        QFile::remove(shop.file(QStringLiteral("IMPORT.LOG")));
        ini("Setup", "LivelloTracciabilita", level);
        EXPECT_FALSE(import("4TRB-SEQ", TrbRecord("012", "Bovino", {"01"}, {"X"}))) << level;
        EXPECT_THAT(log(), ElementsAre("4TRB-SEQ 4TRB-SEQ Errore: necessita livello tracciabilità generale in Talvero ",
                                       "4TRB-SEQ 4TRB-SEQ Record importati = 0 scartati = 0"));
    }
}

TEST_F(TrcColumnFiles400Test, WithoutRowZeroEveryRecordIsRejectedWithItsLine)
{
    db().execute(QStringLiteral("DELETE FROM RTRC"));
    // Rejected records do not fail the import. The "00" record in the middle is passed over
    // uncounted, so the lines name records 1 and 3.
    EXPECT_TRUE(import("4TRC-SEQ", TrcRecord("07", {"A"}) + TrcRecord("00", {"T"}) + TrcRecord("08", {"B"})));
    EXPECT_THAT(log(), ElementsAre("4TRC-SEQ 4TRC-SEQ Riga 0 del banco 0 non trovato, record 1 non acquisito ",
                                   "4TRC-SEQ 4TRC-SEQ Riga 0 del banco 0 non trovato, record 3 non acquisito ",
                                   "4TRC-SEQ 4TRC-SEQ Record importati = 0 scartati = 2"));
}

// The reload's row codes only reach the column cache; one that is no number is rejected there as
// on the older databases, its line in IMPORT.ERR, and the file goes on.
TEST_F(TrcColumnFiles400Test, AReloadRejectsARowCodeThatIsNoNumber)
{
    Importer().CorlinaMode = true;
    const QByteArray bad = TrcRecord("5X", {"B"});
    EXPECT_TRUE(import("4TRC-SEQ", TrcRecord("07", {"A"}) + bad + TrcRecord("08", {"C"})));
    EXPECT_THAT(log(), ElementsAre("4TRC-SEQ 4TRC-SEQ Record importati = 2 scartati = 1"));
    // 202 characters are the two-digit code and ten texts of 20, that is the record without its CR
    // LF.
    EXPECT_THAT(FileLines(shop.file(QStringLiteral("IMPORT.ERR"))), ElementsAre(QString::fromLatin1(bad.left(202))));
    // Row code 8, first column: the record after the rejected one was still read.
    EXPECT_EQ(Importer().TrcColumnCache[8][0].trimmed(), QStringLiteral("C"));
}

// As a scheduler runs it: the failure of the 4.x reader is the job's.
TEST_F(TrcColumnFiles400Test, TheJobEndsWith1WhenAShortCodeStopsTheFile)
{
    WriteBytes(shop.file(QStringLiteral("4TRC-SEQ")), TrcRecord("07", {"A"}) + TrcRecord("5X", {"B"}));
    // The row imported from the first record does not soften the result: one code that stops the
    // file makes the whole job end with 1.
    EXPECT_EQ(RunImporter(shop, {QStringLiteral("4TRC-SEQ")}).exitCode, 1);
    WriteBytes(shop.file(QStringLiteral("4TRC-SEQ")), TrcRecord("08", {"A"}));
    const ImporterRun good = RunImporter(shop, {QStringLiteral("4TRC-SEQ")});
    EXPECT_EQ(good.exitCode, 0);
    // The console repeats the log's closing line after its own prefix.
    EXPECT_EQ(good.out, QStringLiteral("Importazione terminata: 4TRC-SEQ 4TRC-SEQ Record importati = 1 scartati = 0\n"));
}

}  // namespace
}  // namespace talvero::test
