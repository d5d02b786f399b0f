/*
 * Feeds ElaboraEAN literal barcodes and checks what it leaves in LabelFields, where ValoreCampo
 * holds the value of a field and TestoCampo the text shown for it, both under the same index. The
 * parser also depends on two process-wide settings, the separator character and the product code
 * length, so both fixtures set them before a test body runs. Country, breed and category names
 * come from in-memory lookups. The parameterized suite parses one barcode into fresh fields; the
 * tests after it cover errors, several barcodes into the same fields, blank input and the length
 * limit.
 */
#include "state/Setup.h"
#include "support/CaseName.h"
#include "support/QtPrint.h"
#include "lotwindow/BeefLabel.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace talvero;
using lotwindow::ElaboraEAN;
using lotwindow::LabelFields;

namespace {

// Countries as TRCISO would give them: 999 is missing ("------").
lotwindow::LabelLookups FakeLookups()
{
    // Each list is indexed by the selector: 0 is the two-letter code, 1 the three-letter code, 2
    // the name. It is static so that the lambda can use it without a capture after this function
    // has returned.
    static const QHash<QString, QStringList> countries{
        {QStringLiteral("380"), {QStringLiteral("IT"), QStringLiteral("ITA"), QStringLiteral("ITALIA")}},
        {QStringLiteral("250"), {QStringLiteral("FR"), QStringLiteral("FRA"), QStringLiteral("FRANCIA")}},
        {QStringLiteral("826"), {QStringLiteral("GB"), QStringLiteral("GBR"),
                                 QStringLiteral("REGNO UNITO DI GRAN BRETAGNA")}},
    };
    // The order is country, breed, category, as LabelLookups is filled by position. An unknown
    // country gives dashes, while an unknown breed or category gives an empty string. The selector
    // must stay within 0 to 2, since at() does not accept an index past the list.
    return {[](const QString& c, int16_t selector) {
                return countries.contains(c) ? countries.value(c).at(selector) : QStringLiteral("------");
            },
            [](const QString& b) { return b == QLatin1String("FRI") ? QStringLiteral("FRISONA") : QString(); },
            [](const QString& c) { return c == QLatin1String("A") ? QStringLiteral("VITELLONE") : QString(); }};
}

// The same character as the EAN128CharSeparator of 29 set by the fixtures; the two must change
// together, or the cases with a separator no longer end their field there.
const QString GS = QString(QChar(29));

struct ParseCase {
    const char* name;
    QString barcode;
    int field;
    const char* value;
    const char* shown;  // nullptr: not looked at
    // Goes into EAN13Lenght before the parse; a case that leaves it out gets 13.
    int16_t ean13 = 13;
};

class BeefLabelParse : public ::testing::TestWithParam<ParseCase> {
protected:
    // Both settings outlive a test, so they are written for every case; otherwise the 14 of
    // ProductCodeOf14 would still be in force for whatever runs next.
    BeefLabelParse()
    {
        settings::setup().EAN128CharSeparator = 29;
        settings::setup().EAN13Lenght = GetParam().ean13;
    }
};

TEST_P(BeefLabelParse, FillsTheFieldOfItsIdentifier)
{
    const ParseCase& c = GetParam();
    LabelFields fields;
    const lotwindow::ParsedBarcode parsed = ElaboraEAN(c.barcode, fields, FakeLookups());
    // Comparing with QString() accepts a null and an empty string alike, so this asks for no error
    // text.
    EXPECT_EQ(parsed.error, QString());
    EXPECT_EQ(fields.ValoreCampo[c.field], QString::fromUtf8(c.value));
    if (c.shown) {
        EXPECT_EQ(fields.TestoCampo[c.field], QString::fromUtf8(c.shown));
    }
}

// The digit after 310 counts the decimals, and the value is in grams: 3102001250 is 0012,50 kg, so
// 12500. With four decimals the value stays empty and the text has no comma. 423380000703038012345
// splits into 423, 380, the end mark 000, then 7030, 380 and 12345. The data after 90 has no
// length of its own: XFRIA24 is 7 characters, XFRIA01022024 is 13 with a birth date, FRIA24 is 6,
// and what follows must still be found.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, BeefLabelParse,
    ::testing::Values(
        ParseCase{"Weight2Decimals", QStringLiteral("3102001250"), 4, "12500", "PESO NETTO IN KG: 0012,50"},
        ParseCase{"Weight0Decimals", QStringLiteral("3100000012"), 4, "12000", "PESO NETTO IN KG: 000012,000"},
        ParseCase{"Weight3Decimals", QStringLiteral("3103012345"), 4, "12345", "PESO NETTO IN KG: 012,345"},
        ParseCase{"Weight4DecimalsKeepsItsDigits", QStringLiteral("3104012345"), 4, "", "PESO NETTO IN KG: 012345"},
        ParseCase{"MissingCountry", QStringLiteral("422999"), 5, "------", "NATO IN: 999-------"},
        ParseCase{"LongDescriptionGivesSecondCode", QStringLiteral("424826"), 7, "GBR",
                  "MACELLATO IN: 826-REGNO UNITO DI GRAN BRETAGNA"},
        ParseCase{"FullProcessingShowsOnlyItsOwn", QStringLiteral("426380"), 9, "ITALIA",
                  "PAESE DI LAVORAZIONE COMPLETA: 380-ITALIA"},
        ParseCase{"FullProcessingValueInBirth", QStringLiteral("426380"), 5, "ITALIA", ""},
        ParseCase{"FullProcessingValueInCutting", QStringLiteral("426380"), 8, "ITALIA", ""},
        ParseCase{"RearingListEndsAt000", QStringLiteral("423380000703038012345"), 6, "ITALIA",
                  "INGRASSATO IN: 380-ITALIA "},
        ParseCase{"SlaughterhouseInsideTheRearingList", QStringLiteral("423380000703038012345"), 10,
                  "ITALIA 12345", "COD. MACELLO: 380-ITALIA 12345"},
        ParseCase{"RearingListOfTwo", QStringLiteral("423380250"), 6, "ITALIA/FRANCIA", nullptr},
        ParseCase{"SlaughterhouseCodeRepeated", QStringLiteral("7030380380ABC12"), 10, "ITALIA IT ABC12",
                  "COD. MACELLO: 380-ITALIA IT ABC12"},
        ParseCase{"CuttingPlant", QStringLiteral("7031250CE123"), 11, "FRANCIA CE123",
                  "COD. SEZIONAMENTO I: 250-FRANCIA CE123"},
        ParseCase{"Breed7BeforeSlaughterhouse", QStringLiteral("90XFRIA247030380ABC"), 13, "FRISONA",
                  "RAZZA/TIPO : FRI-FRISONA CATEGORIA : A-VITELLONE ETA' : 24"},
        ParseCase{"Breed7ThenSlaughterhouse", QStringLiteral("90XFRIA247030380ABC"), 10, "ITALIA ABC", nullptr},
        ParseCase{"Breed13BeforeSlaughterhouse", QStringLiteral("90XFRIA010220247030380ABC"), 13, "FRISONA",
                  "RAZZA/TIPO : FRI-FRISONA CATEGORIA : A-VITELLONE DATA NASCITA: 01/02/20 ETA' : 24"},
        ParseCase{"Breed13ThenSlaughterhouse", QStringLiteral("90XFRIA010220247030380ABC"), 10, "ITALIA ABC",
                  nullptr},
        ParseCase{"Breed6WithoutSeparatorOrSlaughterhouse", QStringLiteral("90FRIA24") + QStringLiteral("10LOTTO77"),
                  15, "24", nullptr},
        ParseCase{"Breed6ThenLot", QStringLiteral("90FRIA24") + QStringLiteral("10LOTTO77"), 1, "LOTTO77", nullptr},
        ParseCase{"BreedEndedBySeparator", QStringLiteral("90XFRIA24") + GS + QStringLiteral("11240105"), 2, "240105",
                  "DATA DI MACELLAZIONE: 240105"},
        ParseCase{"LotOf20NeedsNoSeparator", QStringLiteral("10ABCDEFGHIJKLMNOPQRST11240105"), 1,
                  "ABCDEFGHIJKLMNOPQRST", nullptr},
        ParseCase{"ShortLotEndsAtSeparator", QStringLiteral("10L1") + GS + QStringLiteral("251IT0123"), 3, "IT0123",
                  "MARCA AURICOLARE: IT0123"},
        ParseCase{"SymbologyPrefixDropped", QStringLiteral("]C1") + QStringLiteral("11240105"), 2, "240105", nullptr},
        ParseCase{"ProductCodeOf14", QStringLiteral("0180012345678901") + QStringLiteral("3102001250"), 4, "12500",
                  nullptr, 14}),
    test::CaseName{});

