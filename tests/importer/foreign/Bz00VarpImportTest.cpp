// BZ00VARP files imported through the dispatcher into a 3.x shop: article numbers, prices, EAN
// codes and descriptions, the text and trace indicators, deletions, picture keys with "/XEL", the
// mask sources and a re-import that writes nothing; and jobs run by ImpVarno96 as a child process.
#include "importer/foreign/Bz00VarpImport.h"
#include "importer/foreign/ForeignImportFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;
using ::testing::ElementsAre;

using Fields = std::vector<std::pair<int, QByteArray>>;

// A record of `length` bytes: blanks, the fields at their offsets from 0, CR LF.
QByteArray Record(int length, const QByteArray& article, const Fields& fields)
{
    // Two bytes are left for CR LF, so the result has the full length. Fields are laid over the
    // blanks in the order given, and a later one overwrites an earlier one. A field that ran past
    // the blanks would lengthen the record and shift its end.
    QByteArray r(length - 2, ' ');
    r.replace(0, article.size(), article);
    for (const auto& [offset, text] : fields)
        r.replace(offset, text.size(), text);
    return r + "\r\n";
}
// The six characters of the article are two numbers of three digits: 012345 is CODREP 12, CODPLU
// 345. With no fields given, the rest of the record is blank.
QByteArray Varp(const QByteArray& article, const Fields& fields = {}) { return Record(101, article, fields); }
QByteArray Xel(const QByteArray& article, const Fields& fields = {}) { return Record(104, article, fields); }

// Offsets of the 101-byte record, then of the 104-byte one.
enum : int {
    // The layouts agree up to 28 and from 72 to 97, so kGroup, kPrice, kEan and kUseBy to
    // kPriceType serve both. The longer one has no font bytes, which starts its description at 29
    // instead of 31, and its three key bytes at 98 push the deletion mark to 101.
    kGroup = 6, kPrice = 10, kEan = 16, kFont1 = 29, kFont2 = 30, kLine1 = 31, kLine2 = 52, kUseBy = 72, kTare = 76,
    kTrace = 85, kText = 87, kVat = 88, kPrefix = 89, kPriceType = 91, kDelete = 98,
    kXLine1 = 29, kXJoin = 49, kXLine2 = 50, kXKey = 98, kXDelete = 101
};

// Static helpers, so that the fixture that imports in this process and the one that starts the
// program can share them.
struct Bz00VarpShop {
    static void ini(const ShopDatabase& shop, const QStringList& bz00, const QStringList& before = {})
    {
        // The lines of `before` must bring their own section headers. The keys of `bz00` follow
        // [BZ00VA] directly and so belong to it.
        files::WriteLines(shop.file(QStringLiteral("Impvarno.ini")),
                          before + QStringList{QStringLiteral("[BZ00VA]")} + bz00);
    }
    static void clear(db::Connection& db)
    {
        // Emptied so that the row lists in the tests hold nothing but their own rows. IVA and TARA
        // are not emptied, so queries on them have to pick out their rows.
        for (const char* table : {"PLU", "ETIPLU", "SHCODE", "INGREDIENTI", "PKEY"})
            db.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
    }
};

