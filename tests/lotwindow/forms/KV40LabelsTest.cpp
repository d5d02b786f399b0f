// The lot window's labels and closures as the operator prints them: F8 and F6 on the stand-in
// printer (a PDF in STAMPE, read back), the copies asked in the label-count dialog.
#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/SelectPrinter.h"
#include "common/forms/TypedRoad.h"
#include "state/LotState.h"
#include "state/Setup.h"
#include "support/LotNetworks.h"
#include "support/PdfText.h"
#include "lotwindow/forms/KV40.h"
#include "lotwindow/forms/KV40Fixture.h"
#include "lotwindow/forms/KV40Labels.h"
#include "lotwindow/forms/NETIC.h"
#include "lotwindow/forms/ScriptedLotWindowDialogs.h"

#include <QDir>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

namespace mb = ui::mb;
using lotwindow::KV40;

const QString kOffer = QStringLiteral("Sono stati trovati uno o più lotti non chiusi,\rVuoi effettuare la stampa con le chiusure ?");

// Two lots of department 3, rows 12 and 13, both marked for closure through CLOSE_LOT, with the
// label printer set to the PDF one. Lot 12 has three weighings and lot 13 none, so the labels can
// be told apart by their counts and totals as well as by their row.
class KV40Labels : public KV40Test {
protected:
    KV40Labels()
    {
        auto& s = settings::setup();
        s.StampaChiusuraTrace = 1;
        s.TipoStampanteTracciabilita = 1;
        s.LabelPrinterName = common::kPdfPrinterName;
        s.PuntoVendita = QStringLiteral("MACELLERIA");
        s.LabelPrinterHeaderFontSize = QStringLiteral("14");
        s.LabelPrinterFooterFontSize = QStringLiteral("12");
        s.LabelPrinterDetailFontSize = QStringLiteral("9");
        dialogs.printLabels([](int) {});
        columns(3);
        lot(3, 12, 112, 0, 0, QStringLiteral("BOVINO"), QStringLiteral("L12"), QStringLiteral("IRLANDA"));
        lot(3, 13, 113, 0, 0, QStringLiteral("SUINO"), QStringLiteral("L13"), QStringLiteral("ITALIA"));
        // The weighings carry serial 112, the serial of the lot on row 12. They add up to 1000 +
        // 1200 + 1300 = 3500, the total the labels are expected to show, with 3 as the number of
        // entries.
        for (int weight : {1000, 1200, 1300})
            exec(QStringLiteral("INSERT INTO RTRC_REG (SERIALNUMBER, CODREP, CODGM, RIGA, TIPOPESO, PESOET, PESORL, "
                                "PESOKB, PESOCL) VALUES (112, 3, 0, 12, 1, %1, 0, 0, %1)")
                     .arg(weight));
        exec(QStringLiteral("UPDATE RTRC SET CLOSE_LOT = 1"));  // row 0 too: never printed
        // Kept so that a test can check that printing a label leaves the program's own printer as
        // it was.
        before = common::ProgramPrinterName();
    }
    void SetUp() override
    {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            GTEST_SKIP() << "a printer is installed";
    }
    // The label-count dialog answered with `copies`.
    void copies(const QString& count)
    {
        // The dialog opens long after this method has returned, so the count is captured by value.
        // The cast to NETIC is unchecked: the window that meets this step must be the label-count
        // dialog, which makes the order of the scripted steps matter.
        road.onWindow([count](QWidget& w) {
            auto& dialog = static_cast<lotwindow::NETIC&>(w);
            Retype(*dialog.Msk1, count);
            QTest::keyClick(dialog.Msk1, Qt::Key_Return);
        });
    }
    // The newest label's text, its blanks run together (a proportional font).
    QString printed(const QString& screen = {}) { return TakePrintedText(stampe(), screen).simplified(); }
    QString stampe() const { return shop.file(QStringLiteral("STAMPE")); }
    int pdfs() const { return int(QDir(stampe()).entryList({QStringLiteral("*.pdf")}).size()); }
    // Gives "row:mark" pairs such as "0:1 12:0 13:0". The inner query sorts by RIGA so that the
    // joined text comes out in row order.
    QString marks() { return value("SELECT GROUP_CONCAT(RIGA || ':' || CLOSE_LOT, ' ') FROM (SELECT * FROM RTRC ORDER BY RIGA)"); }
    // Tab takes the focus off Msk1, so the function key that follows is sent to whichever control
    // Focused() returns, as it would be for an operator.
    void showRow(KV40& w, const QString& row)
    {
        Retype(*w.Msk1, row);
        Tab();
    }