class BeefLabel : public ::testing::Test {
protected:
    BeefLabel()
    {
        settings::setup().EAN128CharSeparator = 29;
        settings::setup().EAN13Lenght = 13;
    }
    // GoogleTest builds a new fixture for each test, so the fields start blank there but keep
    // their content between the ElaboraEAN calls of one test.
    LabelFields fields;
};

// With the length at 13, identifier 01 takes 8001234567890 and leaves the 14th digit, 1, in front
// of the weight. The rest then reads 13102001250, which matches no identifier, and parsing stops.
TEST_F(BeefLabel, AFourteenDigitProductCodeFailsAtThirteenKeepingWhatCameBefore)
{
    const QString barcode = QStringLiteral("11240105") + QStringLiteral("0180012345678901") + QStringLiteral("3102001250");
    const lotwindow::ParsedBarcode parsed = ElaboraEAN(barcode, fields, FakeLookups());
    // The error repeats the barcode and, on the line below, puts one underscore for each character
    // already read, so the unread rest stands under its own place: 8 for the date plus 15 for the
    // product code make 23.
    EXPECT_EQ(parsed.error, QStringLiteral("Codice a barre non codificabile o errato\r\n\r\n") + barcode
                                + QStringLiteral("\r\n") + QString(23, QLatin1Char('_')) + QStringLiteral("13102001250\r\n"));
    EXPECT_EQ(fields.ValoreCampo[0], QStringLiteral("8001234567890"));
    EXPECT_EQ(fields.ValoreCampo[4], QString());
    // The panel follows the field index, not the barcode: the product code is field 0 and comes
    // first, although the date was read before it.
    EXPECT_EQ(parsed.panel,
              QStringLiteral("CODICE EAN PRODOTTO: 8001234567890\rDATA DI MACELLAZIONE: 240105\r"));
}

