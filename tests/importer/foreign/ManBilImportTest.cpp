// MANBIL files imported through the dispatcher into a 3.x shop: the article, VAT, tare, label,
// ingredient and short-code rows each record leaves, deletions, templates, the compare rule of an
// existing row and the reject lines.
#include "importer/foreign/ForeignImportFixture.h"
#include "importer/foreign/ManBilFiles.h"
#include "importer/foreign/ManBilImport.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/ImporterShop.h"
#include "platform/files/TextFile.h"
#include "state/ImporterState.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"

#include <QDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace importer;
using ::testing::ElementsAre;

// A test begins with the article tables emptied, four VAT rates stored and a [MANBIL] section
// without settings. It then adds settings with ini() and old rows by SQL, builds its file from
// article() and flag records, and compares what the tables hold through plu() and rows().
class ManBilImportTest : public ForeignImportTest {
protected:
    ManBilImportTest() : ForeignImportTest(importer::kinds::ManBil) {}
    void SetUp() override
    {
        ForeignImportTest::SetUp();
        InstallManBilReader();
        // Many expectations read a table without a condition, so rows the shop came with would
        // break them.
        for (const char* table : {"PLU", "ETIPLU", "INGREDIENTI", "SHCODE", "IVA", "TARA"})
            db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        // Codes 1 to 4 are taken, so the first rate a file adds gets code 5; rate 22 is already
        // there as code 4.
        db().execute(QStringLiteral("INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES (1, 'A', 4), (2, 'B', 5), "
                                    "(3, 'C', 21), (4, 'D', 22)"));
        // Leaves the section without a key, so a test that does not call ini() itself runs on the
        // importer's defaults.
        ini({});
    }
    // The section heading is written by each call, so a test passes all the settings it needs at
    // once.
    void ini(const QStringList& manbil)
    {
        files::WriteLines(shop.file(QStringLiteral("Impvarno.ini")), QStringList{QStringLiteral("[MANBIL]")} + manbil);
    }
    // A row begins with department and article code before the chosen columns: an expected 1|12|
    // means article 12 of department 1.
    QStringList plu(const char* columns)
    {
        return rows(QStringLiteral("SELECT CODREP, CODPLU, %1 FROM PLU ORDER BY CODREP, CODPLU")
                        .arg(QString::fromLatin1(columns)));
    }
    // The count line an import ends its log with, for a file named f.
    static QString result(int imported, int rejected)
    {
        return QStringLiteral("MANBIL f Record importati = %1 scartati = %2").arg(imported).arg(rejected);
    }
    // An article record of department 1, code 012, with price, VAT and six text lines.
    static QByteArray article(std::vector<ManBilField> more = {})
    {
        // The price is given in hundredths: 1250 is stored as 12.5.
        std::vector<ManBilField> fields{{"Reparto", "1"},
                                        {"CodAlfa", "012"},
                                        {"Iva", "10"},
                                        {"TipoVendita", "A"},
                                        {"Gruppo", "3"},
                                        {"Prezzo", "  1250"},
                                        {"Testo", ManBilText({"A", "B", "C", "D", "E", "F"})}};
        // A given field replaces the default of the same name and is added otherwise. An empty
        // value leaves the field blank, which is how a test takes the text or the price away.
        for (auto& f : more) {
            // The names are plain C strings, so they are compared by content; == would compare
            // addresses.
            const auto same = std::find_if(fields.begin(), fields.end(),
                                           [&](const ManBilField& g) { return qstrcmp(g.first, f.first) == 0; });
            if (same != fields.end())
                same->second = f.second;
            else
                fields.push_back(f);
        }
        return ManBilRecord(fields);
    }
};

