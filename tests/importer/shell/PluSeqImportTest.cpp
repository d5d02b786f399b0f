// 4PLU-SEQ files imported by ImpVarno96 as a child process into scratch shops: the rows the
// writers leave, IMPORT.LOG and IMPORT.ERR.
#include "importer/shell/NativeArticleFiles.h"
#include "platform/files/TextFile.h"
#include "support/RawRows.h"

#include <QFile>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;

// A test stores rows, writes the input file, runs the importer and then reads the tables and both
// logs. Switches such as marker files and Impvarno.ini have to be in place before import(),
// because the importer runs as a process of its own.
class PluSeqImportTest : public ShopDatabaseTest {
protected:
    // The version from which an article line keeps the stored higher prices; tests of the older
    // behaviour call atVersion again.
    void SetUp() override { atVersion(31008); }
    void atVersion(int32_t version)
    {
        ShopAtGeneration(shop, kStepsAll, version);
        // Emptied so that a test can count and read whole tables without meeting rows it did not
        // store itself.
        for (const char* table :
             {"PLU", "ETIPLU", "INGREDIENTI", "SHCODE", "GLEAM", "PKEY", "PLUTRC", "DATETXT", "IVA", "TARA"})
            db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        // Articles take their VAT rate from here by code; 1 and 2 are the codes that Article01
        // carries by default.
        db().execute(
            QStringLiteral("INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES (1, 'IVA 4%', 4), (2, 'IVA 10%', 10)"));
    }
    // Imports the lines as 4PLU-SEQ; the job's exit code.
    int import(const QStringList& lines)
    {
        WritePluSeq(shop, QStringLiteral("4PLU-SEQ"), lines);
        // Rejected lines do not change the exit code: it is 0 even when every line of the file is
        // refused, so tests must look at the log as well.
        return RunImporter(shop, {QStringLiteral("4PLU-SEQ")}).exitCode;
    }
    // The file is empty because its presence alone switches the importer's behaviour.
    void marker(const char* name) { WriteBytes(shop.file(QString::fromLatin1(name)), ""); }
    void ini(const QStringList& lines4plu)
    {
        files::WriteLines(
            shop.file(QStringLiteral("Impvarno.ini")),
            QStringList{QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero"), QStringLiteral("[4PLU]")}
                + lines4plu);
    }
    // A run starts the log anew: after a second import in the same shop it holds just that run's
    // result.
    QStringList log() const { return FileLines(shop.file(QStringLiteral("IMPORT.LOG"))); }
    QStringList err() const { return FileLines(shop.file(QStringLiteral("IMPORT.ERR"))); }
    QString value(const QString& sql)
    {
        // Null gets a text of its own so that it can be told from an empty string, which a SAN of
        // zeros leaves.
        const basic::Variant v = shop.scalar(sql);
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    QString plu(const char* column, int codPlu = 1)
    {
        // The cast lets SQLite write the number, hence expected forms such as "12.5" and "0.0" for
        // prices.
        return value(
            QStringLiteral("SELECT IFNULL(CAST(%1 AS TEXT), '<null>') FROM PLU WHERE CODREP = 1 AND CODPLU = %2")
                .arg(QString::fromLatin1(column))
                .arg(codPlu));
    }
    QString result(int imported, int rejected) const
    {
        // Blank lines count in neither number, so the two need not add up to the lines of the
        // file.
        return QStringLiteral("4PLU-SEQ 4PLU-SEQ Record importati = %1 scartati = %2").arg(imported).arg(rejected);
    }
};

TEST_F(PluSeqImportTest, AnArticleLineWritesTheArticleItsVatPrefixAndMarginRow)
{
    ASSERT_EQ(
        import(
            {PluSeqLine(1, 1, "01", Article01{.description = QStringLiteral("  CRUDO D'ALPE|STAGIONATO  | |")}.data()),
             PluSeqLine(1, 2, "01", Article01{.codIva1 = QStringLiteral("X"), .prefix = QStringLiteral("M")}.data()),
             PluSeqLine(1, 3, "01", Article01{.prefix = QStringLiteral(" ")}.data())}),
        0);
    EXPECT_THAT(log(), ElementsAre(result(3, 0)));
    // Leading blanks and the trailing run of blanks and bars are dropped, while the bar between
    // the two parts stays.
    EXPECT_EQ(plu("DESPLU"), QStringLiteral("CRUDO D'ALPE|STAGIONATO"));
    EXPECT_EQ(plu("CODGM"), QStringLiteral("3"));
    // Reads as code 1 with rate 4, then code 2 with rate 10, the rates looked up in IVA.
    EXPECT_EQ(plu("CODIVA1") + plu("PERIVA1") + plu("CODIVA2") + plu("PERIVA2"), QStringLiteral("14210"));
    EXPECT_EQ(plu("FLAG"), QStringLiteral("1"));
    // A digit is stored as it is, the letter M becomes 1 and a blank becomes 0.
    for (const auto& [article, prefix] : {std::pair{1, "7"}, std::pair{2, "1"}, std::pair{3, "0"}})
        EXPECT_EQ(plu("PREFIS", article), QString::fromLatin1(prefix)) << article;
    // The code X is no number: code and rate become 0, and the line still counts as imported.
    EXPECT_EQ(plu("CODIVA1", 2) + plu("PERIVA1", 2), QStringLiteral("00"));
    // The field A005010 splits into the letter A and the two margins 005 and 010.
    EXPECT_EQ(value(QStringLiteral("SELECT CODCOL || MARGI1 || '/' || MARGI2 FROM GLEAM WHERE CODPLU = 1")),
              QStringLiteral("A5/10"));
}

TEST_F(PluSeqImportTest, AStoredMarginRowIsNeverReplaced)
{
    db().execute(QStringLiteral("INSERT INTO GLEAM (CODREP, CODPLU, CODCOL, MARGI1, MARGI2) VALUES (1, 1, 'B', 7, 9)"));
    ASSERT_EQ(import({PluSeqLine(1, 1, "01", Article01{}.data())}), 0);
    // One row, still with letter B and margin 7, although the line brought A, 5 and 10. Keeping
    // the row is no error, so the line counts as imported.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) || CODCOL || MARGI1 FROM GLEAM")), QStringLiteral("1B7"));
    EXPECT_THAT(log(), ElementsAre(result(1, 0)));
}

// An end of "A" works alike in kinds 01 and 02: FLAG becomes 2 in all four tables and the rows
// stay. With "a" the line is written like an ordinary one.
TEST_F(PluSeqImportTest, EndingInCapitalAMarksTheArticleAndItsRowsDeletedSmallAReplacesIt)
{
    for (const char* table : {"PLU", "INGREDIENTI", "ETIPLU", "SHCODE"})
        db().execute(QStringLiteral("INSERT INTO %1 (CODREP, CODPLU, FLAG) VALUES (1, 1, 0), (1, 2, 0)")
                         .arg(QString::fromLatin1(table)));
    ASSERT_EQ(
        import({PluSeqLine(1, 1, "01", Article01{.end = QStringLiteral("A")}.data()),
                PluSeqLine(1, 2, "02", Prices02{.end = QStringLiteral("A")}.data()),
                PluSeqLine(1, 3, "01",
                           Article01{.description = QStringLiteral("NUOVO"), .end = QStringLiteral("a")}.data())}),
        0);
    for (const char* table : {"PLU", "INGREDIENTI", "ETIPLU", "SHCODE"})
        EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(FLAG) FROM %1 WHERE CODPLU IN (1, 2)")
                            .arg(QString::fromLatin1(table))),
                  QStringLiteral("2,2"))
            << table;
    EXPECT_EQ(plu("DESPLU", 3), QStringLiteral("NUOVO"));
}