// Runs the import inside the test process: records built with Varp or Xel go to import(), then the
// tests compare log() and the rows of the shop tables. SetUp installs the reader itself, while
// Bz00VarpJobsTest leaves that to the program.
class Bz00VarpImportTest : public ForeignImportTest {
protected:
    Bz00VarpImportTest() : ForeignImportTest(importer::kinds::Bz00Varp) {}
    void SetUp() override
    {
        ForeignImportTest::SetUp();
        InstallBz00VarpReader();
        Bz00VarpShop::clear(db());
        // An empty section means default settings. DefaultSN is then 1, so an import reads
        // bz00SN.set, or writes it if it is missing.
        ini({});
    }
    void ini(const QStringList& bz00) { Bz00VarpShop::ini(shop, bz00); }
    QStringList plu()
    {
        return rows(QStringLiteral("SELECT CODREP, CODPLU, DESPLU, PREZZO1E, SAN, CODGM, CODPRE, PREFIS, CODTES, "
                                   "TIPTES, FLAG FROM PLU ORDER BY CODREP, CODPLU"));
    }
    // FLAG shows what an import did to a row: 1 for one it wrote, 2 for one marked as deleted, and
    // still 0 for one the test stored with 0 and the import left alone.
    QStringList flags(const char* table)
    {
        return rows(QStringLiteral("SELECT CODREP, CODPLU, FLAG FROM %1 ORDER BY CODREP, CODPLU").arg(QLatin1String(table)));
    }
};

TEST_F(Bz00VarpImportTest, ArticleNumbersPricesAndEanCodes)
{
    // Records 1 and 6 are good. Prices are in hundredths, with blanks around them allowed: 001250
    // becomes 12.5 and "  75" becomes 0.75. The price type m gives CODPRE 1, in lower case too,
    // and X gives 0.
    ASSERT_EQ(import({Varp("012345", {{kPrice, "001250"}, {kEan, "8012345678901"}, {kLine1, "SALAME"},
                                      {kPriceType, "m"}, {kPrefix, "1"}}),
                      Varp("0A2345"), Varp("012000"), Varp("01234X"), Varp("      "),
                      Varp("012346", {{kPrice, "  75"}, {kEan, "4012345678901"}, {kPriceType, "X"}, {kPrefix, "0"}}),
                      Varp("012347", {{kGroup, "0025"}})}),
              ImportResult::Done);
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), 5) << qPrintable(lines.join(QLatin1Char('\n')));
    EXPECT_EQ(lines[0], "BZ00VARP f Record     2 REP NOT NUMERIC SKIPPED");
    EXPECT_EQ(lines[1], "BZ00VARP f Record     3 PLU 0 SKIPPED");
    EXPECT_EQ(lines[2], "BZ00VARP f Record     4 PLU NOT NUMERIC SKIPPED");
    // A group outside the conversion table ends the record; the next records go on.
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("BZ00VARP f Record     7 ERROR: "))) << qPrintable(lines[3]);
    // Five records are discarded but four have a line of their own: the blank record 5 is counted
    // without one.
    EXPECT_EQ(lines[4], "BZ00VARP f Record importati = 2 scartati = 5");
    // An EAN starting with 8 keeps its first 12 characters, any other its last 12 (R,12).
    EXPECT_THAT(plu(), ElementsAre("12|345|SALAME|12.5|801234567890|0|1|1|0|0|1",
                                   "12|346||0.75|012345678901|0|0|0|0|0|1"));
}

// A group in exponent form is a number beyond any group: its record ends with an overflow, the
// next record goes on.
TEST_F(Bz00VarpImportTest, AGroupInExponentFormEndsItsRecordAsAnOverflow)
{
    // Both texts fill the four bytes of the group field. 9e09 is 9000000000, above 2147483647, so
    // even this much smaller power must overflow and not be taken for a plain group.
    ASSERT_EQ(import({Varp("012345", {{kGroup, "1e99"}}), Varp("012346", {{kGroup, "9e09"}}), Varp("012347")}),
              ImportResult::Done);
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), 3) << qPrintable(lines.join(QLatin1Char('\n')));
    for (const QString& line : lines.mid(0, 2))
        EXPECT_TRUE(line.contains(QStringLiteral("ERROR: ")) && line.contains(QStringLiteral("Overflow"))) << qPrintable(line);
    EXPECT_EQ(lines[2], "BZ00VARP f Record importati = 1 scartati = 2");
}

