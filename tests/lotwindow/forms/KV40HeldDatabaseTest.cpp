// The lot window while another station holds the database past the busy wait: each key tells it
// in the window's box, stores nothing and keeps what was typed; the same key works once the
// database is free. An error no command catches stops at the program's event guard.
#include "lotwindow/forms/KV40.h"

#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "state/LotState.h"
#include "state/Setup.h"
#include "support/HeldDatabase.h"
#include "support/LotNetworks.h"
#include "support/SimulatedNetwork.h"
#include "lotwindow/forms/KV40Fixture.h"
#include "lotwindow/forms/ScriptedLotWindowDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <stdexcept>

namespace talvero::test {
namespace {

namespace mb = ui::mb;
using lotwindow::KV40;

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

// The duplicate lot check (loading bound to the day) while another station holds the database:
// "no such lot" would store the lot of row 7 again on row 8; the window's box says the archive is
// in use, nothing is stored and what was typed stays; once free the same F1 asks about the copy.
TEST_F(KV40HeldDatabase, F1sDuplicateCheckUnderAHeldDatabaseStoresNothing)
{
    settings::setup().IngresVincoloData = 1;
    road.answer(mb::OK, QStringLiteral("Archivio in uso"));
    road.answer(mb::Cancel, QStringLiteral("gia' presenti"));
    drive("3", [&](KV40& w) {
        typeLot(w);
        QTest::keyClick(w.txtDescrizione, Qt::Key_F1);
        Retype(*w.Msk1, QStringLiteral("8"));
        Retype(*w.Text1[0], QStringLiteral("L7"));
        Retype(*w.txtDescrizione, QStringLiteral("BOVINO"));
        Retype(*w.MskPesoKB, QStringLiteral("1000"));
        other.holdDuring("AND CHECKSUM = ");
        QTest::keyClick(w.txtDescrizione, Qt::Key_F1);
        EXPECT_TRUE(other.wasHeld());
        EXPECT_EQ(w.Msk1->Text(), QStringLiteral("8"));
        EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("L7"));
        QTest::keyClick(w.txtDescrizione, Qt::Key_F1);  // again, the database free
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(road.boxes.size(), 2) << road.boxes.join(u'\n').toStdString();
    EXPECT_EQ(road.boxes.value(0), kBusyBox);
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC WHERE CODREP = 3 AND RIGA > 0"), QStringLiteral("1"));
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

// The register of the department: row 0 "LOTTO" / "MACELLATO IN" coded 1 and 7 (both in the
// packaged set, which the checksum reads), live lots L1
// on row 1 and L4 on row 4 (the newest).
class KV40HeldRegister : public KV40Test {
protected:
    KV40HeldRegister()
    {
        exec(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, CODGM, SERIALNUMBER, STATUS, FLAG, RIGA1, RIGA2, CODICE1, "
                            "CODICE2, NORM, MACI) VALUES (0, 3, 0, 0, 0, 0, 'LOTTO', 'MACELLATO IN', '1', '7', 'AAAA', '')"));
        lot(3, 1, 11, 0, 0, QStringLiteral("BOVINO"), QStringLiteral("L1"), QStringLiteral("ITALIA"));
        lot(3, 4, 14, 0, 0, QStringLiteral("BOVINO"), QStringLiteral("L4"), QStringLiteral("FRANCIA"));
        settings::setup().PesoDaTastiera = 1;
    }

    void typeLot(KV40& w)
    {
        Retype(*w.Text1[0], QStringLiteral("L9"));
        Retype(*w.Text1[1], QStringLiteral("SPAGNA"));
        Retype(*w.MskPesoKB, QStringLiteral("4000"));
    }
    // The live lots by row, "row:lot".
    QString liveLots()
    {
        return value("SELECT GROUP_CONCAT(RIGA || ':' || RIGA1, ' ') FROM (SELECT RIGA, RIGA1 FROM RTRC WHERE CODREP = 3 "
                     "AND RIGA > 0 AND STATUS < 10 ORDER BY RIGA)");
    }
    QString storedL9() { return value("SELECT CODICE1 || CODICE2 || '|' || CHECKSUM FROM RTRC WHERE RIGA1 = 'L9'"); }

    HeldDatabase other{db(), shop.databaseFile()};
};

struct HeldOpening {
    int16_t ean128;
    const char* row;  // where the window stands once the register is read
    const char* live;  // the live lots after F1
};

class KV40HeldOpening : public KV40HeldRegister, public ::testing::WithParamInterface<HeldOpening> {};

// Opened while another station holds the database: the box says the archive is in use and offers
// to read again; read once free, the window stands on the row it read (the newest lot, or the
// next free row) with row 0's layout, and F1 stores the lot typed there with its codes, the lot of
// row 1 left alone.
TEST_P(KV40HeldOpening, ReadsTheRegisterAgainBeforeItStandsOnARow)
{
    settings::setup().EAN128 = GetParam().ean128;
    other.hold();
    road.answer(mb::Retry, QStringLiteral("Archivio in uso"), [&](QWidget&) { other.release(); });
    QString row, title;
    drive("3", [&](KV40& w) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Msk1->Text().isEmpty(); }));
        row = w.Msk1->Text();
        title = w.Label1[1]->text();
        typeLot(w);
        QTest::keyClick(w.MskPesoKB, Qt::Key_F1);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(road.boxes, QStringList{QStringLiteral("Errore|Archivio in uso da un'altra postazione, riprovare")});
    EXPECT_EQ(road.icons, QList<int>{mb::Critical});
    EXPECT_EQ(row, QString::fromLatin1(GetParam().row));
    EXPECT_EQ(title, QStringLiteral("MACELLATO IN"));
    EXPECT_EQ(liveLots(), QString::fromLatin1(GetParam().live));
    const QString stored = storedL9();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("17|"))) << stored.toStdString();
    EXPECT_NE(stored, QStringLiteral("17|00000000"));
}