TEST_F(PluSeqImportTest, AnArticleLineKeepsTheHigherPricesFrom31008On)
{
    for (const auto& [version, kept] : {std::pair{31008, "1.2/<null>"}, std::pair{31007, "<null>/<null>"}}) {
        // Has to come before the insert, since it empties PLU.
        atVersion(version);
        db().execute(QStringLiteral(
            "INSERT INTO PLU (CODREP, CODPLU, PREZZO3E, PREZZO4E, SAN) VALUES (1, 1, 1.20, NULL, '99')"));
        ASSERT_EQ(import({PluSeqLine(1, 1, "01", Article01{}.data())}), 0);
        EXPECT_EQ(plu("PREZZO3E") + QLatin1Char('/') + plu("PREZZO4E"), QString::fromLatin1(kept)) << version;
        // An article line writes its row without the fields of the price line, so the stored SAN
        // is lost in both versions; only the higher prices are carried over, and only from 31008
        // on.
        EXPECT_EQ(plu("SAN"), QStringLiteral("<null>")) << version;
    }
}

TEST_F(PluSeqImportTest, APriceLineWritesAmountsAndSendsTheArticleAgain)
{
    // The three articles differ in what a price line meets: 1 is in step with an empty price 3, 2
    // waits for its deletion with a price 3 of 2.50, and 3 gets a line whose price 1 is blank.
    db().execute(QStringLiteral(
        "INSERT INTO PLU (CODREP, CODPLU, FLAG, PREZZO3E) VALUES (1, 1, 0, NULL), (1, 2, 2, 2.50), (1, 3, 0, 1)"));
    db().execute(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, FLAG) VALUES (1, 1, 0)"));
    ASSERT_EQ(import({PluSeqLine(1, 1, "02", Prices02{}.data()),
                      PluSeqLine(1, 2, "02", Prices02{.san = QString(13, QLatin1Char('0'))}.data()),
                      PluSeqLine(1, 3, "02", Prices02{.price1 = QString(8, QLatin1Char(' '))}.data())}),
              0);
    EXPECT_THAT(log(), ElementsAre(result(2, 1)));
    // The last two digits are decimals: 00001250 is 12.50 and 00000900 is 9.00. Price 5 is also
    // written to PREACQ.
    EXPECT_EQ(plu("PREZZO1E") + QLatin1Char('/') + plu("PREZZO5E") + QLatin1Char('/') + plu("PREACQ"),
              QStringLiteral("12.5/9.0/9.0"));
    // The SAN loses its leading zeros, so one made up of zeros ends as an empty text, not as Null.
    EXPECT_EQ(plu("SAN"), QStringLiteral("12345"));
    EXPECT_EQ(plu("SAN", 2), QString());
    // A zero price 3 leaves an empty one empty and overwrites a stored one.
    EXPECT_EQ(plu("PREZZO3E") + QLatin1Char('/') + plu("PREZZO3E", 2), QStringLiteral("<null>/0.0"));
    // In step before, the new price must reach the scales; one waiting for its deletion still waits.
    EXPECT_EQ(plu("FLAG") + plu("FLAG", 2), QStringLiteral("12"));
    EXPECT_EQ(value(QStringLiteral("SELECT FLAG FROM ETIPLU WHERE CODPLU = 1")), QStringLiteral("1"));
    EXPECT_EQ(plu("PREZZO1E", 3), QStringLiteral("0.0"));
    EXPECT_THAT(err(), ElementsAre(PluSeqLine(1, 3, "02", Prices02{.price1 = QString(8, QLatin1Char(' '))}.data())));

    // With this marker a blank price no longer rejects the line but is read as zero.
    marker("NOCONTROL.TXT");
    // Set to 5 so that the 0.0 found afterwards can only come from the import.
    db().execute(QStringLiteral("UPDATE PLU SET PREZZO1E = 5 WHERE CODPLU = 3"));
    ASSERT_EQ(import({PluSeqLine(1, 3, "02", Prices02{.price1 = QString(8, QLatin1Char(' '))}.data())}), 0);
    EXPECT_EQ(plu("PREZZO1E", 3), QStringLiteral("0.0"));
    EXPECT_THAT(log(), ElementsAre(result(1, 0)));
}