TEST_F(Bz00VarpImportTest, DescriptionLinesBySettingsAndLayout)
{
    struct Case {
        QStringList settings;
        bool xel;
        const char* stored;  // nullptr: no article yet
        QByteArray record;
        const char* desplu;
    } cases[] = {
        {{}, false, "O1|O2|O3", Varp("001005", {{kLine1, "ABC"}, {kLine2, "DEF"}}), "ABC|DEF|O3"},
        {{QStringLiteral("OverWriteToDes=2")}, false, nullptr, Varp("001005", {{kLine1, "ABC"}, {kLine2, "DEF"}}),
         "ABC                 DEF"},
        {{QStringLiteral("OverWriteToDes=1"), QStringLiteral("CheckSecondaRigaDescrizione=ingr ")}, false, "O1|O2|O3",
         Varp("001005", {{kLine1, "ABC"}, {kLine2, "Ingr: latte"}}), "ABC||O3"},
        {{QStringLiteral("OverWriteToDes=0"), QStringLiteral("CheckSecondaRigaDescrizione=DEF")}, false, nullptr,
         Varp("001005", {{kLine1, "ABC"}, {kLine2, "DEF"}}), "ABC|DEF"},
        // The 104-byte description is line 1 whole; line 2 stays.
        {{}, true, "O1|O2", Xel("001005", {{kXLine1, "PROSCIUTTO"}, {kXJoin, "-"}, {kXLine2, "COTTO"}}),
         "PROSCIUTTO          -COTTO|O2"},
    };
    for (const Case& c : cases) {
        Bz00VarpShop::clear(db());
        // DefaultSN=0 takes the built-in mask, so no case depends on a mask file.
        ini(QStringList{QStringLiteral("DefaultSN=0")} + c.settings);
        // Set directly here, where a job would be given "/XEL". It has to agree with the builder
        // of the record, Varp or Xel.
        Importer().XelFormat = c.xel;
        if (c.stored)
            db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU) VALUES (1, 5, '%1')").arg(QLatin1String(c.stored)));
        ASSERT_EQ(import({c.record}), ImportResult::Done);
        EXPECT_EQ(rows(QStringLiteral("SELECT DESPLU FROM PLU")), QStringList{QString::fromLatin1(c.desplu)})
            << qPrintable(c.settings.join(QLatin1Char(' '))) << " " << (c.stored ? c.stored : "-");
    }
}

