// The scanner window's work over a stand-in lot window: when a label is complete for the mapped
// columns, and what the characters of a barcode become.
#include "state/LotState.h"
#include "state/Setup.h"
#include "state/TraceLogState.h"
#include "support/CaseName.h"
#include "support/ProgramFolder.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiScope.h"
#include "lots/LotEntry.h"
#include "lotwindow/ScannerAcquisition.h"

#include <gtest/gtest.h>

namespace talvero::lotwindow {
namespace {

// Plays the lot window for ScannerAcquisition, which reads the column mappings from this entry and
// writes its results back to it. insertLot stores nothing; it counts the calls and reports
// success, so a test can tell filling the entry from storing a lot.
class StandInLotWindow final : public LotWindowLink {
public:
    lots::LotEntry& entry() override { return lot; }
    QString shortCode() const override { return code; }
    void setShortCode(const QString& c) override { code = c; }
    int16_t nextShortCode() override { return next; }
    bool insertLot() override
    {
        ++inserted;
        return true;
    }

    lots::LotEntry lot;
    // Differs from next, so that a test can see the short code being replaced when the form loads.
    QString code = QStringLiteral("4");
    int16_t next = 5;
    int inserted = 0;
};

// Empty answers are enough here, as the barcodes of these tests carry lots and dates, not
// countries, breeds or categories.
LabelLookups NoLookups()
{
    return {[](const QString&, int16_t) { return QString(); }, [](const QString&) { return QString(); },
            [](const QString&) { return QString(); }};
}

struct EndCase {
    const char* name;
    const char* code;  // Msk3 of column 1
    const char* bcode;  // Msk4 of column 1
    bool complete;  // after the barcode "10L1" (field 1 only)
};

class ScannerEndTest : public ::testing::TestWithParam<EndCase> {};

// The code names the field that fills the column, and bcode the field to use when the first one is
// blank. The columns not set here keep their defaults and do not hold the label back.
TEST_P(ScannerEndTest, ALabelIsCompleteWhenEveryMappedColumnFindsAValue)
{
    settings::setup().EAN128CharSeparator = 29;
    StandInLotWindow lot;
    lot.lot.columns[0].code = QString::fromLatin1(GetParam().code);
    lot.lot.columns[0].bcode = QString::fromLatin1(GetParam().bcode);
    ScannerAcquisition work(lot, NoLookups());
    for (const QChar ch : QStringLiteral("10L1"))
        work.keyPress(ch.unicode());
    // Character 13 ends the barcode and has it parsed; until then the keys are just collected.
    work.keyPress(13);
    EXPECT_EQ(work.CheckEndTest(), GetParam().complete);
}

// The barcode 10L1 fills field 1 with L1. Code 3 alone finds nothing, but with bcode 1 it falls
// back to L1. Code 99 and a blank code ask for no value, whereas X counts as a mapping that finds
// none, so that label stays incomplete.
INSTANTIATE_TEST_SUITE_P(Mappings, ScannerEndTest,
                         ::testing::Values(EndCase{"FirstFieldFilled", "1", "", true},
                                           EndCase{"FirstBlankNoSecond", "3", "", false},
                                           EndCase{"FirstBlankSecondFilled", "3", "1", true},
                                           EndCase{"BothBlank", "3", "4", false},
                                           EndCase{"SpecialColumnSkipped", "99", "", true},
                                           EndCase{"UnmappedColumn", " ", "", true},
                                           EndCase{"MappingNoNumber", "X", "", false}),
                         test::CaseName{});

class ScannerAcquisitionTest : public test::ScriptedUiTest {
protected:
    ScannerAcquisitionTest()
    {
        // Starts from default settings, because a test may change others than the two below, such
        // as PQC, and they would carry over.
        settings::setup() = settings::Setup{};
        settings::setup().EAN128CharSeparator = 29;
        settings::setup().EAN13Lenght = 13;
        lot.lot.columns[0].code = QStringLiteral("10");  // nothing fills it: never complete
        lot.lot.columns[1].code = QStringLiteral("1");
        lot.lot.columns[2].code = QStringLiteral("99");
    }
    // The body runs before the members are destroyed, so the program folder still exists while the
    // trace log state is reset.
    ~ScannerAcquisitionTest() override
    {
        common::ResetTraceLogState();
        lots::ResetLotState();
    }
    // Sends the characters without ending the barcode; the test presses 13 itself when it wants
    // the parse.
    void type(const QString& text)
    {
        for (const QChar ch : text)
            work.keyPress(ch.unicode());
    }

