// The lot window's commands on a window without a window: what the dialogs they open answer
// reaches the command, and the command does with it what the lot window does.
#include "lotwindow/LotCommands.h"

#include "lots/LotDuplicates.h"
#include "lots/LotEngine.h"
#include "lots/LotLabels.h"
#include "lots/LotSave.h"
#include "lots/RecordingPrinter.h"
#include "lotwindow/FakeLotWindowView.h"
#include "state/LotState.h"
#include "state/Setup.h"
#include "support/CaseName.h"
#include "support/HeldDatabase.h"
#include "support/RawRows.h"

#include <gtest/gtest.h>

namespace talvero::lots::test {
namespace {

namespace mb = ui::mb;
using Dialog = talvero::test::FakeLotWindowView::Dialog;

constexpr int kF1 = 0, kF2 = 1, kF7 = 6, kF8 = 7, kF9 = 8, kScannerStore = 100;

// Department 1 with the columns LOTTO, ORIGINE and TAGLIO and the live lot "L5 IT" typed on row 5,
// which the window shows.
class LotWindowCommands : public LotEngineTest {
protected:
    void SetUp() override
    {
        LotEngineTest::SetUp();
        defineColumns();
        LotEntry typedLot = typed(5, {"L5", "IT"});
        ASSERT_EQ(save(typedLot), save::Stored);
        view.lot = onDepartment();
        view.setRow("5");
        ASSERT_GT(view.lot.serialNumber, 0);
    }
    void TearDown() override
    {
        ResetLotState();
        LotEngineTest::TearDown();
    }
    // The scanner dialog reads the label of lot L6 of 1500 g and stores it through command 100.
    void scannerReadsL6()
    {
        view.scanned = [this](talvero::test::FakeLotWindowView& v) {
            v.lot.columns[0].text = QStringLiteral("L6");
            v.lot.setLabelWeight(QStringLiteral("1500"));
            v.lot.scannedLabel = QStringLiteral("CODICE LOTTO: L6");
            commands.Command1_Click(kScannerStore);
        };
    }
    // FLAG/STATUS of the lot typed on row 5.
    QString lotFlagAndStatus() { return value("SELECT FLAG & '/' & STATUS FROM RTRC WHERE RIGA = 5"); }