// The record's lines in front of a long stored third line: the description is cut to its column
// and the record, with its new price, is taken.
TEST_F(Bz00VarpImportTest, AMergedDescriptionLongerThanItsColumnIsCutToIt)
{
    // The stored text is "O|O|" and 96 X, 100 characters. The new start "ABC|DEF|" takes 8, so 92
    // X still fit and the last four are cut off.
    const QString third(96, QLatin1Char('X'));  // a stored description of 100 characters
    db().execute(
        QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (1, 5, 'O|O|%1', 0)").arg(third));
    ASSERT_EQ(import({Varp("001005", {{kPrice, "001250"}, {kLine1, "ABC"}, {kLine2, "DEF"}})}), ImportResult::Done);
    EXPECT_THAT(log(), ElementsAre("BZ00VARP f Record importati = 1 scartati = 0"));
    // The new price and FLAG 1 show that the whole row was written, not just its description cut.
    EXPECT_THAT(rows(QStringLiteral("SELECT DESPLU, PREZZO1E, FLAG FROM PLU")),
                ElementsAre(QStringLiteral("ABC|DEF|%1|12.5|1").arg(third.left(92))));
}

TEST_F(Bz00VarpImportTest, TextAndTraceIndicatorsSetTheArticleLabelAndShortCodeRows)
{
    // Article 3 starts with a class row, so that the import has something to take away; the other
    // two have none yet.
    db().execute(QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, GMERCE, FLAG) VALUES (1, 3, 102, 4, 0)"));
    // Text indicator 2 sets CODTES 1 and TIPTES 3, while 1 and 0 leave both at 0. The use-by is
    // read without its blanks, "  5 " as 5. Article 1 leaves its trace field blank and still gets
    // a class row like article 2.
    ASSERT_EQ(import({Varp("001001", {{kGroup, "0003"}, {kText, "2"}, {kUseBy, "  5 "}}),
                      Varp("001002", {{kGroup, "0003"}, {kTrace, "01"}, {kText, "1"}}),
                      Varp("001003", {{kTrace, "00"}, {kText, "0"}})}),
              ImportResult::Done);
    EXPECT_THAT(rows(QStringLiteral("SELECT CODPLU, CODGM, CODTES, TIPTES FROM PLU ORDER BY CODPLU")),
                ElementsAre("1|3|1|3", "2|3|0|0", "3|0|0|0"));
    // Articles 2 and 3 bring neither a use-by nor text indicator 2, so no label row is made for
    // them.
    EXPECT_THAT(rows(QStringLiteral("SELECT CODPLU, USEOFF, DFLAGS, ADVTEXT, FLAG FROM ETIPLU ORDER BY CODPLU")),
                ElementsAre("1|5|0000|1|1"));
    // Traced articles take class PluTraccSi with their group; the untraced one goes to PluTraccNo.
    EXPECT_THAT(rows(QStringLiteral("SELECT CODPLU, SHCODE, GMERCE, FLAG FROM SHCODE ORDER BY CODPLU")),
                ElementsAre("1|102|3|1", "2|102|3|1", "3|0|4|2"));
}

TEST_F(Bz00VarpImportTest, WithTheGroupOffTheShortCodeTakesTheArticlesSavedGroup)
{
    // 99 letters and CR LF make up the 101 bytes. NNNN switches the group field off, so the 0003
    // of both records must appear nowhere in the results.
    QByteArray mask = QByteArray(99, 'S') + "\r\n";
    mask.replace(kGroup, 4, "NNNN");
    WriteBytes(shop.file(QStringLiteral("bz00SN.set")), mask);
    // Article 9 exists with group 7, article 10 does not exist. That separates the saved group
    // from the default of a new article.
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, CODGM) VALUES (1, 9, 7)"));
    ASSERT_EQ(import({Varp("001009", {{kGroup, "0003"}, {kTrace, "01"}}), Varp("001010", {{kGroup, "0003"}, {kTrace, "01"}})}),
              ImportResult::Done);
    // The new article keeps the default group 1.
    EXPECT_THAT(rows(QStringLiteral("SELECT CODPLU, CODGM FROM PLU ORDER BY CODPLU")), ElementsAre("9|7", "10|1"));
    EXPECT_THAT(rows(QStringLiteral("SELECT CODPLU, GMERCE FROM SHCODE ORDER BY CODPLU")), ElementsAre("9|7", "10|1"));
}

TEST_F(Bz00VarpImportTest, ADeletionMarksTheFourTables)
{
    // Article 346 is the neighbour that must keep FLAG 0 when 345 is deleted in the same CODREP.
    for (const char* table : {"PLU", "ETIPLU", "SHCODE", "INGREDIENTI"})
        db().execute(QStringLiteral("INSERT INTO %1 (CODREP, CODPLU, FLAG) VALUES (12, 345, 0), (12, 346, 0)")
                         .arg(QLatin1String(table)));
    ASSERT_EQ(import({Varp("012345", {{kPrice, "009999"}, {kDelete, "D"}})}), ImportResult::Done);
    for (const char* table : {"PLU", "ETIPLU", "SHCODE", "INGREDIENTI"})
        EXPECT_THAT(flags(table), ElementsAre("12|345|2", "12|346|0")) << table;
    // The record also carries a price, 99.99; a deletion must not write it to the row.
    EXPECT_THAT(rows(QStringLiteral("SELECT PREZZO1E FROM PLU WHERE CODPLU = 345")), ElementsAre("0.0"));
}