INSTANTIATE_TEST_SUITE_P(, KV40HeldOpening,
                         ::testing::Values(HeldOpening{0, "4", "1:L1 4:L9"}, HeldOpening{1, "5", "1:L1 4:L4 5:L9"}),
                         [](const auto& info) { return info.param.ean128 == 0 ? "NewestLot" : "NextFreeRow"; });

// Given up at the opening: the window closes without a row, nothing stored.
TEST_F(KV40HeldRegister, GivenUpAtTheOpeningTheWindowCloses)
{
    other.hold();
    road.answer(mb::Cancel, QStringLiteral("Archivio in uso"));
    drive("3", [](KV40& w) {
        if (w.isVisible())  // still open: leave it
            Click(*w.Command1[4]);
    });
    other.release();
    EXPECT_EQ(road.boxes, QStringList{QStringLiteral("Errore|Archivio in uso da un'altra postazione, riprovare")});
    EXPECT_EQ(liveLots(), QStringLiteral("1:L1 4:L4"));
}

// A row typed, or F4 pressed, while the database is held: the archive in use is told, the slots
// keep row 0's layout or F1 reads it again, and the lot typed once free is stored with its codes.
TEST_F(KV40HeldRegister, ARowOrF4UnderAHeldDatabaseNeverLeavesF1OnAnUnreadLayout)
{
    road.answer(mb::OK, QStringLiteral("Archivio in uso")).answer(mb::OK, QStringLiteral("Archivio in uso"));
    QString titleAfterF4;
    drive("3", [&](KV40& w) {
        other.hold();
        QTest::keyClick(w.Msk1, Qt::Key_F4);
        titleAfterF4 = w.Label1[1]->text();
        Retype(*w.Msk1, QStringLiteral("9"));
        other.release();
        typeLot(w);
        QTest::keyClick(w.MskPesoKB, Qt::Key_F1);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(road.boxes, QStringList(2, QStringLiteral("Errore|Archivio in uso da un'altra postazione, riprovare")));
    EXPECT_EQ(titleAfterF4, QStringLiteral("MACELLATO IN"));
    EXPECT_EQ(liveLots(), QStringLiteral("1:L1 4:L4 9:L9"));
    const QString stored = storedL9();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("17|"))) << stored.toStdString();
    EXPECT_NE(stored, QStringLiteral("17|00000000"));
}

// A key whose handler lets an error through: the event guard logs it in LOG.APP and shows the
// Failure box; the window goes on taking keys.
TEST_F(KV40HeldDatabase, AnErrorNoCommandCatchesStopsAtTheEventGuard)
{
    ScriptedLotWindowDialogs dialogs;
    dialogs.onScanner = [](KV40&) { throw std::runtime_error("lettore guasto"); };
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