TEST_F(PluSeqImportTest, TheShorterVariantIsReadWithNoControl)
{
    marker("NOCONTROL.TXT");
    // Cut from 128 to 126 characters, both lines lose their end character, and the article line
    // also the last digit of its second margin.
    ASSERT_EQ(import({PluSeqLine(1, 1, "01", Article01{}.data()).left(126),
                      PluSeqLine(1, 1, "02", Prices02{}.data()).left(126)}),
              0);
    EXPECT_THAT(log(), ElementsAre(result(2, 0)));
    EXPECT_EQ(plu("DESPLU") + QLatin1Char('/') + plu("PREZZO1E"), QStringLiteral("PROSCIUTTO/12.5"));
}

TEST_F(PluSeqImportTest, BadLinesAreRejectedAndTheImportGoesOn)
{
    // The good line stands last, so it is reached only if the import goes on after every bad one.
    // The blank line is passed over: it is neither counted nor written to IMPORT.ERR, which leaves
    // 1 imported and 4 rejected of six.
    const QStringList lines{
        PluSeqLine(1, 0, "01", Article01{}.data()),  // no article
        QStringLiteral("000100000101"),  // a kind-01 line without data
        PluSeqLine(1, 5, "03", Article01{}.data()),  // no such kind
        QStringLiteral("    000006") + QStringLiteral("01") + Article01{}.data(),  // no department
        QStringLiteral("      "),
        PluSeqLine(1, 7, "01", Article01{}.data()),
    };
    ASSERT_EQ(import(lines), 0);
    EXPECT_THAT(log(), ElementsAre(result(1, 4)));
    // Rejected lines are kept in file order and as they were read, the short one without padding,
    // so they can be compared with the input directly.
    EXPECT_THAT(err(), ElementsAre(lines[0], lines[1], lines[2], lines[3]));
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(CODPLU) FROM PLU")), QStringLiteral("7"));
}