TEST_F(Bz00VarpImportTest, PictureKeysWithTheXelLayout)
{
    Importer().XelFormat = true;
    ini({QStringLiteral("DefaultSN=0")});
    // Key 12 is stored for BILANCIA 0 and 1, so that a change reaching the wrong scale shows.
    // Article 600 sits on two keys at once.
    db().execute(QStringLiteral("INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, CATEG, FLAG) VALUES "
                                "(12, 0, 12, 12, 500, 0, 0), (12, 0, 13, 12, 501, 0, 0), (12, 1, 12, 12, 502, 0, 0), "
                                "(12, 0, 20, 12, 600, 0, 0), (12, 0, 21, 12, 600, 0, 0), (12, 0, 30, 12, 700, 0, 0)"));
    // The key field is read without its blanks, " 21" as 21. "1X2" is no number and must end its
    // record with an error.
    ASSERT_EQ(import({Xel("012999", {{kXKey, "012"}}), Xel("012600", {{kXKey, " 21"}}), Xel("012700"),
                      Xel("012800", {{kXKey, "040"}}), Xel("012900", {{kXKey, "1X2"}})}),
              ImportResult::Done);
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), 2) << qPrintable(lines.join(QLatin1Char('\n')));
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("BZ00VARP f Record     5 ERROR: "))) << qPrintable(lines[0]);
    // PLU 999 takes key 12 of scale 0 away and writes no article; 600 stays on key 21 only, the
    // blank key takes 700 off its key, 800 gets a new key row.
    EXPECT_THAT(rows(QStringLiteral("SELECT KEYNUM, KEYPLU, BILANCIA, FLAG FROM PKEY ORDER BY KEYPLU, BILANCIA, KEYNUM")),
                ElementsAre("12|500|0|2", "13|501|0|0", "12|502|1|0", "20|600|0|2", "21|600|0|1", "30|700|0|2",
                            "40|800|0|1"));
    // Article 900 is there although its record failed on the key: the article is saved before the
    // key is handled. 999 has no row because it only clears a key.
    EXPECT_THAT(rows(QStringLiteral("SELECT CODPLU FROM PLU ORDER BY CODPLU")), ElementsAre("600", "700", "800", "900"));
}

TEST_F(Bz00VarpImportTest, AnUnchangedRecordSavesNothingAndANullLabelColumnTakesTheFilesValue)
{
    ini({QStringLiteral("DefaultSN=0"), QStringLiteral("PluTraccSi=102")});
    // Article 1 fills PLU, ETIPLU and SHCODE. Article 2 has just a price and a first line, so it
    // gets a PLU row and nothing in the other two tables.
    const std::vector<QByteArray> file{
        Varp("001001", {{kPrice, "000150"}, {kLine1, "UNO"}, {kUseBy, "3"}, {kTare, "000250"}, {kTrace, "01"}}),
        Varp("001002", {{kPrice, "000250"}, {kLine1, "DUE"}})};
    ASSERT_EQ(import(file), ImportResult::Done);
    // The tare of the record is also added to the list in TARA, as the number 250 from 000250.
    EXPECT_THAT(rows(QStringLiteral("SELECT CODREP, TARAW, FLAG FROM TARA WHERE CODREP = 1")), ElementsAre("1|250|1"));
    // The first import left FLAG at 1. Without this reset a second write of the same rows could
    // not be told from none.
    for (const char* table : {"PLU", "ETIPLU", "SHCODE"})
        db().execute(QStringLiteral("UPDATE %1 SET FLAG = 0").arg(QLatin1String(table)));
    ASSERT_EQ(import(file), ImportResult::Done);
    EXPECT_THAT(flags("PLU"), ElementsAre("1|1|0", "1|2|0"));
    EXPECT_THAT(flags("ETIPLU"), ElementsAre("1|1|0"));
    EXPECT_THAT(flags("SHCODE"), ElementsAre("1|1|0"));

    // A label row whose use-by is Null takes the file's value.
    db().execute(QStringLiteral("UPDATE ETIPLU SET USEOFF = NULL"));
    ASSERT_EQ(import(file), ImportResult::Done);
    EXPECT_THAT(rows(QStringLiteral("SELECT USEOFF, FLAG FROM ETIPLU")), ElementsAre("3|1"));
}

