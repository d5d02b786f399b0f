// The Corlina 68-byte article records: imported by ImpVarno96 as a child process, exported by
// the core function the importer window's hidden button calls.
#include "db/Database.h"
#include "importer/shell/CorlinaRecord.h"
#include "importer/shell/ImporterShop.h"
#include "importer/shell/TraceabilityWriter.h"
#include "platform/files/Windows1252.h"
#include "support/RawRows.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;

// The defaults form a complete record, and a test names just the fields it changes. Each value
// must already have its full width (2, 3, 6, 1, 1, 3, 6 and 4 characters); only the two
// descriptions are padded.
struct Corlina {
    QString codRep = QStringLiteral("01");
    QString codPlu = QStringLiteral("001");
    QString san = QStringLiteral("000123");
    QString des1 = QStringLiteral("PROSCIUTTO");
    QString des2 = QStringLiteral("COTTO");
    QString priceCode = QStringLiteral("K");
    QString shortCode = QStringLiteral("1");
    QString codGm = QStringLiteral("012");
    QString price = QStringLiteral("000150");
    QString codTara = QStringLiteral("0003");
    QByteArray record() const
    {
        // The fields add up to 66 bytes and CR LF makes 68. leftJustified() pads but does not cut,
        // so a description over 20 characters would shift every field behind it. Windows-1252 has
        // one byte for each character, which keeps the widths true for accented letters too.
        return files::ToWindows1252(codRep + codPlu + san + des1.leftJustified(20) + des2.leftJustified(20) + priceCode
                                    + shortCode + codGm + price + codTara)
            + "\r\n";
    }
};