// A refused insert is played by a trigger: the stored row stays and the line is rejected.
TEST_F(PluSeqImportTest, ARefusedInsertKeepsTheStoredRow)
{
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU) VALUES (1, 1, 'VECCHIO')"));
    db().execute(QStringLiteral("INSERT INTO DATETXT (CODDESC, DESCRIZIONE) VALUES (5, 'VECCHIA')"));
    db().execute(QStringLiteral("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (1, 1, 'VECCHIE', 0)"));
    // Only inserts are refused: a delete made ahead of the insert would succeed and lose the old
    // row unless it is undone together with it.
    for (const char* table : {"PLU", "DATETXT", "PLUTRC"})
        RawExecUnchecked(
            db().handle(),
            QStringLiteral("CREATE TRIGGER refuse%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'no'); END")
                .arg(QString::fromLatin1(table)));
    // One line for each of the three tables: the article, date text 5, and the direct columns with
    // short code 101 behind them.
    const QStringList lines{PluSeqLine(1, 1, "01", Article01{}.data()),
                            PluSeqLine(1, 0, "20", QStringLiteral("05NUOVA")),
                            PluSeqLine(1, 1, "06", QStringLiteral("01020304050607080910101"))};
    ASSERT_EQ(import(lines), 0);
    EXPECT_EQ(plu("DESPLU"), QStringLiteral("VECCHIO"));
    EXPECT_EQ(value(QStringLiteral("SELECT DESCRIZIONE FROM DATETXT")), QStringLiteral("VECCHIA"));
    EXPECT_EQ(value(QStringLiteral("SELECT TRCDIR FROM PLUTRC")), QStringLiteral("VECCHIE"));
    EXPECT_THAT(err(), ElementsAre(lines[0], lines[1], lines[2]));
    // Only the refused date text logs its statement, with NUOVA filled up to 30 characters. The
    // article and the traceability line show in the count and in IMPORT.ERR alone.
    EXPECT_THAT(log(),
                ElementsAre(QStringLiteral("INSERT INTO DATETXT (CODDESC,DESCRIZIONE) VALUES (5,'NUOVA")
                                + QString(25, QLatin1Char(' ')) + QStringLiteral("')"),
                            result(0, 3)));
}

// A numeric code such as 05 appears in the logged statement as a bare 5; X5 cannot, so it stands
// there in quotes.
TEST_F(PluSeqImportTest, ADateTextCodeThatIsNoNumberLogsItsStatementQuoted)
{
    ASSERT_EQ(import({PluSeqLine(1, 0, "20", QStringLiteral("X5TESTO"))}), 0);
    EXPECT_THAT(
        log(),
        ElementsAre(
            QStringLiteral("INSERT INTO DATETXT (CODDESC,DESCRIZIONE) VALUES ('X5','TESTO                         ')"),
            result(0, 1)));
}