TEST_F(ManBilImportTest, ANewArticleGetsItsValuesVatRateAndTexts)
{
    // Of the six text lines, two go to the description and three to the ingredients; F has no
    // place and is stored in neither.
    ini({QStringLiteral("RigheToDes01=2"), QStringLiteral("RigheToIng01=3")});
    ASSERT_EQ(import({article(), article({{"CodAlfa", "013"}, {"Tara", " 250"}})}), ImportResult::Done);
    EXPECT_THAT(log(), ElementsAre(result(2, 0)));
    // DESPLU itself has a bar between its lines, so A|B is one value here. The tare code is 0
    // without a tare and 1 for the first tare added.
    EXPECT_THAT(plu("DESPLU, CODIVA1, PERIVA1, CODPRE, PREFIS, CODGM, PREZZO1E, CODTARA, SAN, FLAG"),
                ElementsAre("1|12|A|B|5|10|1|0|3|12.5|0||1", "1|13|A|B|5|10|1|0|3|12.5|1||1"));
    EXPECT_THAT(rows(QStringLiteral("SELECT CODIVA, DESIVA, PERIVA FROM IVA WHERE CODIVA = 5")),
                ElementsAre("5|IVA|10"));
    // Rate 10 was not stored and got the next code, 5. The second article takes the same one, so
    // there are five rates and not six.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM IVA")).value(0), QStringLiteral("5"));
    EXPECT_THAT(rows(QStringLiteral("SELECT CODPLU, REPLACE(LISTA, char(13, 10), '/'), FLAG FROM INGREDIENTI")),
                ElementsAre("12|C/D/E|1", "13|C/D/E|1"));
    EXPECT_THAT(rows(QStringLiteral("SELECT CODREP, CODTARA, TARAW, FLAG FROM TARA")), ElementsAre("1|1|250|1"));
    // Nothing to say on the label or the short code: no rows for them.
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM ETIPLU")).isEmpty());
    EXPECT_TRUE(rows(QStringLiteral("SELECT * FROM SHCODE")).isEmpty());
}

TEST_F(ManBilImportTest, SaleTypesGivePriceTypesAndSwitchedOffFieldsTheirNewRowValues)
{
    // The expected CODPRE and PREFIS for each sale type; several types share a pair.
    const std::pair<QByteArray, const char*> saleTypes[] = {
        {"1", "0|0"}, {"2", "1|0"}, {"A", "1|0"}, {"3", "0|1"}, {"5", "0|1"}, {"4", "1|1"}, {"6", "1|1"}, {"7", "0|0"}};
    std::vector<QByteArray> records;
    // Codes 001 to 008 follow the order of the table above and plu() sorts by code, so row i
    // belongs to sale type i and article 050 comes last.
    int code = 1;
    for (const auto& [type, _] : saleTypes)
        records.push_back(article({{"CodAlfa", QByteArray::number(code++).rightJustified(3, '0')}, {"TipoVendita", type}}));
    // A flag record governs the records after it, so only article 050 loses its sale type, group
    // and VAT.
    records.push_back(ManBilFlagsAllOnBut({QStringLiteral("TipoVendita"), QStringLiteral("Gruppo"), QStringLiteral("Iva")}));
    records.push_back(article({{"CodAlfa", "050"}}));
    ASSERT_EQ(import(records), ImportResult::Done);
    const QStringList types = plu("CODPRE, PREFIS, CODGM, CODIVA1, PERIVA1");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(types.value(i), QStringLiteral("1|%1|").arg(i + 1) + QString::fromLatin1(saleTypes[i].second) + QStringLiteral("|3|5|10"));
    // The record holds group 3 and rate 10, but the switched-off fields keep what a new row starts
    // with: CODPRE 1 and zeros for the rest.
    EXPECT_EQ(types.value(8), QStringLiteral("1|50|1|0|0|0|0"));
}

