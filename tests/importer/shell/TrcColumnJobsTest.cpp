// 4TRC-SEQ and 4TRB-SEQ imported by ImpVarno96 as a child process on shops before 4.0, and the
// customer-mode reload "/IMPTRCCORLI": rows, IMPORT.LOG, IMPORT.ERR and the exit code.
#include "importer/shell/ImporterShop.h"
#include "importer/shell/TrcSeqLayouts.h"
#include "platform/files/Windows1252.h"
#include "records/RecordLayout.h"
#include "support/RawRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;

// A 4TRC-SEQ record: the row code and up to ten texts.
QByteArray trc(const QString& code, const QStringList& texts)
{
    QHash<QString, basic::Variant> row{{"RIGA", code}};
    for (int k = 1; k <= texts.size(); ++k)
        row.insert(importer::TextField(k), texts[k - 1]);
    QString record = importer::TrcSeq().compose(records::MapSource(row));
    record.replace(0, 2, code.leftJustified(2));  // a blank code stays blank
    return files::ToWindows1252(record);
}

// A 4TRB-SEQ record: short code, description, column codes (texts left blank).
QByteArray trb(const QString& code, const QString& description, const QStringList& codes)
{
    QHash<QString, basic::Variant> row{{"CODSHS", code}, {"DESSHS", description}};
    for (int k = 1; k <= 10; ++k)
        row.insert(importer::CodeField(k), k <= codes.size() ? codes[k - 1] : QStringLiteral("00"));
    QString record = importer::TrbSeq().compose(records::MapSource(row));
    if (!codes.isEmpty() && codes[0].trimmed().isEmpty())
        record.replace(23, 2, QStringLiteral("  "));
    return files::ToWindows1252(record);
}

class TrcColumnJobsTest : public ShopDatabaseTest {
protected:
    void at(int32_t steps, int32_t version)
    {
        ShopAtGeneration(shop, steps, version);
        db().execute(QStringLiteral("DELETE FROM RTRC"));
        if (version < 30000) {
            db().execute(QStringLiteral("DELETE FROM SHCODET"));
            db().execute(QStringLiteral("ALTER TABLE RTRC ADD COLUMN FLGNEW INTEGER"));
        }
    }
    void file(const char* name, const QByteArray& bytes) { WriteBytes(shop.file(QString::fromLatin1(name)), bytes); }
    QStringList log() const { return FileLines(shop.file(QStringLiteral("IMPORT.LOG"))); }
    QStringList err() const { return FileLines(shop.file(QStringLiteral("IMPORT.ERR"))); }
    QStringList rows(const QString& sql) { return JoinedRows(db().handle(), sql); }
};

TEST_F(TrcColumnJobsTest, TheRecordSheetsFollowEachOtherToTheirLengths)
{
    EXPECT_EQ(importer::TrcSeq().problems(), QString());
    EXPECT_EQ(importer::TrbSeq().problems(), QString());
    const QByteArray record = trb("005", "Bovino", {"05", "12"});
    EXPECT_EQ(record.mid(23, 2) + record.mid(45, 2) + record.mid(243), "0512\r\n");
}

TEST_F(TrcColumnJobsTest, A3xFileReplacesItsShortCodesAndMarksThoseWithoutAFirstColumn)
{
    at(kSteps3x, 35000);
    db().execute(QStringLiteral("INSERT INTO RTRC (RIGA, SERIALNUMBER, STATUS, FLAG, RIGA1) VALUES (5, 3, 0, 0, 'A')"));
    file("VORMEL", "");
    const QByteArray blank = trc(QStringLiteral("  "), {QStringLiteral("SENZA")});
    // The last record lacks its CR LF: it is not read.
    file("4TRC-SEQ", trc("05", {"Bovino"}) + blank + trc("06", {"", "Suino"}) + trc("07", {"Ovino"}).chopped(2));
    const ImporterRun r = RunImporter(shop, {QStringLiteral("4TRC-SEQ")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_THAT(log(), ElementsAre("4TRC-SEQ 4TRC-SEQ Record importati = 2 scartati = 1"));
    EXPECT_THAT(err(), ElementsAre(QString::fromLatin1(blank.left(202))));
    EXPECT_THAT(rows("SELECT RIGA, SERIALNUMBER, STATUS, TRIM(RIGA1), LIMIT1 FROM RTRC ORDER BY SERIALNUMBER"),
                ElementsAre("5|3|10|A|<null>", "5|4|0|Bovino|0", "6|5|0||1"));
}

TEST_F(TrcColumnJobsTest, A2xShortCodeFileSkipsARecordWithoutItsFirstCode)
{
    at(kSteps2x, 29999);
    file("4TRB-SEQ", trb("005", "Bovino", {"05", "12"}) + trb("006", "Suino", {"  "}) + trb("007", "X", {"07", "?"}));
    const ImporterRun r = RunImporter(shop, {QStringLiteral("4TRB-SEQ")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_THAT(log(), ElementsAre("4TRB-SEQ 4TRB-SEQ Record importati = 1 scartati = 2"));
    EXPECT_THAT(err(), ElementsAre());
    EXPECT_THAT(rows("SELECT CODSHS, TRIM(DESSHS), COL1, COL2 FROM SHCODET"), ElementsAre("5|Bovino|5|12"));
}

// The reload marks every lot deleted, then rebuilds each short code from both files.
TEST_F(TrcColumnJobsTest, TheCustomerReloadOfA2xShopRebuildsEachShortCodeFromBothFiles)
{
    at(kSteps2x, 29999);
    db().execute(QStringLiteral("INSERT INTO RTRC (RIGA, FLAG, FLGNEW, RIGA1) VALUES (0, 0, 0, 'Titolo'), (9, 0, 0, 'X')"));
    db().execute(QStringLiteral("INSERT INTO SHCODET (CODSHS, FLAG) VALUES (0, 0), (9, 0)"));
    file("4TRC-SEQ", trc("00", {"Razza", "Nato"}) + trc("03", {"Chianina", "Italia"}) + trc("04", {"Limousine", "Francia"}));
    file("4TRB-SEQ", trb("012", "Bovino", {"03", "04"}));
    const ImporterRun r = RunImporter(shop, {QStringLiteral("/IMPTRCCORLI")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_THAT(log(), ElementsAre("4TRC-SEQ 4TRC-SEQ Record importati = 3 scartati = 0",
                                   "4TRB-SEQ 4TRB-SEQ Record importati = 1 scartati = 0"));
    EXPECT_THAT(rows("SELECT RIGA, FLAG, FLGNEW, TRIM(RIGA1), TRIM(RIGA2) FROM RTRC ORDER BY RIGA"),
                ElementsAre("0|1|1|Razza|Nato", "9|2|2|X|<null>", "12|1|1|Chianina|Francia"));
    EXPECT_THAT(rows("SELECT CODSHS, FLAG, COL1, COL2, COL3 FROM SHCODET ORDER BY CODSHS"),
                ElementsAre("0|0|<null>|<null>|<null>", "9|2|<null>|<null>|<null>", "12|1|12|12|0"));
}

}  // namespace
}  // namespace talvero::test