TEST_F(PluSeqImportTest, TraceabilityTypesWriteTheDirectColumnsAndTheShortCodeRow)
{
    db().execute(
        QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (1, 2, 101, 0), (1, 3, 101, 0)"));
    db().execute(
        QStringLiteral("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (1, 2, 'X', 0), (1, 3, 'Y', 0)"));
    // The first 20 characters are the direct columns, the last three the short code. The articles
    // try both filled, both empty, a short code alone over stored rows, and a short code alone for
    // an article without rows.
    ASSERT_EQ(import({PluSeqLine(1, 1, "06", QStringLiteral("01020304050607080910101")),
                      PluSeqLine(1, 2, "06", QStringLiteral("                    000")),
                      PluSeqLine(1, 3, "06", QStringLiteral("                    005")),
                      PluSeqLine(1, 4, "06", QStringLiteral("                    103"))}),
              0);
    // Blank direct columns remove the stored row, so articles 2 and 3 are gone.
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(CODPLU || ':' || TRCDIR || ':' || FLAG) FROM PLUTRC")),
              QStringLiteral("1:01020304050607080910:1"));
    // Code 000 leaves article 2 with code 0 and FLAG 2, 005 replaces the stored 101 of article 3,
    // and 103 leaves no row for article 4.
    EXPECT_EQ(
        value(QStringLiteral(
            "SELECT GROUP_CONCAT(CODPLU || ':' || SHCODE || ':' || FLAG) FROM (SELECT * FROM SHCODE ORDER BY CODPLU)")),
        QStringLiteral("1:101:1,2:0:2,3:5:1"));
}

TEST_F(PluSeqImportTest, PictureKeysIngredientsAndDateTexts)
{
    db().execute(QStringLiteral("INSERT INTO DATETXT (CODDESC, DESCRIZIONE) VALUES (5, 'VECCHIA')"));
    // The start reads as 02 for BILANCIA, 012 for KEYNUM and 3 for CATEG. With the text, the 04 of
    // SHELF_NO and the image name this makes 115 characters, so an appended "A" lands on the last
    // of the 116.
    const QString key = QStringLiteral("0201231") + QStringLiteral("L'ARROSTO").leftJustified(30) + QStringLiteral("04")
        + QStringLiteral("arrosto.bmp").leftJustified(76);
    ASSERT_EQ(import({PluSeqLine(1, 1, "07", key + QStringLiteral("A")),
                      PluSeqLine(1, 2, "07", key.left(1) + QStringLiteral("3") + key.mid(2)),
                      PluSeqLine(1, 2, "11", QStringLiteral("MAIALE, SALE ")),
                      PluSeqLine(1, 2, "12", QStringLiteral("E PEPE")), PluSeqLine(1, 3, "12", QStringLiteral("SOLO")),
                      PluSeqLine(1, 4, "11", QStringLiteral("||")),
                      QStringLiteral("    00000020") + QStringLiteral("05NUOVA").leftJustified(116),
                      PluSeqLine(1, 0, "20", QStringLiteral("06ALTRA"))}),
              0);
    // The line counted as rejected has still stored its text: DATETXT holds 5:NUOVA below.
    EXPECT_THAT(log(), ElementsAre(result(7, 1)));  // the blank department of the first date text
    // KEYPLU comes from the article of the line, not from the data, which is the same in both but
    // for the BILANCIA digit. The end "A" gives the first key FLAG 2.
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT GROUP_CONCAT(BILANCIA || ':' || KEYNUM || ':' || CATEG || ':' || KEYPLU || ':' || SHORTTEXT "
                  "|| ':' || SHELF_NO || ':' || IMGNAME || ':' || FLAG) FROM (SELECT * FROM PKEY ORDER BY BILANCIA)")),
              QStringLiteral("2:12:3:1:L'ARROSTO:4:arrosto.bmp:2,3:12:3:2:L'ARROSTO:4:arrosto.bmp:1"));
    // Kind 11 starts the list and loses its trailing blank; kind 12 is joined on without a
    // separator, hence "SALEE PEPE", or starts a list where none is stored. A text of bars alone
    // leaves no row for article 4.
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(CODPLU || ':' || LISTA || ':' || FLAG) FROM INGREDIENTI")),
              QStringLiteral("2:MAIALE, SALEE PEPE:1,3:SOLO:1"));
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT GROUP_CONCAT(CODDESC || ':' || DESCRIZIONE || ':' || IFNULL(FLAG, 'null')) FROM DATETXT")),
              QStringLiteral("5:NUOVA") + QString(25, QLatin1Char(' ')) + QStringLiteral(":null,6:ALTRA")
                  + QString(25, QLatin1Char(' ')) + QStringLiteral(":null"));
}