TEST_F(ManBilImportTest, PriceZeroSaleTypeOneAndNoTextDeleteTheArticle)
{
    // The four rows of article 12 start with FLAG 0, so a 2 found later comes from the import.
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, FLAG) VALUES (1, 12, 0)"));
    db().execute(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, FLAG) VALUES (1, 12, 3, 0)"));
    db().execute(QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (1, 12, 102, 0)"));
    db().execute(QStringLiteral("INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (1, 12, 'X', 0)"));
    // The first record meets all three conditions. The second has no price and no text either, but
    // its sale type is 2, so it is stored as an ordinary article at price 0.
    ASSERT_EQ(import({article({{"Prezzo", "000000"}, {"TipoVendita", "1"}, {"Testo", ""}}),
                      article({{"CodAlfa", "013"}, {"Prezzo", ""}, {"TipoVendita", "2"}, {"Testo", ""}})}),
              ImportResult::Done);
    // Deleting means FLAG 2 in all four tables; the rows themselves stay.
    for (const char* table : {"PLU", "ETIPLU", "SHCODE", "INGREDIENTI"})
        EXPECT_THAT(rows(QStringLiteral("SELECT FLAG FROM %1 WHERE CODPLU = 12").arg(QString::fromLatin1(table))),
                    ElementsAre("2"))
            << table;
    EXPECT_THAT(plu("PREZZO1E, FLAG"), ElementsAre("1|12|0.0|2", "1|13|0.0|1"));  // sale type 2: an article
}

TEST_F(ManBilImportTest, AnExistingRowTakesWhatIsNullAndAnUnchangedFileWritesNothing)
{
    ini({QStringLiteral("RigheToDes01=2"), QStringLiteral("RigheToIng01=3")});
    // The description already matches the record, while group and price are null and have to be
    // filled in.
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, CODGM, PREZZO1E, FLAG) VALUES (1, 12, 'A|B', NULL, NULL, 0)"));
    db().execute(QStringLiteral("INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (1, 12, NULL, 0)"));
    const auto file = {article({{"Etichetta", "3"}, {"Tracc", "1"}})};
    ASSERT_EQ(import(file), ImportResult::Done);
    EXPECT_THAT(plu("CODGM, PREZZO1E, FLAG"), ElementsAre("1|12|3|12.5|1"));
    EXPECT_THAT(rows(QStringLiteral("SELECT REPLACE(LISTA, char(13, 10), '/'), FLAG FROM INGREDIENTI")),
                ElementsAre("C/D/E|1"));
    // Label 3 and Tracc 1 make rows that were not there before; Tracc 1 is stored as short code
    // 102.
    EXPECT_THAT(rows(QStringLiteral("SELECT LABELN, FLAG FROM ETIPLU")), ElementsAre("3|1"));
    EXPECT_THAT(rows(QStringLiteral("SELECT SHCODE, FLAG FROM SHCODE")), ElementsAre("102|1"));

    // The flags are cleared so that a write by the second import would show as a value other than
    // 0.
    for (const char* table : {"PLU", "ETIPLU", "SHCODE", "INGREDIENTI", "TARA"})
        db().execute(QStringLiteral("UPDATE %1 SET FLAG = 0").arg(QString::fromLatin1(table)));
    ASSERT_EQ(import(file), ImportResult::Done);
    // An unchanged article still counts as imported.
    EXPECT_THAT(log(), ElementsAre(result(1, 0)));
    for (const char* table : {"PLU", "ETIPLU", "SHCODE", "INGREDIENTI"})
        EXPECT_THAT(rows(QStringLiteral("SELECT DISTINCT FLAG FROM %1").arg(QString::fromLatin1(table))), ElementsAre("0"))
            << table;
}