    test::ProgramFolder folder;
    StandInLotWindow lot;
    // Must stay declared after lot, which it is given to work on. It is also built before the
    // constructor body sets the settings and the mappings, so it has to read them later than its
    // own construction.
    ScannerAcquisition work{lot, NoLookups()};
};

// Four lots of 22 characters take 88 places and the first date ends at 96, so of the 104 typed
// characters the second date keeps four.
TEST_F(ScannerAcquisitionTest, OnlyTheFirstHundredCharactersOfABarcodeAreParsed)
{
    const QString lot20 = QStringLiteral("10") + QString(20, QLatin1Char('A'));
    type(lot20 + lot20 + lot20 + lot20 + QStringLiteral("11240105") + QStringLiteral("11240199"));
    EXPECT_TRUE(work.keyPress(13));
    EXPECT_EQ(work.fields().ValoreCampo[2], QStringLiteral("24"));  // "11" "24" are characters 97 to 100
}

TEST_F(ScannerAcquisitionTest, AcceptFillsTheMappedColumnsAndTheShortCodeAndEmptiesTheLabel)
{
    work.Form_Load();
    EXPECT_EQ(lot.code, QStringLiteral("5"));
    type(QStringLiteral("10abc"));
    work.keyPress(13);
    // The lower-case letters typed come out as capitals.
    EXPECT_EQ(work.panel(), QStringLiteral("CODICE LOTTO: ABC\r"));
    EXPECT_TRUE(work.Accetta());  // normal mode: the window closes
    EXPECT_EQ(lot.lot.columns[1].text, QStringLiteral("ABC"));
    EXPECT_EQ(lot.lot.columns[2].text, QStringLiteral("5"));  // field 99: the short code
    // No weight was read, and the entry gets a zero rather than an empty text.
    EXPECT_EQ(lot.lot.labelWeight(), QStringLiteral("0"));
    // The entry keeps the panel text as it stood before the accept, so it has to be taken before
    // the panel is emptied.
    EXPECT_EQ(lot.lot.scannedLabel, QStringLiteral("CODICE LOTTO: ABC\r"));
    EXPECT_EQ(work.panel(), QString());
    EXPECT_EQ(lot.inserted, 0);
}

// With PQC at 3 the accept returns false, so the window stays open, and the column is filled
// without insertLot being called. Column 0 waits for field 10, which keeps the label incomplete
// after the barcode.
TEST_F(ScannerAcquisitionTest, AHandPressedAcceptInCumulativeModeOnlyFills)
{
    settings::setup().PQC = 3;
    work.Form_Load();
    type(QStringLiteral("10abc"));
    work.keyPress(13);  // column 1 stays empty: not complete
    EXPECT_FALSE(work.Accetta());
    EXPECT_EQ(lot.inserted, 0);
    EXPECT_EQ(lot.lot.columns[1].text, QStringLiteral("ABC"));
}

TEST_F(ScannerAcquisitionTest, ABarcodeThatCannotBeParsedIsToldAndKeepsWhatCameBefore)
{
    // The answer is queued first because the box opens inside keyPress(13).
    ui->answer(ui::mb::OK);
    type(QStringLiteral("10L1") + QChar(29) + QStringLiteral("99XYZ"));
    work.keyPress(13);
    // Stops the test here if there is no box, as the next lines read the first one.
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].title, QStringLiteral("ERRORE"));
    EXPECT_TRUE(ui->boxes()[0].text.startsWith(QStringLiteral("Codice a barre non codificabile o errato")));
    // The separator ended the lot at L1 before 99 was met, so that field was already filled and
    // remains on the panel.
    EXPECT_EQ(work.panel(), QStringLiteral("CODICE LOTTO: L1\r"));
}

}  // namespace
}  // namespace talvero::lotwindow