// Kind 05 under the mask, the deletion text and the marker files.
struct LabelCase {
    // Also the name of the generated test, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Lines for the [4PLU] section. A character of SNRec05 belongs to the data position where a
    // field starts: S takes the field, N or a mask that has ended keeps the stored one. Without a
    // mask all fields are taken.
    QStringList ini;
    // In the cases below DITEXT turns sale text 02 into SELTEXT 10 and ADVTEXT 1, and DITIPER
    // takes the label type from the sale text: 03 gives type 3, while 07 leaves the type of the
    // record.
    QStringList markers;
    QString data;  // the record from data position 1
    // Pasted into the SQL as it stands, so it carries its own quotes.
    const char* stored;  // "LABELN, LFLAG, DFLAGS" of a stored row, or nullptr
    // DFLAGS packs the three date codes in hex. Codes 1, 2, 3 give 01 + 10 + C0 = D1; without a
    // sell-by offset the second code drops out and C1 remains. FLAG is 1 for a row to send, 2 for
    // a deletion and 0 for one left alone.
    const char* expected;  // LABELN:LFLAG:SELTEXT:ADVTEXT:DFLAGS:FLAG
};

// LabelN 02, LFlag, the fonts and texts, Nutri, SelOff, UseOff, TF4 and the three date codes.
QString label(const char* lFlag, const char* selText, const char* selOff, const char* useOff, const char* codes)
{
    // The pairs 01 to 07 all differ, so a field read from the wrong place shows up: ADVTEXT is
    // expected as 6, the sixth pair. The date codes start at position 35, after 34 characters.
    return QStringLiteral("02") + QString::fromLatin1(lFlag) + QStringLiteral("01020304050607")
        + QString::fromLatin1(selText) + QStringLiteral("0900100") + QString::fromLatin1(selOff)
        + QString::fromLatin1(useOff) + QStringLiteral("11") + QString::fromLatin1(codes);
}

// Each case runs as a test of its own, so it starts from a fresh shop and no marker or ini file of
// another case is left over.
class LabelRecords : public PluSeqImportTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelRecords, MergeIntoTheLabelRow)
{
    const LabelCase& c = GetParam();
    ini(c.ini);
    for (const QString& m : c.markers)
        marker(m.toLatin1().constData());
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU) VALUES (1, 1, 'ARROSTO ')"));
    // The three zeros are SELTEXT, ADVTEXT and FLAG, so a case that ends in 0:0 for the texts has
    // kept the stored ones.
    if (c.stored)
        db().execute(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, LFLAG, DFLAGS, SELTEXT, ADVTEXT, "
                                    "FLAG) VALUES (1, 1, %1, 0, 0, 0)")
                         .arg(QString::fromLatin1(c.stored)));
    ASSERT_EQ(import({PluSeqLine(1, 1, "05", c.data)}), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT LABELN || ':' || LFLAG || ':' || SELTEXT || ':' || ADVTEXT || ':' || DFLAGS "
                                   "|| ':' || FLAG FROM ETIPLU")),
              QString::fromLatin1(c.expected));
    // Holds for every case: a record that the mask reduces to nothing, or that marks the row as
    // deleted, still counts as imported.
    EXPECT_THAT(log(), ElementsAre(result(1, 0)));
}