    QString before;
    ScriptedLotWindowDialogs dialogs;
};

TEST_F(KV40Labels, WithTheSettingOffF8PrintsTheLotLabelAndAsksNothing)
{
    // Overrides the 1 set by the fixture. The lots are still marked for closure, but no answer to
    // the offer is scripted because none is expected.
    settings::setup().StampaChiusuraTrace = 0;
    settings::setup().PQC = 1;
    exec(QStringLiteral("UPDATE RTRC SET PQCCOL = 1 WHERE RIGA = 12"));
    copies(QStringLiteral("1"));
    drive("3", [&](KV40& w) {
        showRow(w, QStringLiteral("12"));
        QTest::keyClick(Focused(), Qt::Key_F8);
        Click(*w.Command1[4]);
    });
    const QString text = printed(QStringLiteral("KV40-etichetta-lotto"));
    EXPECT_TRUE(text.contains(QStringLiteral("MACELLERIA"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("COD. BREVE: 12"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("LOTTO L12"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Totale peso acquisito g 3500"))) << text.toStdString();
    // A plain lot label closes nothing: the marks are the ones the fixture set.
    EXPECT_EQ(marks(), QStringLiteral("0:1 12:1 13:1"));
    EXPECT_EQ(common::ProgramPrinterName(), before);
}

TEST_F(KV40Labels, F8OffersTheClosuresAndPrintsEachLotTheCopiesAskedOnce)
{
    road.answer(mb::Yes, kOffer);
    // Scripted once for two lots: the count is asked a single time and holds for both, giving two
    // PDFs with two labels in each.
    copies(QStringLiteral("2"));
    drive("3", [&](KV40& w) {
        showRow(w, QStringLiteral("12"));
        QTest::keyClick(Focused(), Qt::Key_F8);
        EXPECT_EQ(w.Msk1->Text(), QStringLiteral("12"));
        EXPECT_EQ(w.Text1[0]->text(), QString());  // not the texts of lot 13, closed last
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(road.boxes.filter(QStringLiteral("Messaggio di servizio|Sono stati trovati")).size(), 1);
    ASSERT_EQ(pdfs(), 2);
    // The newest PDF is read first, so lot 13, closed last, comes before lot 12.
    const QString second = printed();
    const QString first = printed(QStringLiteral("KV40-chiusura"));
    EXPECT_EQ(first.count(QStringLiteral("CHIUSURA COD. BREVE: 12")), 2) << first.toStdString();  // two copies
    EXPECT_TRUE(first.contains(QStringLiteral("REPARTO: 3")));
    EXPECT_TRUE(first.contains(QStringLiteral("Numero inserimenti 3"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("Totale peso acquisito g 3500")));
    EXPECT_EQ(second.count(QStringLiteral("CHIUSURA COD. BREVE: 13")), 2) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("Numero inserimenti 0")));
    // Closing by label drops the marks of the lots printed and leaves the one on row 0.
    EXPECT_EQ(marks(), QStringLiteral("0:1 12:0 13:0"));
    EXPECT_EQ(common::ProgramPrinterName(), before);
}

TEST_F(KV40Labels, NoCopiesAndClosingAnywayDropsTheMarksWithoutALabel)
{
    road.answer(mb::Yes, kOffer);
    copies(QStringLiteral("0"));
    // The count of 0 leads to this second question, so its answer has to follow the offer and the
    // dialog in the script.
    road.answer(mb::Yes, QStringLiteral("Stampa abbandonata,\rVuoi effettuare comunque le chiusure ?"));
    drive("3", [&](KV40& w) {
        showRow(w, QStringLiteral("12"));
        QTest::keyClick(Focused(), Qt::Key_F8);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(pdfs(), 0);
    // Unlike the printed closure, closing without labels clears the mark on row 0 as well.
    EXPECT_EQ(marks(), QStringLiteral("0:0 12:0 13:0"));
}

TEST_F(KV40Labels, AMissingPrinterIsToldOnceAndEveryMarkStays)
{
    // No printer has this name, so the failure comes after the offer and the copies have been
    // answered. Two lots are due, yet the box is expected once, and with nothing printed no lot
    // loses its mark.
    settings::setup().LabelPrinterName = QStringLiteral("Nessuna");
    road.answer(mb::Yes, kOffer);
    copies(QStringLiteral("1"));
    road.answer(mb::OK, QStringLiteral("Stampante non trovata"));
    drive("3", [&](KV40& w) {
        showRow(w, QStringLiteral("12"));
        QTest::keyClick(Focused(), Qt::Key_F8);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(road.boxes.filter(QStringLiteral("Stampante non trovata")).size(), 1);
    EXPECT_EQ(pdfs(), 0);
    EXPECT_EQ(marks(), QStringLiteral("0:1 12:1 13:1"));
}

TEST_F(KV40Labels, ALotWaitingForTheScalesGetsItsLabelWithoutTheOffer)
{
    // The flag goes on lot 13 while lot 12 is the one shown: one waiting lot in the register is
    // enough to hold back the offer, and F8 falls to the plain label of the row on screen.
    exec(QStringLiteral("UPDATE RTRC SET FLAG = 1 WHERE RIGA = 13"));
    copies(QStringLiteral("1"));
    drive("3", [&](KV40& w) {
        showRow(w, QStringLiteral("12"));
        QTest::keyClick(Focused(), Qt::Key_F8);
        Click(*w.Command1[4]);
    });
    EXPECT_TRUE(printed().contains(QStringLiteral("COD. BREVE: 12")));
    EXPECT_EQ(marks(), QStringLiteral("0:1 12:1 13:1"));
}

class KV40ClosuresOnSend : public KV40Labels {
protected:
    KV40ClosuresOnSend()
    {
        // Leaves lot 12 as the one lot to close, while the tests stand on row 13, so a closure
        // that spills into the entry fields shows up.
        exec(QStringLiteral("UPDATE RTRC SET CLOSE_LOT = 0 WHERE RIGA = 13"));
        // Flags lot 12 as waiting to be sent. At F8 a waiting lot holds back the closures; at F6
        // its closure is printed and the send then brings FLAG back to 0.
        exec(QStringLiteral("UPDATE RTRC SET FLAG = 1, FLGUPD = 0 WHERE RIGA = 12"));
    }
    LotSendScope send;
    LotNetworks networks{shop};
};

TEST_F(KV40ClosuresOnSend, F6PrintsTheClosuresLeavesAnEmptyEntryAndSendsTheLots)
{
    // No answer to an offer is scripted before this: F6 goes straight to the label count.
    copies(QStringLiteral("1"));
    drive("3", [&](KV40& w) {
        showRow(w, QStringLiteral("13"));
        QTest::keyClick(Focused(), Qt::Key_F6);
        EXPECT_EQ(w.Msk1->Text(), QStringLiteral("13"));
        EXPECT_EQ(w.Text1[0]->text(), QString());
        // Zero shows that the 3500 g of the closed lot 12 did not stay behind in the entry.
        EXPECT_EQ(w.entry().netTotal, QStringLiteral("0"));
        Click(*w.Command1[4]);
    });
    EXPECT_TRUE(printed().contains(QStringLiteral("CHIUSURA COD. BREVE: 12")));
    EXPECT_EQ(marks(), QStringLiteral("0:1 12:0 13:0"));
    EXPECT_EQ(value("SELECT FLAG FROM RTRC WHERE CODREP = 3 AND RIGA = 12"), QStringLiteral("0"));
    // The next F1 would have stored the closed lot's texts on row 13: nothing is left to store.
    EXPECT_EQ(value("SELECT RIGA1 FROM RTRC WHERE CODREP = 3 AND RIGA = 13"), QStringLiteral("L13"));
}

}  // namespace
}  // namespace talvero::test