TEST_F(BeefLabel, BarcodesOfOneLabelAddUpAndARepeatedIdentifierOverwrites)
{
    // The weight has a fixed length, so 422 can follow it without a separator. The closing
    // carriage return does not become part of the country code.
    ElaboraEAN(QStringLiteral("3102001250") + QStringLiteral("422380\r"), fields, FakeLookups());
    const lotwindow::ParsedBarcode second = ElaboraEAN(QStringLiteral("426250"), fields, FakeLookups());
    EXPECT_EQ(fields.ValoreCampo[4], QStringLiteral("12500"));
    EXPECT_EQ(fields.ValoreCampo[5], QStringLiteral("FRANCIA"));  // 426 writes the birth value too
    // The birth line still says ITALIA: 426 replaced ValoreCampo[5] but not TestoCampo[5], so
    // after the second barcode the value and the text of that field differ.
    EXPECT_EQ(second.panel, QStringLiteral("PESO NETTO IN KG: 0012,50\rNATO IN: 380-ITALIA\r"
                                           "PAESE DI LAVORAZIONE COMPLETA: 250-FRANCIA\r"));
}

// Once the symbology prefix, the spaces and the carriage return are gone, nothing is left to
// parse. The panel comes back empty even though a field has text, so it does not show the state of
// the label here.
TEST_F(BeefLabel, ABlankBarcodeChangesNothingAndShowsAnEmptyPanel)
{
    fields.TestoCampo[1] = QStringLiteral("CODICE LOTTO: X");
    const lotwindow::ParsedBarcode parsed = ElaboraEAN(QStringLiteral("]C1  \r"), fields, FakeLookups());
    EXPECT_EQ(parsed.panel, QString());
    EXPECT_EQ(parsed.error, QString());
    EXPECT_EQ(fields.TestoCampo[1], QStringLiteral("CODICE LOTTO: X"));
}

TEST_F(BeefLabel, OnlyTheFirstHundredCharactersAreRead)
{
    // Twenty characters is the longest lot, so each copy ends by its length and the next
    // identifier follows directly. One copy takes 22 characters, and four take 88.
    const QString lot = QStringLiteral("10") + QString(20, QLatin1Char('A'));
    QString barcode;
    while (barcode.size() < 88)
        barcode += lot;  // four lots end at 88
    barcode += QStringLiteral("1124010511240199");  // the second date starts at 97
    ElaboraEAN(barcode, fields, FakeLookups());
    // The cut date overwrites the complete one before it. Reading all 104 characters would give
    // 240199, and dropping the incomplete date would leave 240105, so the value 24 tells the limit
    // apart from both.
    EXPECT_EQ(fields.ValoreCampo[2], QStringLiteral("24"));  // "11" "24" are characters 97 to 100
}

}  // namespace