// In "StoredDateWordDecodes" the mask takes only position 35: the new first code 3 gives 03, the
// stored 40 stays, and together they make 0043. A rewritten word has four digits, so the bare 40
// expected for "OnlyNWritesNothing" and "DeletionTextMarksTheRow" shows that the label fields were
// not written at all. In the deletion case the record begins with the text that IgnoraRec05 names.
INSTANTIATE_TEST_SUITE_P(
    Kind05, LabelRecords,
    ::testing::Values(
        LabelCase{"AllTakenNewRow", {}, {}, label("0", "09", "001", "001", "123"), nullptr, "2:0000:9:6:00D1:1"},
        LabelCase{
            "NoSellByOffsetZeroesItsCode", {}, {}, label("0", "09", "000", "010", "123"), nullptr, "2:0000:9:6:00C1:1"},
        LabelCase{
            "UseByOffsetWithCode3Alone", {}, {}, label("0", "09", "000", "010", "003"), nullptr, "2:0000:9:6:00C0:1"},
        LabelCase{"LastFlagTaken", {}, {}, label("2", "09", "001", "001", "000"), nullptr, "2:0002:9:6:0000:1"},
        LabelCase{"OnlyTheLabelTypeKeepsTheStoredRest",
                  {QStringLiteral("SNRec05=S")},
                  {},
                  label("2", "09", "001", "001", "777"),
                  "5, '0001', '40'",
                  "2:0001:0:0:0040:1"},
        LabelCase{"StoredDateWordDecodes",
                  {QStringLiteral("SNRec05=") + QString(34, QLatin1Char('N')) + QStringLiteral("S")},
                  {},
                  label("2", "09", "001", "001", "300"),
                  "5, '0001', '40'",
                  "5:0001:0:0:0043:1"},
        LabelCase{"OnlyNWritesNothing",
                  {QStringLiteral("SNRec05=NNNN")},
                  {},
                  label("2", "09", "001", "001", "777"),
                  "5, '0001', '40'",
                  "5:0001:0:0:40:0"},
        LabelCase{"DeletionTextMarksTheRow",
                  {QStringLiteral("IgnoraRec05=02")},
                  {},
                  label("2", "09", "001", "001", "777"),
                  "5, '0001', '40'",
                  "5:0001:0:0:40:2"},
        LabelCase{"ItalyFlagTurnsTheSaleText",
                  {},
                  {QStringLiteral("DITEXT")},
                  label("0", "02", "001", "001", "000"),
                  nullptr,
                  "2:0000:10:1:0000:1"},
        LabelCase{"LabelTypeFromTheSaleText",
                  {},
                  {QStringLiteral("DITIPER"), QStringLiteral("DITEXT")},
                  label("0", "03", "001", "001", "000"),
                  nullptr,
                  "3:0000:3:6:0000:1"},
        LabelCase{"ASaleTextOutsideTheTypesLeavesTheType",
                  {},
                  {QStringLiteral("DITIPER")},
                  label("0", "07", "001", "001", "000"),
                  nullptr,
                  "2:0000:7:6:0000:1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PluSeqImportTest, TheItalySuffixIsAppendedOnce)
{
    marker("DITEXT");
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU) VALUES (1, 1, ' ARROSTO ')"));
    const QString line = PluSeqLine(1, 1, "05", label("0", "02", "001", "001", "000"));
    // The second run meets a description that already ends in the suffix and must leave it alone.
    ASSERT_EQ(import({line}), 0);
    ASSERT_EQ(import({line}), 0);
    // The blanks around the stored description go before the suffix is joined on with a single
    // one.
    EXPECT_EQ(plu("DESPLU"), QStringLiteral("ARROSTO Preparato in:ITALIA"));
}

TEST_F(PluSeqImportTest, ANumberFieldThatIsNoNumberRejectsTheLabelRecord)
{
    // mid(2) takes off the label number, so X2 stands in its place and every other field keeps its
    // position.
    ASSERT_EQ(import({PluSeqLine(1, 1, "05", QStringLiteral("X2") + label("0", "09", "001", "001", "000").mid(2))}), 0);
    EXPECT_THAT(log(), ElementsAre(result(0, 1)));
    // The whole record is dropped: no label row is made from the fields that could be read.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ETIPLU")), QStringLiteral("0"));
}

}  // namespace
}  // namespace talvero::test