class CorlinaRecordTest : public ShopDatabaseTest {
protected:
    void SetUp() override
    {
        ShopAtGeneration(shop, kStepsAll, 31008);
        for (const char* table : {"PLU", "SHCODE", "TARA", "ETIPLU", "GLEAM"})
            db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        // The tare field of a record holds a weight, not a code. The default "0003" finds weight 3
        // in department 1 and so gives code 7. The row of department 2 has a code of three digits,
        // for the test of CheckTara.
        db().execute(
            QStringLiteral("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (1, 7, 3, 1), (2, 123, 5, 1)"));
    }
    ImporterRun import(const QList<Corlina>& records)
    {
        QByteArray bytes;
        for (const Corlina& r : records)
            bytes += r.record();
        WriteBytes(shop.file(QStringLiteral("qkvaria.dat")), bytes);
        // The file name is the only argument; the importer knows the format without a switch.
        return RunImporter(shop, {QStringLiteral("qkvaria.dat")});
    }
    QString value(const QString& sql)
    {
        const basic::Variant v = shop.scalar(sql);
        // A Null is made visible, so a missing value cannot pass for an empty string.
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    // The query looks for the PLU alone, so a test that uses it should not store the same PLU in
    // two departments.
    QString plu(const char* columns, int codPlu = 1)
    {
        return value(
            QStringLiteral("SELECT %1 FROM PLU WHERE CODPLU = %2").arg(QString::fromLatin1(columns)).arg(codPlu));
    }
    QStringList log() const { return FileLines(shop.file(QStringLiteral("IMPORT.LOG"))); }
};

TEST_F(CorlinaRecordTest, ARecordBecomesTheArticleAndItsShortCodeRow)
{
    // These columns have no counterpart in the record. They are filled beforehand so that the test
    // can see them reset to 0.
    db().execute(QStringLiteral(
        "INSERT INTO PLU (CODREP, CODPLU, PREZZO2E, CODIVA1, PERIVA1, PREFIS) VALUES (1, 1, 4, '2', 10, 3)"));
    db().execute(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, FLAG) VALUES (1, 1, 4, 0)"));
    // The second record has a small "k", no short code, a blank price and an unknown weight of 4.
    // The third has a weight of 250 that no tare holds. The fourth has a blank department: it is
    // passed over and counted neither as imported nor as rejected.
    const ImporterRun r = import({Corlina{},
                                  Corlina{.codPlu = QStringLiteral("002"),
                                          .des2 = QString(),
                                          .priceCode = QStringLiteral("k"),
                                          .shortCode = QStringLiteral("0"),
                                          .price = QStringLiteral("      "),
                                          .codTara = QStringLiteral("0004")},
                                  Corlina{.codPlu = QStringLiteral("003"), .codTara = QStringLiteral("0250")},
                                  Corlina{.codRep = QStringLiteral("  "), .codPlu = QStringLiteral("004")}});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("Importazione terminata: PLUCORL qkvaria.dat Record importati = 3 scartati = 0\n"));
    EXPECT_THAT(log(), ElementsAre());
    // Price 000150 is in cents and gives 1.5, "K" gives CODPRE 0, and weight 3 gives tare code 7.
    // The leading zeros of SAN are gone.
    EXPECT_EQ(plu("DESPLU || ':' || PREZZO1E || ':' || CODPRE || ':' || CODGM || ':' || CODTARA || ':' || SAN || ':' "
                  "|| FLAG"),
              QStringLiteral("PROSCIUTTO|COTTO:1.5:0:12:7:123:1"));
    // The article row is replaced whole; its label row stays.
    EXPECT_EQ(plu("PREZZO2E = 0 AND CODIVA1 = '0' AND PERIVA1 = 0 AND PREFIS = 0"), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT LABELN FROM ETIPLU")), QStringLiteral("4"));
    // The empty second description still leaves its "|". A blank price is 0, a "k" that is not the
    // capital letter gives CODPRE 1, and weight 4 becomes tare code 4.
    EXPECT_EQ(plu("DESPLU || ':' || PREZZO1E || ':' || CODPRE || ':' || CODTARA", 2),
              QStringLiteral("PROSCIUTTO|:0.0:1:4"));
    // No tare of department 1 weighs 250, and the weight is too long to serve as a code of two
    // digits, so the article gets none.
    EXPECT_EQ(plu("CODTARA", 3), QStringLiteral("0"));
    // Short code "1" is stored as class 102. "0" also writes a row, with class 0, and each row
    // carries the group of the record.
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT GROUP_CONCAT(CODPLU || ':' || SHCODE || ':' || GMERCE || ':' || FLAG) FROM SHCODE")),
              QStringLiteral("1:102:12:1,2:0:12:1,3:102:12:1"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE CODPLU = 4")), QStringLiteral("0"));
}

TEST_F(CorlinaRecordTest, ARecordThatIsRefusedKeepsTheArticleAndLogsItsStatement)
{
    db().execute(
        QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU) VALUES (1, 1, 'VECCHIO'), (1, 2, 'VECCHIO')"));
    // The trigger makes the database refuse PLU 2. Its old row must survive this, although an
    // import normally replaces the article whole.
    RawExecUnchecked(
        db().handle(),
        QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON PLU WHEN NEW.CODPLU = 2 BEGIN SELECT RAISE(ABORT, 'no'); END"));
    // The letters in SAN spoil the first record's own statement, while the second record is well
    // formed and fails only through the trigger. Both ways of failing must end alike.
    const Corlina letters{.san = QStringLiteral("12AB56")};
    const Corlina second{.codPlu = QStringLiteral("002")};
    const ImporterRun r = import({letters, second});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(plu("DESPLU") + plu("DESPLU", 2), QStringLiteral("VECCHIOVECCHIO"));
    // A refused article must not leave a short-code row behind.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM SHCODE")), QStringLiteral("0"));
    // An ASSERT, because the next lines index the log and need both entries.
    ASSERT_EQ(log().size(), 2);
    EXPECT_THAT(log()[0].toStdString(), ::testing::HasSubstr("'12AB56'"));
    EXPECT_THAT(log()[1].toStdString(), ::testing::StartsWith("INSERT INTO PLU"));
    // IMPORT.ERR keeps each refused record as it was read, followed by an empty line. chopped(2)
    // takes off the CR LF, which FileLines does not return.
    EXPECT_THAT(FileLines(shop.file(QStringLiteral("IMPORT.ERR"))),
                ElementsAre(QString::fromLatin1(letters.record().chopped(2)), QString(),
                            QString::fromLatin1(second.record().chopped(2)), QString()));
    EXPECT_EQ(r.out, QStringLiteral("Importazione terminata: PLUCORL qkvaria.dat Record importati = 0 scartati = 2\n"));
}

TEST_F(CorlinaRecordTest, TheTareCodeOfAWeight)
{
    db().execute(QStringLiteral("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (3, 7, 150, 1)"));
    // A stored weight gives its code: 150 is code 7 in department 3. Otherwise the weight itself
    // is the code if it has at most two digits, so 12 gives "12" and 150 gives "00". Code 123 of
    // department 2 does not fit two digits and gives "00", as do weight 0, a decimal weight and a
    // department that is not a number.
    const struct {
        const char* codRep;
        const char* weight;
        const char* code;
    } cases[] = {{"3", "0150", "07"}, {"4", "0150", "00"}, {"4", "0012", "12"}, {"4", "0000", "00"},
                 {"2", "0005", "00"}, {"4", "12.5", "00"}, {"X", "0012", "00"}};
    for (const auto& c : cases)
        EXPECT_EQ(importer::CheckTara(QString::fromLatin1(c.codRep), QString::fromLatin1(c.weight)),
                  QString::fromLatin1(c.code))
            << c.codRep << " " << c.weight;
}

class CorlinaExportTest : public CorlinaRecordTest {
protected:
    QStringList exported()
    {
        QFile file(shop.file(QStringLiteral("QKVARIA.EXP")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        QStringList records;
        // The file is cut every 68 bytes with CR LF left on, so a record of the wrong length
        // shifts all those after it and shows up in the comparison.
        for (qsizetype at = 0; at < bytes.size(); at += 68)
            records.append(files::FromWindows1252(bytes.mid(at, 68)));
        return records;
    }
};

TEST_F(CorlinaExportTest, EachArticleBecomesOneRecord)
{
    // The rows cover a full article, a text of 25 letters without "|", a deleted article that must
    // be left out, and one whose optional columns are Null.
    db().execute(
        QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, SAN, CODPRE, CODGM, PREZZO1E, CODTARA, FLAG) VALUES "
                       "(1, 12, 'PANE|INTEGRALE', '12345678', '1', 3, 12.50, 2, 1), "
                       "(2, 5, 'ABCDEFGHIJKLMNOPQRSTUVWXY', NULL, NULL, NULL, NULL, NULL, 0), "
                       "(3, 6, 'CANCELLATO', '1', '0', 1, 1, 0, 2), "
                       "(4, 7, 'SENZA STATO', NULL, NULL, NULL, NULL, NULL, NULL)"));  // a Null FLAG: a live article
    db().execute(
        QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (1, 12, 102, 1), (2, 5, 0, 1)"));
    EXPECT_EQ(importer::ExportCorlina(), 3);
    // In the first record SAN 12345678 is reduced to its six characters 234567, CODPRE 1 gives
    // "N", class 102 gives "1" and 12.50 becomes 001250. In the second the text runs on from the
    // first description field into the next. Null columns give "K" and zeros, and an article
    // without a SHCODE row gets short code 0.
    EXPECT_THAT(exported(),
                ElementsAre(QStringLiteral("01012234567PANE                INTEGRALE           N10030012500002\r\n"),
                            QStringLiteral("02005000000ABCDEFGHIJKLMNOPQRSTUVWXY               K00000000000000\r\n"),
                            QStringLiteral("04007000000SENZA STATO                             K00000000000000\r\n")));
}

// A Null FLAG is a live article (one an older program or an import left without its state).
TEST_F(CorlinaExportTest, AnArticleWithANullFlagIsExported)
{
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (1, 1, 'UNO', NULL), "
                                "(1, 2, 'DUE', 2)"));
    // The return value counts the records written, not the articles read.
    EXPECT_EQ(importer::ExportCorlina(), 1);
    const QStringList records = exported();
    ASSERT_EQ(records.size(), 1);
    EXPECT_TRUE(records[0].startsWith(QStringLiteral("01001000000UNO")));
}

TEST_F(CorlinaExportTest, ASecondShorterExportHoldsOnlyItsOwnRecordsAndAValueTooLongIsLeftOut)
{
    db().execute(
        QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (1, 1, 'UNO', 1), (1, 2, 'DUE', 1)"));
    EXPECT_EQ(importer::ExportCorlina(), 2);
    // Deleting the first article makes the next export shorter than the file already there. If the
    // file were overwritten without being emptied, the old second record would remain at its end.
    db().execute(QStringLiteral("UPDATE PLU SET FLAG = 2 WHERE CODPLU = 1"));
    // PLU 1234 needs four digits where the record has three. Price 10000 is 1000000 in cents,
    // seven digits for a field of six, so 9999.99 is the highest that fits.
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREZZO1E, FLAG) VALUES (1, 1234, 'TROPPO', "
                                "1, 1), (1, 3, 'CARO', 10000, 1)"));
    EXPECT_EQ(importer::ExportCorlina(), 1);
    const QStringList records = exported();
    ASSERT_EQ(records.size(), 1);
    EXPECT_TRUE(records[0].startsWith(QStringLiteral("01002000000DUE")));
    // A value that is too long is not cut, as that could name another article or a wrong price.
    // The article is left out whole, and the log tells its department, its PLU and the field at
    // fault.
    EXPECT_THAT(
        log(),
        ElementsAre(QStringLiteral("QKVARIA.EXP: articolo reparto 1 PLU 1234 non esportato, CodPlu troppo lungo"),
                    QStringLiteral("QKVARIA.EXP: articolo reparto 1 PLU 3 non esportato, Price troppo lungo")));
}

}  // namespace
}  // namespace talvero::test