TEST_F(Bz00VarpImportTest, NewArticlesCopyTheTemplateArticlesRows)
{
    // DefaultPluNo names the template article, which must exist under the CODREP of the new
    // articles, here 1.
    ini({QStringLiteral("DefaultSN=0"), QStringLiteral("DefaultPluNo=9000")});
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, CODIVA1, PERIVA1, FLAG) VALUES (1, 9000, 'T', '3', 22, 0)"));
    db().execute(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, USEOFF, DFLAGS, USETEXT, ADVTEXT, FLAG) "
                                "VALUES (1, 9000, 3, 0, '0000', 0, 0, 0)"));
    // Article 1 brings a use-by, so its label row is made from the template: LABELN 3 is copied
    // and USEOFF becomes 4. The descriptions come from the records, and the VAT columns from the
    // template.
    ASSERT_EQ(import({Varp("001001", {{kLine1, "NUOVO"}, {kUseBy, "4"}}), Varp("001002", {{kLine1, "ALTRO"}})}),
                     ImportResult::Done);
    EXPECT_THAT(rows(QStringLiteral("SELECT CODPLU, DESPLU, CODIVA1, PERIVA1, FLAG FROM PLU ORDER BY CODPLU")),
                ElementsAre("1|NUOVO|3|22|1", "2|ALTRO|3|22|1", "9000|T|3|22|0"));
    // The second article's label row would be the template's alone: it is not stored.
    EXPECT_THAT(rows(QStringLiteral("SELECT CODPLU, LABELN, USEOFF, FLAG FROM ETIPLU ORDER BY CODPLU")),
                ElementsAre("1|3|4|1", "9000|3|0|0"));
}

TEST_F(Bz00VarpImportTest, TheVatFieldUsesOrAddsTheRate)
{
    // The default mask has N at the VAT byte 88 and at the font bytes, so a mask with S throughout
    // is needed for the field to be read.
    WriteBytes(shop.file(QStringLiteral("bz00SN.set")), QByteArray(99, 'S') + "\r\n");
    // Both codes are removed first and just 4 is put back: 4 is then a known rate of 10 and 7 an
    // unknown one, whatever the shop held before.
    db().execute(QStringLiteral("DELETE FROM IVA WHERE CODIVA IN (4, 7)"));
    db().execute(QStringLiteral("INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES (4, 'Q', 10)"));
    ASSERT_EQ(import({Varp("001001", {{kVat, "4"}, {kFont1, "2"}}), Varp("001002", {{kVat, "7"}})}), ImportResult::Done);
    // Article 1 takes the 10 stored for code 4. Code 7 gets a new row named IVA with rate 0, and
    // article 2 takes that 0.
    EXPECT_THAT(rows(QStringLiteral("SELECT CODPLU, CODIVA1, PERIVA1 FROM PLU ORDER BY CODPLU")), ElementsAre("1|4|10", "2|7|0"));
    EXPECT_THAT(rows(QStringLiteral("SELECT CODIVA, DESIVA, PERIVA FROM IVA WHERE CODIVA IN (4, 7) ORDER BY CODIVA")),
                ElementsAre("4|Q|10", "7|IVA|0"));
}