    talvero::test::FakeLotWindowView view;
    lotwindow::LotCommands commands{view};
};

struct OperationCase {
    const char* name;
    const char* row;  // the row shown when F2 is pressed
    std::optional<int16_t> operation;  // the dialog's answer; none: no dialog
    const char* box;  // "" for none
    const char* lot;  // FLAG/STATUS of lot 5 afterwards
    bool asked;  // the dialog was opened
};

class F2Operation : public LotWindowCommands, public ::testing::WithParamInterface<OperationCase> {};

// F2: the operation the special operations dialog answers is the one done on the lot in hand.
TEST_P(F2Operation, TheDialogsAnswerIsDone)
{
    const OperationCase& c = GetParam();
    settings::setup().SecondaSogliaGiorni = 5;
    view.setRow(QString::fromLatin1(c.row));
    view.operation = c.operation;
    if (*c.box)
        ui->answer(mb::OK);
    EXPECT_TRUE(commands.Command1_Click(kF2));
    EXPECT_EQ(lastBox(), QString::fromUtf8(c.box));
    EXPECT_EQ(view.opened, c.asked ? QList<Dialog>{Dialog::SpecialOperations} : QList<Dialog>());
    EXPECT_EQ(lotFlagAndStatus(), QString::fromLatin1(c.lot));
}

INSTANTIATE_TEST_SUITE_P(
    , F2Operation,
    ::testing::Values(OperationCase{"NoneIsCancelled", "5", lotwindow::lotop::None, "Operazione annullata", "1/0", true},
                      OperationCase{"Deleted", "5", lotwindow::lotop::Delete, "Il lotto 5 è stato eliminato manualmente",
                                    "2/4", true},
                      OperationCase{"Exhausted", "5", lotwindow::lotop::Exhaust,
                                    "Lotto 5 è esaurito\rverrà eliminato fra 5 giorni", "1/4", true},
                      OperationCase{"StornoOnlyRefreshes", "5", lotwindow::lotop::Storno, "", "1/0", true},
                      OperationCase{"NoDialogDoesNothing", "5", std::nullopt, "", "1/0", true},
                      OperationCase{"NoLotInHandAsksNothing", "6", lotwindow::lotop::Delete, "Nessun lotto sulla riga 6",
                                    "1/0", false}),
    talvero::test::CaseName{});

// F2 after the read of the row shown failed: the lot still in hand is the row read before, which
// the window no longer shows; the row is read again first, and its own lot (none here) is the one
// offered, so the earlier lot is not withdrawn unseen.
TEST_F(LotWindowCommands, F2AfterAFailedReadOfTheRowReadsItAgainFirst)
{
    talvero::test::RawExecUnchecked(db().handle(), QStringLiteral("ALTER TABLE RTRC RENAME TO RTRC_VIA"));
    ui->answer(mb::OK);
    view.setRow("6");
    talvero::test::RawExecUnchecked(db().handle(), QStringLiteral("ALTER TABLE RTRC_VIA RENAME TO RTRC"));
    ASSERT_EQ(lastBox(), "E' accaduto un'errore durante la lettura delle informazioni");
    view.operation = lotwindow::lotop::Delete;
    ui->answer(mb::OK);
    EXPECT_TRUE(commands.Command1_Click(kF2));
    EXPECT_EQ(lastBox(), "Nessun lotto sulla riga 6");
    EXPECT_EQ(view.opened, QList<Dialog>());
    EXPECT_EQ(lotFlagAndStatus(), "1/0");
}

// F9: the weight the weighing dialog answers becomes the measured weight (0 grams leaves it, none
// empties it); its authentication goes with the next weighing stored, and with that one only.
TEST_F(LotWindowCommands, F9TheWeighingsAnswerIsMeasuredAndStoredWithItsAuthentication)
{
    settings::setup().SorgentePeso = 1;
    commands.setWeighingEnabled(true);
    for (const auto& [grams, measured] : {std::pair{"1500", "1500"}, std::pair{"0", "1500"}, std::pair{"", ""}}) {
        view.weighed = lotwindow::WeighingAnswer{QString::fromLatin1(grams), {}};
        EXPECT_TRUE(commands.Command1_Click(kF9));
        EXPECT_EQ(view.lot.measuredWeight(), QString::fromLatin1(measured)) << grams;
    }
    view.weighed = lotwindow::WeighingAnswer{QStringLiteral("1234"), QStringLiteral("701")};
    EXPECT_TRUE(commands.Command1_Click(kF9));
    EXPECT_EQ(view.lot.netWeight(), "1234");
    EXPECT_EQ(view.lot.alibi, "701");
    view.weighed.reset();  // no weighing window: the weight and its number stay
    EXPECT_TRUE(commands.Command1_Click(kF9));
    EXPECT_EQ(view.lot.alibi, "701");

    EXPECT_TRUE(commands.Command1_Click(kF1));
    EXPECT_TRUE(view.lot.alibi.isEmpty());
    view.lot.setMeasuredWeight("500");
    EXPECT_TRUE(commands.Command1_Click(kF1));
    EXPECT_EQ(rows("SELECT PESORL, ALIBI FROM RTRC_REG WHERE PESORL > 0 ORDER BY PESORL"),
              (QList<QStringList>{{"500", "<null>"}, {"1234", "701"}}));
}

// The authentication of a weighing taken but not stored ends with the window: the window opened
// again stores its next weighing without it.
TEST_F(LotWindowCommands, AnAuthenticationNotStoredDoesNotOutliveTheWindow)
{
    settings::setup().SorgentePeso = 1;
    commands.setWeighingEnabled(true);
    view.weighed = lotwindow::WeighingAnswer{QStringLiteral("1234"), QStringLiteral("701")};
    EXPECT_TRUE(commands.Command1_Click(kF9));
    EXPECT_EQ(view.lot.alibi, "701");

    talvero::test::FakeLotWindowView reopened;
    lotwindow::LotCommands again{reopened};
    reopened.lot = onDepartment();
    reopened.setRow("5");
    reopened.lot.setMeasuredWeight("500");
    EXPECT_TRUE(again.Command1_Click(kF1));
    EXPECT_EQ(rows("SELECT PESORL, ALIBI FROM RTRC_REG WHERE PESORL > 0"), (QList<QStringList>{{"500", "<null>"}}));
}

// F8: the label of the row shown, printed as many times as the label-count dialog answers (here
// the label window's print with that answer); none prints nothing.
TEST_F(LotWindowCommands, F8PrintsTheCopiesTheCountAnswers)
{
    auto& s = settings::setup();
    s.TipoStampanteTracciabilita = 1;
    s.LabelPrinterName = QStringLiteral("Etichette");
    for (const int16_t count : {int16_t(3), int16_t(0)}) {
        talvero::test::RecordingPrinter printer;
        view.lotLabelPrinted = [&](talvero::test::FakeLotWindowView& v) {
            LabelDevices devices;
            devices.printer = &printer;
            devices.askQuantity = [count] { return count; };
            StampaLabel(v.entry(), devices, false, true);
        };
        view.lot.print.Riga = 0;
        EXPECT_TRUE(commands.Command1_Click(kF8));
        EXPECT_EQ(printer.calls.contains(QStringLiteral("copies:3")), count == 3) << count;
        EXPECT_EQ(printer.lines.contains(QStringLiteral("COD. BREVE: 5")), count == 3) << count;
        if (count == 0) {
            EXPECT_TRUE(printer.calls.isEmpty());
        }
    }
}

// F7: the scanner dialog fills the entry with the label it read and stores through command 100;
// the label is recorded with the lot, and the same label read again is told before it stores.
TEST_F(LotWindowCommands, F7TheScannedLabelReachesTheStore)
{
    view.setRow("6");
    scannerReadsL6();
    view.lot.scannedLabel = QStringLiteral("an earlier label");  // F7 starts from no label
    EXPECT_TRUE(commands.Command1_Click(kF7));
    EXPECT_EQ(value("SELECT RIGA1 & '|' & INSMAN FROM RTRC WHERE RIGA = 6"), "L6|0");
    EXPECT_EQ(rows("SELECT RDTEXT FROM TRCREAD"), (QList<QStringList>{{"CODICE LOTTO: L6"}}));
    EXPECT_TRUE(view.lot.scannedLabel.isEmpty());

    ui->answer(mb::Cancel);
    EXPECT_TRUE(commands.Command1_Click(kF7));
    EXPECT_EQ(lastBox(), "Etichetta gia' acquisita, Vuoi continuare ? ");
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC WHERE RIGA = 6"), "1");
}

// The scanned label's duplicate check while another station holds the database: "not acquired"
// would store a label read twice; the window's box says the archive is busy and neither the lot nor
// the label is stored, and once the database is free the same label is told as acquired.
TEST_F(LotWindowCommands, TheLabelCheckUnderAHeldDatabaseIsToldAndStoresNothing)
{
    SalvaLettura(QStringLiteral("CODICE LOTTO: L6"));
    talvero::test::HeldDatabase other(db(), shop.databaseFile());
    view.setRow("6");
    scannerReadsL6();
    other.holdDuring("FROM TRCREAD");
    ui->answer(mb::OK);
    EXPECT_TRUE(commands.Command1_Click(kF7));
    ASSERT_TRUE(other.wasHeld());
    EXPECT_EQ(lastBox(), "Archivio in uso da un'altra postazione, riprovare");
    const auto stored = [this] {
        return value("SELECT COUNT(*) FROM RTRC WHERE RIGA = 6") + "|" + value("SELECT COUNT(*) FROM TRCREAD");
    };
    EXPECT_EQ(stored(), "0|1");
    ui->answer(mb::Cancel);
    EXPECT_TRUE(commands.Command1_Click(kF7));
    EXPECT_EQ(lastBox(), "Etichetta gia' acquisita, Vuoi continuare ? ");
    EXPECT_EQ(stored(), "0|1");
}

}  // namespace
}  // namespace talvero::lots::test