// A record that names a deleted article brings it back with its rows, changed or not; with the
// text and trace fields off too, as the record names the article.
TEST_F(ManBilImportTest, ARecordNamingADeletedArticleBringsItAndItsRowsBack)
{
    ini({QStringLiteral("RigheToDes01=2"), QStringLiteral("RigheToIng01=3")});
    const QByteArray record = article({{"Etichetta", "3"}, {"Tracc", "1"}});
    // Names the same article 012 as the record above, with the three marks of a deletion.
    const QByteArray deletion = article({{"Prezzo", "000000"}, {"TipoVendita", "1"}, {"Testo", ""}});
    // Gives one entry for each table, in the order listed. With a single article a table has one
    // row, so an entry is a single flag.
    const auto flags = [&] {
        QStringList out;
        for (const char* table : {"PLU", "ETIPLU", "SHCODE", "INGREDIENTI"})
            out << rows(QStringLiteral("SELECT FLAG FROM %1").arg(QString::fromLatin1(table))).join(QLatin1Char(','));
        return out;
    };
    ASSERT_EQ(import({record}), ImportResult::Done);
    // The rows now hold just what the record says. With the flags cleared, a 1 seen next must come
    // from the second file.
    for (const char* table : {"PLU", "ETIPLU", "SHCODE", "INGREDIENTI"})
        db().execute(QStringLiteral("UPDATE %1 SET FLAG = 0").arg(QString::fromLatin1(table)));
    // The deletion sets the flags to 2, and the record then finds values equal to its own. A
    // compare by values alone would write nothing and leave the article deleted.
    ASSERT_EQ(import({deletion, record}), ImportResult::Done);
    EXPECT_THAT(flags(), ElementsAre("1", "1", "1", "1"));

    for (const char* table : {"PLU", "ETIPLU", "SHCODE", "INGREDIENTI"})
        db().execute(QStringLiteral("UPDATE %1 SET FLAG = 2").arg(QString::fromLatin1(table)));
    // With Testo and Tracc off, the record has no say on ingredients or short code, yet both rows
    // must lose their deletion mark.
    ASSERT_EQ(import({ManBilFlagsAllOnBut({QStringLiteral("Testo"), QStringLiteral("Tracc")}), record}),
              ImportResult::Done);
    EXPECT_THAT(flags(), ElementsAre("1", "1", "1", "1"));
    // The ingredient text is the one stored before, since the switched-off field may not change
    // it.
    EXPECT_THAT(rows(QStringLiteral("SELECT REPLACE(LISTA, char(13, 10), '/') FROM INGREDIENTI")),
                ElementsAre("C/D/E"));
}

TEST_F(ManBilImportTest, SwitchedOffLinesKeepTheOldOnesAndOldDescriptionLinesBeyondRdGo)
{
    ini({QStringLiteral("RigheToDes01=2"), QStringLiteral("RigheToIng01=2")});
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (1, 12, 'X|Y|Z', 0)"));
    db().execute(QStringLiteral("INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (1, 12, "
                                "'old 1' || char(13, 10) || 'old 2' || char(13, 10) || 'old 3', 0)"));
    const QByteArray lineFlags = ManBilText({"N", "S", "S", "N", "S", "S", "S", "S", "S", "S", "S"});
    ASSERT_EQ(import({ManBilFlagsAllOnBut({}, lineFlags),
                      article({{"Testo", ManBilText({"A", "B", "new 1", "new 2"})}})}),
              ImportResult::Done);
    EXPECT_THAT(plu("DESPLU"), ElementsAre("1|12|X|B"));
    EXPECT_THAT(rows(QStringLiteral("SELECT REPLACE(LISTA, char(13, 10), '/') FROM INGREDIENTI")),
                ElementsAre("new 1/old 2/old 3"));
}

TEST_F(ManBilImportTest, ANewArticleCopiesItsDepartmentsTemplateRows)
{
    ini({QStringLiteral("DefaultPluNo=999")});
    // The template's values differ from those of article(), so each stored value shows where it
    // came from.
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, CODGM, PREZZO1E, SAN, FLAG) VALUES (1, 999, 'X|Y', 7, 3, '123', 0)"));
    db().execute(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, LFLAG, DFLAGS, DSFLAG, FLAG) VALUES (1, 999, 2, '0000', '0000', '0', 0)"));
    db().execute(QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (1, 999, 102, 0)"));
    const QByteArray lineFlags = ManBilText({"N", "S", "S", "S", "S", "S", "S", "S", "S", "S", ""});
    ASSERT_EQ(import({ManBilFlagsAllOnBut({QStringLiteral("Prezzo"), QStringLiteral("Gruppo"),
                                           QStringLiteral("Tracc"), QStringLiteral("Ean")}, lineFlags),
                      article({{"Etichetta", " 5"}})}),
              ImportResult::Done);
    // X, group 7, price 3.0 and code 123 are copied from the template because their fields are
    // off; B and VAT code 5 come from the record. The template is only read and keeps FLAG 0.
    EXPECT_THAT(plu("DESPLU, CODGM, PREZZO1E, SAN, CODIVA1, FLAG"), ElementsAre("1|12|X|B|7|3.0|123|5|1", "1|999|X|Y|7|3.0|123|<null>|0"));
    // The copied label row takes 5 from the record in place of the template's 2. The short code,
    // whose field is off, keeps the template's 102.
    EXPECT_THAT(rows(QStringLiteral("SELECT CODPLU, LABELN, FLAG FROM ETIPLU ORDER BY CODPLU")), ElementsAre("12|5|1", "999|2|0"));
    EXPECT_THAT(rows(QStringLiteral("SELECT CODPLU, SHCODE, FLAG FROM SHCODE ORDER BY CODPLU")), ElementsAre("12|102|1", "999|102|0"));
}

