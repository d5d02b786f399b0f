// The lot window while another station holds the database past the busy wait: each key tells it
// in the window's box, stores nothing and keeps what was typed; the same key works once the
// database is free. An error no command catches stops at the program's event guard.
#include "lotwindow/forms/KV40.h"

#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "state/LotState.h"
#include "support/HeldDatabase.h"
#include "support/LotNetworks.h"
#include "support/SimulatedNetwork.h"
#include "lotwindow/forms/KV40Fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <stdexcept>

namespace talvero::test {
namespace {

namespace mb = ui::mb;
using lots::KV40;

const QString kBusyBox = QStringLiteral("Errore|Archivio in uso da un'altra postazione, riprovare");

class KV40HeldDatabase : public KV40Test {
protected:
    KV40HeldDatabase() { columns(3); }

    void hold() { other.hold(); }
    void release() { other.release(); }
    void typeLot(KV40& w)
    {
        Retype(*w.Msk1, QStringLiteral("7"));
        Retype(*w.Text1[0], QStringLiteral("L7"));
        Retype(*w.txtDescrizione, QStringLiteral("BOVINO"));
        Retype(*w.MskPesoKB, QStringLiteral("1000"));
    }
    void expectTyped(KV40& w)
    {
        EXPECT_EQ(w.Msk1->Text(), QStringLiteral("7"));
        EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("L7"));
        EXPECT_EQ(w.txtDescrizione->text(), QStringLiteral("BOVINO"));
    }

    HeldDatabase other{db(), shop.databaseFile()};
};

TEST_F(KV40HeldDatabase, F1StoresNothingAndSaysTheArchiveIsInUse)
{
    road.answer(mb::OK, QStringLiteral("Archivio in uso"));
    drive("3", [&](KV40& w) {
        typeLot(w);
        hold();
        QTest::keyClick(w.txtDescrizione, Qt::Key_F1);
        expectTyped(w);
        release();
        QTest::keyClick(w.txtDescrizione, Qt::Key_F1);  // again, the database free
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(road.boxes, QStringList{kBusyBox});
    EXPECT_EQ(road.icons, QList<int>{mb::Critical});
    EXPECT_EQ(value("SELECT COUNT(*) || '|' || MAX(DESSHS) FROM RTRC WHERE CODREP = 3 AND RIGA = 7"),
              QStringLiteral("1|BOVINO"));
}

class KV40HeldSend : public KV40HeldDatabase {
protected:
    LotSendScope send;
    LotNetworks networks{shop};
};

TEST_F(KV40HeldSend, F6ToldInTheWindowsBoxAndPressedAgainSends)
{
    road.answer(mb::OK, QStringLiteral("Archivio in uso"));
    drive("3", [&](KV40& w) {
        typeLot(w);
        QTest::keyClick(w.txtDescrizione, Qt::Key_F1);
        Retype(*w.txtDescrizione, QStringLiteral("BOVINO"));
        hold();
        QTest::keyClick(w.txtDescrizione, Qt::Key_F6);
        expectTyped(w);
        EXPECT_FALSE(lots::InvioLottiInCorso);
        EXPECT_TRUE(w.Command1[5]->isEnabled());
        release();
        QTest::keyClick(w.txtDescrizione, Qt::Key_F6);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(road.boxes, QStringList{kBusyBox});
    EXPECT_EQ(value("SELECT FLAG FROM RTRC WHERE CODREP = 3 AND RIGA = 7"), QStringLiteral("0"));
    EXPECT_THAT(LotNetworks::held(networks.ethernet, 270, LotNetworks::Shown::Key), ::testing::Contains("0003 07"));
}

// A key whose handler lets an error through: the event guard logs it in LOG.APP and shows the
// Failure box; the window goes on taking keys.
TEST_F(KV40HeldDatabase, AnErrorNoCommandCatchesStopsAtTheEventGuard)
{
    lots::RegisterLotSubWindow(QStringLiteral("PQCScn"), [](KV40&) { throw std::runtime_error("lettore guasto"); });
    road.answer(mb::OK, QStringLiteral("lettore guasto"));
    bool stillRunning = false;
    drive("3", [&](KV40& w) {
        typeLot(w);
        QTest::keyClick(w.txtDescrizione, Qt::Key_F7);
        expectTyped(w);
        stillRunning = true;
        Click(*w.Command1[4]);
    });
    EXPECT_TRUE(stillRunning);
    EXPECT_EQ(road.boxes, QStringList{QStringLiteral("Errore|lettore guasto")});
    const QStringList log = TransferLogTexts();
    EXPECT_EQ(log.filter(QStringLiteral("Errore non gestito")).size(), 1) << log.join('\n').toStdString();
}

}  // namespace
}  // namespace talvero::test
