// The lot window's commands as the operator gives them: a lot stored and sent to the simulated
// scale network, the lot list printed, the lot kinds checked before storing.
#include "trace/lots/forms/KV40.h"

#include "answers/InterpretRCmd.h"
#include "common/forms/Aspetta.h"
#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "reports/ReportControl.h"
#include "reports/forms/ReportPrinter.h"
#include "state/LotState.h"
#include "state/Setup.h"
#include "support/LotNetworks.h"
#include "support/PdfText.h"
#include "support/SimulatedNetwork.h"
#include "trace/lots/forms/KV40Fixture.h"
#include "transfer/AnswerInterpreter.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace talvero::test {
namespace {

namespace mb = ui::mb;
using lots::KV40;

// Keystrokes drive the lot window from typing a lot, through storing it with F1, to sending it
// with F6 over simulated networks. The FLAG column of RTRC tells the outcome: 1 once stored, 0
// after a good transmission, still 1 after a failed one. Both tests also check that the window's
// buttons, the sending flag and the lock file return to rest. The constructor changes settings
// shared by the whole process, so they must be in place before drive opens the window.
class KV40Send : public KV40Test {
protected:
    KV40Send()
    {
        auto& s = settings::setup();
        s.LivelloTracciabilita = 2;
        s.MaxShortcodeTova = 99;
        lots::ChangedLotsOnly = 1;
        answers::InstallAnswerInterpreter();
        columns(3);
    }
    // The interpreter is global and would outlive the fixture, so an empty one takes its place.
    ~KV40Send() override { transfer::SetAnswerInterpreter({}); }

    // Row 7 typed and stored with F1.
    void typeLot(KV40& w)
    {
        Retype(*w.Msk1, QStringLiteral("7"));
        Retype(*w.Text1[0], QStringLiteral("L7"));
        Retype(*w.Text1[1], QStringLiteral("IRLANDA"));
        Retype(*w.txtDescrizione, QStringLiteral("BOVINO"));
        Retype(*w.MskPesoKB, QStringLiteral("1000"));
        QTest::keyClick(Focused(), Qt::Key_F1);
    }
    QStringList enabledButtons(KV40& w)
    {
        // Names are compared rather than a count, so one button enabled in exchange for another
        // still shows. Command1 can have empty slots, hence the null check.
        QStringList out;
        for (QPushButton* b : w.Command1)
            if (b && b->isEnabled())
                out << b->objectName();
        return out;
    }

    LotNetworks networks{shop};
};

TEST_F(KV40Send, ALotTypedStoredAndSentReachesTheScales)
{
    int pressedMeanwhile = 0;
    // A second F6 while the first one runs does nothing.
    lots::RegisterLotSubWindow(QStringLiteral("chiusurelotto"), [&](KV40& w) {
        // This callback runs in the middle of the first transmission, the one moment when the flag
        // is set and the send button is disabled.
        EXPECT_TRUE(lots::InvioLottiInCorso);
        EXPECT_FALSE(w.Command1[5]->isEnabled());
        QTest::keyClick(w.Msk1, Qt::Key_F6);
        ++pressedMeanwhile;
    });
    drive("3", [&](KV40& w) {
        typeLot(w);
        EXPECT_EQ(value("SELECT FLAG || '|' || DESSHS || '|' || RIGA1 FROM RTRC WHERE CODREP = 3 AND RIGA = 7"),
                  QStringLiteral("1|BOVINO|L7"));
        const QStringList before = enabledButtons(w);
        QTest::keyClick(Focused(), Qt::Key_F6);
        EXPECT_EQ(enabledButtons(w), before);
        EXPECT_FALSE(lots::InvioLottiInCorso);
        Click(*w.Command1[4]);
    });
    // One call proves that the callback ran and that the inner F6 started no second transmission,
    // which would have entered it again.
    EXPECT_EQ(pressedMeanwhile, 1);
    EXPECT_EQ(value("SELECT FLAG FROM RTRC WHERE CODREP = 3 AND RIGA = 7"), QStringLiteral("0"));
    // The key is department 0003 and lot row 07, the row typed above.
    EXPECT_THAT(LotNetworks::held(networks.ethernet, 270, LotNetworks::Shown::Key), ::testing::Contains("0003 07"));
    QFile file(settings::setup().CartellaLavoro + QStringLiteral("/CMD.TXT"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString command = QString::fromLatin1(file.readAll());
    // The record reads as command 270, operation 0000, department 0003, scale 00 and row 07.
    EXPECT_TRUE(command.contains(QStringLiteral("000270000000030007"))) << command.toStdString();
    // One transmission: one transaction on each of the three networks.
    EXPECT_EQ(TransferLogTexts().filter(QStringLiteral("INIZIO TRANSAZIONE")).size(), 3);
    EXPECT_FALSE(QFile::exists(settings::setup().LockFile));
}

TEST_F(KV40Send, AFailedTransferLeavesTheLotToSendAndTheButtonsAsTheyWere)
{
    networks.ethernet.withConfig({QStringLiteral("[Guasti]"), QStringLiteral("Codice=1")});
    // The reply to the error box is set up before drive, because the box appears while F6 is still
    // being handled.
    road.answer(mb::OK, QStringLiteral("Errore durante il colloquio con le bilance"));
    drive("3", [&](KV40& w) {
        typeLot(w);
        const QStringList before = enabledButtons(w);
        QTest::keyClick(Focused(), Qt::Key_F6);
        EXPECT_EQ(enabledButtons(w), before);
        EXPECT_FALSE(lots::InvioLottiInCorso);
        EXPECT_TRUE(w.Aspetta->isHidden());
        Click(*w.Command1[4]);
    });
    // The lot was stored with FLAG 1 and must keep it, or it would no longer count as waiting to
    // be sent.
    EXPECT_EQ(value("SELECT FLAG FROM RTRC WHERE CODREP = 3 AND RIGA = 7"), QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(settings::setup().LockFile));
}

}  // namespace
}  // namespace talvero::test