TEST_F(ManBilImportTest, ATemplateTheFileItselfWritesServesTheArticlesAfterIt)
{
    ini({QStringLiteral("DefaultPluNo=999")});
    // Article 012 comes before the template exists and takes nothing from it. Article 013 comes
    // after it, with group and label switched off, and must get both from 999.
    ASSERT_EQ(import({article(), article({{"CodAlfa", "999"}, {"Gruppo", "7"}, {"Etichetta", "4"}}),
                      ManBilFlagsAllOnBut({QStringLiteral("Gruppo"), QStringLiteral("NumeroPlu"), QStringLiteral("Etichetta")}),
                      article({{"CodAlfa", "013"}})}),
              ImportResult::Done);
    // The record of 013 holds group 3, but 7 is stored. Article 012 keeps its own 3 and has no
    // label row below.
    EXPECT_THAT(plu("CODGM"), ElementsAre("1|12|3", "1|13|7", "1|999|7"));
    EXPECT_THAT(rows(QStringLiteral("SELECT CODPLU, LABELN FROM ETIPLU ORDER BY CODPLU")), ElementsAre("13|4", "999|4"));
}

TEST_F(ManBilImportTest, AnAllDefaultLabelRowIsSavedAgainAsDeleted)
{
    db().execute(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, LFLAG, DFLAGS, DSFLAG, FLAG) VALUES (1, 12, 0, '0000', '0000', '0', 0)"));
    ASSERT_EQ(import({article()}), ImportResult::Done);
    // An article without a label makes no row when none exists, but a stored row with nothing in
    // it is written again with FLAG 2.
    EXPECT_THAT(rows(QStringLiteral("SELECT LABELN, FLAG FROM ETIPLU")), ElementsAre("0|2"));
}

TEST_F(ManBilImportTest, BadRecordsAreRejectedWithTheirReasonAndTheFileGoesOn)
{
    // Department 2 is converted to 21 and department 3 to X, which is no number; the records of
    // both are rejected.
    ini({QStringLiteral("ConvBanco02=21"), QStringLiteral("ConvBanco03=X")});
    ASSERT_EQ(import({article({{"Reparto", "2"}}),                                       // department 21
                      article({{"Reparto", "2"}, {"Prezzo", ""}, {"TipoVendita", "1"}, {"Testo", ""}}),  // even deleting
                      article({{"Reparto", "3"}}), article({{"CodAlfa", "000"}}), article({{"Iva", "  "}}),
                      article({{"Testo", ManBilText(QStringList(12, QStringLiteral("L")))}}),
                      ManBilRecord({{"Iva", "10"}}), article({{"CodAlfa", "077"}})}),
              ImportResult::Done);
    const QStringList lines = log();
    // Eight records, seven of them rejected: six with a line of their own, the blank one without,
    // and then the count line.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("MANBIL f Record     1 ERROR: "))) << qPrintable(lines.at(0));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("MANBIL f Record     2 ERROR: ")));
    EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("MANBIL f Record     3 ERROR: ")));
    EXPECT_EQ(lines.at(3), QStringLiteral("MANBIL f Record     4 PLU 0 SKIPPED"));
    EXPECT_TRUE(lines.at(4).startsWith(QStringLiteral("MANBIL f Record     5 ERROR: ")));
    EXPECT_TRUE(lines.at(5).startsWith(QStringLiteral("MANBIL f Record     6 ERROR: ")));
    EXPECT_EQ(lines.at(6), result(1, 7));  // the blank record 7 is rejected without a line
    // Only the last record is stored, which shows that the file was read to its end.
    EXPECT_THAT(plu("FLAG"), ElementsAre("1|77|1"));
}