TEST_F(Bz00VarpImportTest, MaskSources)
{
    // DefaultSN 1 without a mask file writes the default one.
    ASSERT_EQ(import({Varp("001001", {{kPrice, "000100"}})}), ImportResult::Done);
    QFile mask(shop.file(QStringLiteral("bz00SN.set")));
    ASSERT_TRUE(mask.open(QIODevice::ReadOnly));
    // N stands, among others, at the font bytes 29 and 30 and at the VAT byte 88; the deletion
    // mark at 98 has S.
    EXPECT_EQ(mask.readAll(), QByteArray(29, 'S') + "NN" + QByteArray(51, 'S') + "NNNSSSNSNS" + "NNNNNNS\r\n");

    // A mask record in the file: applied with DefaultSN 0 (its price off from then on), rejected
    // without a line with any other value.
    const QByteArray priceOff = Varp("S", {{kGroup, QByteArray(88, 'S')}, {kPrice, "NNNNNN"}});
    // The mask stands third on purpose: articles 1 and 2 come before it and keep their prices in
    // both cases, and only article 3 can show its effect.
    const std::vector<QByteArray> file{Varp("001001", {{kPrice, "000100"}}), Varp("001002", {{kPrice, "000200"}}), priceOff,
                                       Varp("001003", {{kPrice, "000300"}})};
    // With 0 the mask counts as an imported record, which makes four, and article 3 loses its
    // price. With 2 it counts as discarded and article 3 gets 3.0.
    struct Case {
        const char* defaultSN;
        const char* end;
        const char* third;
    } cases[] = {{"0", "importati = 4 scartati = 0", "1|3|0.0"}, {"2", "importati = 3 scartati = 1", "1|3|3.0"}};
    for (const Case& c : cases) {
        // The second case also shows that an import builds its flags anew: the price switched off
        // by the first case must be read again.
        Bz00VarpShop::clear(db());
        ini({QStringLiteral("DefaultSN=") + QLatin1String(c.defaultSN)});
        ASSERT_EQ(import(file), ImportResult::Done);
        EXPECT_THAT(log(), ElementsAre(QStringLiteral("BZ00VARP f Record ") + QLatin1String(c.end))) << c.defaultSN;
        EXPECT_THAT(rows(QStringLiteral("SELECT CODREP, CODPLU, PREZZO1E FROM PLU ORDER BY CODPLU")),
                    ElementsAre("1|1|1.0", "1|2|2.0", QString::fromLatin1(c.third)))
            << c.defaultSN;
    }
}

// Runs ImpVarno96 as a child process, so switches, ini, exit code and IMPORT.LOG are the real
// ones. The exit code is 0 for a finished import, even with skipped records, 1 for an error that
// stops it and 2 for a refused shop.
class Bz00VarpJobsTest : public ShopDatabaseTest {};