namespace talvero::test {
namespace {

// An article's kind-01 line followed by its kind-02 line is stored as one row: what it leaves,
// rejects and logs is what the two lines leave one by one (here apart, the kind-01 lines first).
// The pair writes its row once, so it leaves one change-log note where the two lines left two;
// nothing sent changes with that, since a send compares the notes with its mark (ChangeMark,
// UnchangedSince) and never counts them.
class PluSeqPairs : public PluSeqImportTest {
protected:
    // What a run leaves behind, in a form that can be compared as a whole with that of another
    // run.
    struct Run {
        QStringList rows, log, err;
    };
    Run importAndRead(const QStringList& lines, int32_t version, const std::function<void()>& stored)
    {
        // The shop is set up anew before the stored rows go in, since atVersion empties the
        // tables; this way both ways of ordering the lines start from the same state.
        atVersion(version);
        stored();
        // EXPECT and not ASSERT, because an ASSERT returns without a value and is allowed in void
        // functions only.
        EXPECT_EQ(import(lines), 0);
        Run run{.rows = {}, .log = log(), .err = err()};
        // All columns are read, in key order, so the result depends on the rows' content and not
        // on the order of writing.
        for (const char* table : {"PLU", "ETIPLU", "GLEAM"})
            run.rows << JoinedRows(db().handle(), QStringLiteral("SELECT * FROM %1 ORDER BY CODREP, CODPLU")
                                                      .arg(QString::fromLatin1(table)));
        // The two orders of lines reject in a different sequence: paired, the price line of
        // article 3 comes before the article line of 5; apart, it comes after it.
        run.err.sort();
        return run;
    }
};

TEST_F(PluSeqPairs, LeaveWhatTheLinesLeaveOneByOne)
{
    const QString blank(8, QLatin1Char(' '));
    // Articles 1-3 stored with their higher prices and label rows; 4-6 new; the insert of 5 refused.
    const auto stored = [this] {
        db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG, PREZZO3E, PREZZO4E, SAN) VALUES "
                                    "(1, 1, 'VECCHIO', 2, 1.20, NULL, '99'), (1, 2, 'VECCHIO', 0, NULL, 3.5, '7'), "
                                    "(1, 3, 'VECCHIO', 0, 2, 2, '1')"));
        // Article 1 has a label row in step, and article 4 one that waits for its deletion
        // although the article itself is new.
        db().execute(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, FLAG) VALUES (1, 1, 0), (1, 4, 2)"));
        db().execute(QStringLiteral("INSERT INTO GLEAM (CODREP, CODPLU, CODCOL, MARGI1, MARGI2) VALUES (1, 2, 'B', 7, 9)"));
        RawExecUnchecked(db().handle(), QStringLiteral("CREATE TRIGGER refuse5 BEFORE INSERT ON PLU WHEN NEW.CODPLU = 5 "
                                                       "BEGIN SELECT RAISE(ABORT, 'no'); END"));
    };
    const std::vector<std::pair<QString, QString>> articles{
        {Article01{}.data(), Prices02{}.data()},
        {Article01{.codGm = QStringLiteral("0009")}.data(),
         Prices02{.price3 = QStringLiteral("00000000"), .price4 = QStringLiteral("00000000")}.data()},
        {Article01{}.data(), Prices02{.price1 = blank}.data()},  // the price line refused
        {Article01{.description = QStringLiteral("NUOVO")}.data(),
         Prices02{.san = QString(13, QLatin1Char('0')), .price3 = QStringLiteral("00000250")}.data()},
        {Article01{}.data(), Prices02{}.data()},  // the article line refused
        {Article01{.prefix = QStringLiteral("M")}.data(), Prices02{.price4 = QStringLiteral("00000100")}.data()},
    };
    QStringList paired, apart, prices;
    for (size_t i = 0; i < articles.size(); ++i) {
        const int plu = int(i) + 1;
        // The same twelve lines go into both files; only here does a price line directly follow
        // the line of its own article.
        paired << PluSeqLine(1, plu, "01", articles[i].first) << PluSeqLine(1, plu, "02", articles[i].second);
        apart << PluSeqLine(1, plu, "01", articles[i].first);
        prices << PluSeqLine(1, plu, "02", articles[i].second);
    }
    // All price lines go to the end. With six articles the last article line is that of 6 and the
    // first price line that of 1, so no pair arises in this file; with a single article there
    // would be one.
    apart << prices;
    // Both sides of the version at which article lines begin to keep the higher prices, as the
    // pair has to follow the same rule.
    for (const int32_t version : {31008, 31007}) {
        const Run one = importAndRead(apart, version, stored);
        const Run two = importAndRead(paired, version, stored);
        EXPECT_EQ(two.rows, one.rows) << version;
        EXPECT_EQ(two.err, one.err) << version;
        EXPECT_EQ(two.log, one.log) << version;
        // Twelve lines less two: the blank price of article 3 and the refused article line of 5.
        // The price line of 5 counts as imported although its article was refused.
        EXPECT_THAT(two.log, ElementsAre(result(10, 2))) << version;
        // A refused price line does not take its article line with it: article 3 has its new
        // description and a zero price.
        EXPECT_EQ(plu("PREZZO1E", 3) + QLatin1Char('/') + plu("DESPLU", 3), QStringLiteral("0.0/PROSCIUTTO")) << version;
    }
}

}  // namespace
}  // namespace talvero::test