// Each record takes the code of its own rate: one added for a record then rejected stays (what a
// record saved before its error stays) and the records after take it, once; a stored rate is taken
// as it stands.
TEST_F(ManBilImportTest, EachRecordTakesTheCodeOfItsRateAddedOnce)
{
    // Twelve text lines are too many for a record, so the first one fails, but only after its rate
    // was added.
    const QByteArray tooManyLines = ManBilText(QStringList(12, QStringLiteral("L")));
    ASSERT_EQ(import({article({{"CodAlfa", "012"}, {"Iva", "33"}, {"Testo", tooManyLines}}),
                      article({{"CodAlfa", "013"}, {"Iva", "33"}}), article({{"CodAlfa", "014"}, {"Iva", "33"}}),
                      article({{"CodAlfa", "015"}, {"Iva", "22"}}), article({{"CodAlfa", "016"}, {"Iva", "22"}})}),
              ImportResult::Done);
    // Three records name rate 33 and the first was rejected, yet there is one row for it, with the
    // next code 5.
    EXPECT_THAT(rows(QStringLiteral("SELECT CODIVA, DESIVA FROM IVA WHERE PERIVA = 33")), ElementsAre("5|IVA"));
    // Article 12 is absent, as its record was rejected. Rate 22 is found under its stored code 4,
    // so no second row is needed for it.
    EXPECT_THAT(plu("CODIVA1, PERIVA1"), ElementsAre("1|13|5|33", "1|14|5|33", "1|15|4|22", "1|16|4|22"));
}

TEST_F(ManBilImportTest, ARefusedTareRejectsTheRecordAndNoArticleNamesIt)
{
    RawExecUnchecked(db().handle(),
                     QStringLiteral("CREATE TRIGGER NOTARA BEFORE INSERT ON TARA BEGIN SELECT RAISE(ABORT, 'tara rifiutata'); END"));
    // The refused insert brings up a box, so its answer is queued before the import starts.
    ui->answer(ui::mb::Ignore);
    ASSERT_EQ(import({article({{"Tara", "300"}}), article({{"CodAlfa", "013"}})}), ImportResult::Done);
    // 28 is the length of the expected beginning; the error text after it is checked separately.
    EXPECT_EQ(log().value(0).left(28), QStringLiteral("MANBIL f Record     1 ERROR:"));
    EXPECT_TRUE(log().value(0).contains(QStringLiteral("tara rifiutata"))) << qPrintable(log().value(0));
    // Article 012 is not stored at all, so no row holds the code of a tare that was refused.
    // Article 013 has no tare and gets code 0.
    EXPECT_THAT(plu("CODTARA"), ElementsAre("1|13|0"));
}

TEST_F(ManBilImportTest, TheEanIsCutByItsFormat)
{
    // The letter chooses the side the digits are taken from and the number how many: from
    // 123456789012, L,7 keeps 1234567 and r,4 keeps 9012. R and r mean the same.
    const std::pair<const char*, const char*> cases[] = {{"R,12", "123456789012"}, {"L,7", "1234567"}, {"r,4", "9012"}};
    for (const auto& [format, ean] : cases) {
        ini({QStringLiteral("EANFormat=") + QString::fromLatin1(format)});
        // The same article is imported each time; its cut code differs from the stored one, so the
        // row is written again.
        ASSERT_EQ(import({article({{"Ean", "123456789012"}})}), ImportResult::Done);
        EXPECT_THAT(plu("SAN"), ElementsAre(QStringLiteral("1|12|") + QString::fromLatin1(ean))) << format;
    }
    // A side without a length is an error, logged against the record that needs the format.
    ini({QStringLiteral("EANFormat=R")});
    ASSERT_EQ(import({article({{"Ean", "1"}})}), ImportResult::Done);
    EXPECT_TRUE(log().value(0).startsWith(QStringLiteral("MANBIL f Record     1 ERROR: ")));
}

}  // namespace
}  // namespace talvero::test