TEST_F(Bz00VarpJobsTest, AJobReadsTheXelLayoutAndAnEmptyFile)
{
    ShopAtGeneration(shop, kStepsAll, 31008);
    Bz00VarpShop::clear(db());
    // The child process shares no memory with the test and gets its database from this ini, so the
    // [TALVERO] section has to be there.
    Bz00VarpShop::ini(shop, {}, {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    // The second record has PLU 0, so the job has to finish normally with one record skipped.
    WriteBytes(shop.file(QStringLiteral("f")),
               Xel("012345", {{kPrice, "001250"}, {kXLine1, "SALAME"}, {kXKey, "012"}}) + Xel("012000"));
    const ImporterRun r = RunImporter(shop, {QStringLiteral("f"), QStringLiteral("/BZ00VARP"), QStringLiteral("/XEL")});
    EXPECT_EQ(r.exitCode, 0) << qPrintable(r.err);
    EXPECT_THAT(FileLines(shop.file(QStringLiteral("IMPORT.LOG"))),
                ElementsAre("XEL Format file", "BZ00VARP f Record     2 PLU 0 SKIPPED",
                            "BZ00VARP f Record importati = 1 scartati = 1"));
    EXPECT_THAT(JoinedRows(db().handle(), QStringLiteral("SELECT DESPLU, PREZZO1E, FLAG FROM PLU")), ElementsAre("SALAME|12.5|1"));
    EXPECT_THAT(JoinedRows(db().handle(), QStringLiteral("SELECT KEYNUM, KEYPLU, FLAG FROM PKEY")), ElementsAre("12|345|1"));
    QFile mask(shop.file(QStringLiteral("bz00SN_xel.set")));
    ASSERT_TRUE(mask.open(QIODevice::ReadOnly));
    // The ini leaves DefaultSN at 1 and no mask exists, so the job writes one in the long layout:
    // 102 letters and CR LF.
    EXPECT_EQ(mask.readAll().size(), 104);

    // A file of length 0 is read as empty.
    WriteBytes(shop.file(QStringLiteral("f")), {});
    // Removed so that the check below sees the lines of the second run alone.
    QFile::remove(shop.file(QStringLiteral("IMPORT.LOG")));
    const ImporterRun empty = RunImporter(shop, {QStringLiteral("f"), QStringLiteral("/BZ00VARP")});
    EXPECT_EQ(empty.exitCode, 0) << qPrintable(empty.err);
    EXPECT_THAT(FileLines(shop.file(QStringLiteral("IMPORT.LOG"))),
                ElementsAre("BZ00VARP f Record importati = 0 scartati = 0"));
}

TEST_F(Bz00VarpJobsTest, AMaskFileThatCannotBeOpenedEndsTheJobBeforeItsFirstRecord)
{
    ShopAtGeneration(shop, kStepsAll, 31008);
    // The tables must be empty here, since the last check counts every row of PLU.
    Bz00VarpShop::clear(db());
    Bz00VarpShop::ini(shop, {}, {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    // A directory with the name of the mask file is found but cannot be opened as a file, which
    // raises error 75.
    ASSERT_TRUE(QDir(shop.path()).mkdir(QStringLiteral("bz00SN.set")));
    WriteBytes(shop.file(QStringLiteral("f")), Varp("012345"));
    const ImporterRun r = RunImporter(shop, {QStringLiteral("f"), QStringLiteral("/BZ00VARP")});
    EXPECT_EQ(r.exitCode, 1);
    // The log holds this line alone, without a total: the job ended before any record was counted.
    EXPECT_THAT(FileLines(shop.file(QStringLiteral("IMPORT.LOG"))), ElementsAre("ImportVarno() Errore:75 Errore 75"));
    EXPECT_TRUE(r.err.contains(QStringLiteral("ImportVarno() Errore:75 Errore 75"))) << qPrintable(r.err);
    EXPECT_EQ(JoinedRows(db().handle(), QStringLiteral("SELECT COUNT(*) FROM PLU")), QStringList{QStringLiteral("0")});
}

TEST_F(Bz00VarpJobsTest, A2xShopRefusesTheFile)
{
    // 29999 makes a 2.x shop, unlike the 31008 of the other jobs.
    ShopAtGeneration(shop, kStepsAll, 29999);
    Bz00VarpShop::ini(shop, {}, {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    WriteBytes(shop.file(QStringLiteral("f")), Varp("012345"));
    const ImporterRun r = RunImporter(shop, {QStringLiteral("f"), QStringLiteral("/BZ00VARP")});
    EXPECT_EQ(r.exitCode, 2);
    // Unlike after error 75, the total is still written, with 0 on both sides because the record
    // was never read.
    EXPECT_THAT(FileLines(shop.file(QStringLiteral("IMPORT.LOG"))),
                ElementsAre("BZ00VARP Errore: Non supportato con database Talvero 2.x.x",
                            "BZ00VARP f Record importati = 0 scartati = 0"));
    // The tables were not emptied in this test, so the query asks for the article of the record
    // and not for a count of all rows.
    EXPECT_EQ(JoinedRows(db().handle(), QStringLiteral("SELECT COUNT(*) FROM PLU WHERE CODREP = 12 AND CODPLU = 345")),
              QStringList{QStringLiteral("0")});
}

}  // namespace
}  // namespace talvero::test
