// "/EXPORTTRC" run as a child process: the two files written from a 2.x shop byte for byte, the
// refusal of later shops and the stop at a value too long for its field.
#include "importer/shell/ImporterShop.h"
#include "support/RawRows.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;

QByteArray blanks(int n) { return QByteArray(n, ' '); }
// Pads only: leftJustified leaves a text longer than 20 as it is, so callers must pass at most 20
// characters or the expected offsets shift.
QByteArray text20(const char* text) { return QByteArray(text).leftJustified(20, ' '); }

class TrcExportJobsTest : public ShopDatabaseTest {
protected:
    // The last test also calls this for each of its cases, so it has to empty both tables itself:
    // rows left by one case would be exported in the next.
    void SetUp() override
    {
        ShopAtGeneration(shop, kSteps2x, 29999);
        db().execute(QStringLiteral("DELETE FROM RTRC"));
        db().execute(QStringLiteral("DELETE FROM SHCODET"));
    }
    ImporterRun exportTrc() { return RunImporter(shop, {QStringLiteral("/EXPORTTRC")}); }
    QByteArray bytes(const char* name) const
    {
        QFile f(shop.file(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    QStringList log() const { return FileLines(shop.file(QStringLiteral("IMPORT.LOG"))); }
};

TEST_F(TrcExportJobsTest, EachRowAndItsShortCodeGoOutInRowOrder)
{
    // Inserted out of order on purpose: 5, 0, Null, 7 must come out as Null, 0, 5, 7.
    db().execute(QStringLiteral("INSERT INTO RTRC (RIGA, RIGA1, RIGA2) VALUES (5, 'Chianina', 'Italia'), "
                                "(0, 'Razza', NULL), (NULL, 'Senza', NULL), (7, 'Suino', NULL)"));
    // A description longer than 20 (a later schema's) is cut to its field.
    RawExecUnchecked(db().handle(), QStringLiteral("INSERT INTO SHCODET (CODSHS, DESSHS, COL1, COL2, COL3) VALUES "
                                                   "(5, 'Bovino', 5, 12, 0), (9, 'Orfano', 1, 0, 0), "
                                                   "(0, 'Descrizione oltre i venti', NULL, 3, 0)"));
    const ImporterRun r = exportTrc();
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_THAT(log(), ElementsAre());
    const QByteArray trc = bytes("4TRC-SEQ");
    // A record is 2 digits of row code, ten texts of 20 and CR LF: 2 + 200 + 2 = 204 bytes.
    ASSERT_EQ(trc.size(), 4 * 204);
    EXPECT_EQ(trc.mid(0, 204), "00" + text20("Senza") + blanks(180) + "\r\n");  // a Null RIGA first
    EXPECT_EQ(trc.mid(204, 22), "00" + text20("Razza"));
    const QByteArray lot5 = "05" + text20("Chianina") + text20("Italia") + blanks(160) + "\r\n";
    EXPECT_EQ(trc.mid(408, 204), lot5);
    EXPECT_EQ(trc.mid(612, 2), "07");
    // Row 0's short code twice (the Null row reads as 0), then 5; 7 has none, 9 no row.
    const QByteArray trb = bytes("4TRB-SEQ");
    // A record is 3 digits of code, 20 of description, ten pairs of a 2-digit code and a text of
    // 20, and CR LF: 3 + 20 + 220 + 2 = 245 bytes.
    ASSERT_EQ(trb.size(), 3 * 245);
    EXPECT_EQ(trb.mid(0, 23), "000Descrizione oltre i ");
    // Pair k, from 1, has its code at 23 + 22 * (k - 1) and its text 2 bytes later, so COL1 is at
    // 23 and COL2 at 45.
    EXPECT_EQ(trb.mid(23, 2) + trb.mid(45, 2), "0003");  // a Null code as "00"
    EXPECT_EQ(trb.mid(25, 20), text20("Senza"));  // the texts of the row itself
    EXPECT_EQ(trb.mid(245, 25), "000Descrizione oltre i 00");
    EXPECT_EQ(trb.mid(270, 20), text20("Razza"));
    QByteArray short5 = "005" + text20("Bovino");
    const QList<QByteArray> codes{"05", "12", "00", "00", "00", "00", "00", "00", "00", "00"};
    for (int k = 0; k < 10; ++k)
        short5 += codes[k] + lot5.mid(2 + 20 * k, 20);
    EXPECT_EQ(trb.mid(490, 245), short5 + "\r\n");
}

TEST_F(TrcExportJobsTest, ALaterShopIsRefusedBeforeAnyFileIsTouched)
{
    ShopAtGeneration(shop, kSteps3x, 35000);
    // The old content serves as a marker: opening either file for writing before the version check
    // would empty it.
    WriteBytes(shop.file(QStringLiteral("4TRC-SEQ")), "vecchio");
    WriteBytes(shop.file(QStringLiteral("4TRB-SEQ")), "vecchio");
    const ImporterRun r = exportTrc();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_THAT(log(), ElementsAre("Errore: Parametro /EXPORTTRC non supportato con database Talvero 3.x.x"));
    EXPECT_EQ(bytes("4TRC-SEQ") + bytes("4TRB-SEQ"), "vecchiovecchio");
}

TEST_F(TrcExportJobsTest, AValueTooLongForItsFieldStopsTheExportAndFailsTheJob)
{
    struct Case {
        const char* rows;
        const char* shortCodes;
        const char* line;
        int trcRecords, trbRecords;
    };
    // Records written before the bad value stay in the files. In the third case row 2's own record
    // is already out when its COL1 of 100 fails in a 2-digit field, hence 2 and 1; in the first,
    // row 124 is never reached.
    const Case cases[] = {
        {"(1, 'A'), (123, 'B'), (124, 'C')", "", "RIGA 123: valore troppo lungo per il campo RIGA", 1, 0},
        {"(1, 'A'), (2, 'Un testo di ventun car')", "", "RIGA 2: valore troppo lungo per il campo RIGA1", 1, 0},
        {"(1, 'A'), (2, 'B')", "(1, 1), (2, 100)", "RIGA 2: valore troppo lungo per il campo COL1", 2, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        RawExecUnchecked(db().handle(), QStringLiteral("INSERT INTO RTRC (RIGA, RIGA1) VALUES ") + QString::fromLatin1(c.rows));
        // With no short codes the statement would end after VALUES, which is not valid SQL.
        if (*c.shortCodes)
            db().execute(QStringLiteral("INSERT INTO SHCODET (CODSHS, COL1) VALUES ") + QString::fromLatin1(c.shortCodes));
        const ImporterRun r = exportTrc();
        EXPECT_EQ(r.exitCode, 1) << c.line;
        EXPECT_THAT(log(), ElementsAre(QStringLiteral("Errore: /EXPORTTRC ") + QString::fromLatin1(c.line)));
        EXPECT_EQ(bytes("4TRC-SEQ").size(), 204 * c.trcRecords) << c.line;
        EXPECT_EQ(bytes("4TRB-SEQ").size(), 245 * c.trbRecords) << c.line;
    }
}

}  // namespace
}  // namespace talvero::test
