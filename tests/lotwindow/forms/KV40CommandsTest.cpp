// The lot window's commands as the operator gives them: a lot stored and sent to the simulated
// scale network, the lot list printed, the lot kinds checked before storing.
#include "lotwindow/forms/KV40.h"

#include "answers/InterpretRCmd.h"
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "reports/ReportControl.h"
#include "reports/forms/ReportPrinter.h"
#include "state/LotState.h"
#include "state/Setup.h"
#include "support/LotNetworks.h"
#include "support/PdfText.h"
#include "support/RawRows.h"
#include "support/SimulatedNetwork.h"
#include "support/WaitNotices.h"
#include "lotwindow/forms/KV40Fixture.h"
#include "lotwindow/forms/ScriptedLotWindowDialogs.h"
#include "transfer/AnswerInterpreter.h"
#include "transfer/forms/ViewLog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace talvero::test {
namespace {

namespace mb = ui::mb;
using lotwindow::KV40;

class KV40Send : public KV40Test {
protected:
    KV40Send() { columns(3); }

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
        QStringList out;
        for (QPushButton* b : w.Command1)
            if (b && b->isEnabled())
                out << b->objectName();
        return out;
    }

    LotSendScope send;
    LotNetworks networks{shop};
};

TEST_F(KV40Send, ALotTypedStoredAndSentReachesTheScales)
{
    int pressedMeanwhile = 0;
    // A second F6 while the first one runs does nothing.
    ScriptedLotWindowDialogs dialogs;
    dialogs.onClosures = [&](KV40& w) {
        EXPECT_TRUE(lots::InvioLottiInCorso);
        EXPECT_FALSE(w.Command1[5]->isEnabled());
        QTest::keyClick(w.Msk1, Qt::Key_F6);
        ++pressedMeanwhile;
    };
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
    EXPECT_EQ(pressedMeanwhile, 1);
    EXPECT_EQ(value("SELECT FLAG FROM RTRC WHERE CODREP = 3 AND RIGA = 7"), QStringLiteral("0"));
    EXPECT_THAT(LotNetworks::held(networks.ethernet, 270, LotNetworks::Shown::Key), ::testing::Contains("0003 07"));
    QFile file(settings::setup().CartellaLavoro + QStringLiteral("/CMD.TXT"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString command = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(command.contains(QStringLiteral("000270000000030007"))) << command.toStdString();
    // One transmission: one transaction on each of the three networks.
    EXPECT_EQ(TransferLogTexts().filter(QStringLiteral("INIZIO TRANSAZIONE")).size(), 3);
    EXPECT_FALSE(QFile::exists(settings::setup().LockFile));
}

TEST_F(KV40Send, AFailedTransferLeavesTheLotToSendAndTheButtonsAsTheyWere)
{
    networks.ethernet.withConfig({QStringLiteral("[Guasti]"), QStringLiteral("Codice=1")});
    road.answer(mb::OK, QStringLiteral("Errore durante il colloquio con le bilance"));
    drive("3", [&](KV40& w) {
        typeLot(w);
        const QStringList before = enabledButtons(w);
        QTest::keyClick(Focused(), Qt::Key_F6);
        EXPECT_EQ(enabledButtons(w), before);
        EXPECT_FALSE(lots::InvioLottiInCorso);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(value("SELECT FLAG FROM RTRC WHERE CODREP = 3 AND RIGA = 7"), QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(settings::setup().LockFile));
}

// One wait window while the lots go out, none left standing behind the failure box.
TEST_F(KV40Send, OneWaitNoticeWhileSendingAndNoneBehindTheFailureBox)
{
    WaitNoticeWatch watch;
    int atTheBox = -1;
    const auto send = [&](KV40& w, bool fails) {
        if (fails) {
            road.answer(mb::OK, QStringLiteral("Non ci sono variazioni"));  // the lot went out before: all again
            road.answer(mb::OK, QStringLiteral("Errore durante il colloquio con le bilance"),
                        [&](QWidget&) { atTheBox = WaitNoticesShown(); });
        }
        road.onWindow([](QWidget& log) { Click(*dynamic_cast<transfer::ViewLog&>(log).Command1); });
        QTest::keyClick(w.Msk1, Qt::Key_F6);
    };
    drive("3", [&](KV40& w) {
        typeLot(w);
        send(w, false);
        EXPECT_EQ(WaitNoticesShown(), 0);
        networks.ethernet.withConfig({QStringLiteral("[Guasti]"), QStringLiteral("Codice=1")});
        send(w, true);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(watch.whileSending, 1);
    EXPECT_EQ(atTheBox, 0);
    EXPECT_EQ(WaitNoticesShown(), 0);
}

}  // namespace
}  // namespace talvero::test

namespace talvero::test {
namespace {

class KV40Print : public KV40Test {
protected:
    KV40Print() { reports::InstallReportWindows(); }
    ~KV40Print() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                window->close();
        reports::setReportOutput(nullptr);
    }
};

// F3 opens the lot list in the report window; the same report printed to a PDF lists the lots.
TEST_F(KV40Print, TheLotListOfTheDepartment)
{
    columns(3);
    lot(3, 1, 11, 0, 1, "VITELLO", "L1");
    lot(3, 2, 12, 10, 0, "CHIUSO", "L2");
    lot(2, 1, 13, 0, 1, "ALTRO", "L1");
    QString live, every;
    drive("3", [&](KV40& w) {
        QTest::keyClick(w.Msk1, Qt::Key_F3);
        live = reports::SPOOL().SelectionFormula;
        EXPECT_EQ(reports::SPOOL().parameterFields().at(0), QStringLiteral("DescrTracVolontaria; CONFEZIONATO;TRUE"));
        EXPECT_TRUE(reports::SPOOL().ReportTitle.isEmpty());
        QTest::keyClick(w.Msk1, Qt::Key_F3, Qt::ShiftModifier);
        every = reports::SPOOL().SelectionFormula;
        EXPECT_EQ(reports::SPOOL().ReportTitle, QStringLiteral("DEBUG: Lista completa"));
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(live, QStringLiteral("{R1.CODREP} = 3 AND {R1.CODGM}  = 0 AND {R1.STATUS} < 10"));
    EXPECT_EQ(every, QStringLiteral("{R1.CODREP} = 3 AND {R1.CODGM}  = 0"));
    auto& spool = reports::SPOOL();
    spool.SelectionFormula = live;
    spool.ReportTitle.clear();
    spool.Destination = reports::ReportControl::ToFile;
    spool.PrintFileName = shop.file(QStringLiteral("lotti.pdf"));
    ASSERT_EQ(spool.PrintReport(), 0) << spool.LastErrorString.toStdString();
    const QString text = TakePrintedText(shop.path(), QStringLiteral("KV40-F3"));
    EXPECT_TRUE(text.contains(QStringLiteral("VITELLO"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("CHIUSO"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("ALTRO"))) << text.toStdString();
}

class KV40Kinds : public KV40Test {
protected:
    KV40Kinds()
    {
        settings::setup().PQC = 1;
        // Column 1 in both sets, column 2 only in the P.Q.C. one.
        columns(3, QStringLiteral("AAAA"), QStringLiteral("AA"));
    }
};

TEST_F(KV40Kinds, APackagedLotWithAColumnOfItsSetEmptyIsNotStored)
{
    road.answer(mb::OK, QStringLiteral("Valori mancanti. Controllare inserimento"));
    drive("3", [&](KV40& w) {
        Retype(*w.Msk1, QStringLiteral("5"));
        Retype(*w.Text1[1], QStringLiteral("IRLANDA"));
        QTest::keyClick(Focused(), Qt::Key_F11);
        EXPECT_EQ(w.Label1[0]->palette().color(QPalette::Window), QColor(Qt::red));
        EXPECT_TRUE(w.Label1[0]->autoFillBackground());
        EXPECT_FALSE(w.Label1[1]->autoFillBackground());
        // A new row clears the marks.
        Retype(*w.Msk1, QStringLiteral("6"));
        EXPECT_FALSE(w.Label1[0]->autoFillBackground());
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(road.boxes, QStringList{QStringLiteral("Attenzione|Valori mancanti. Controllare inserimento")});
    EXPECT_EQ(road.icons, QList<int>{mb::Critical});
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC WHERE CODREP = 3 AND RIGA > 0"), QStringLiteral("0"));
}

// In P.Q.C. mode F1 is off on a lot; the scanner dialog (here a stand-in filling the columns as
// the real one does) still stores, as not typed by hand.
TEST_F(KV40Kinds, TheScannerStoresWhereF1IsOff)
{
    ScriptedLotWindowDialogs dialogs;
    dialogs.onScanner = [](KV40& w) {
        w.entry().columns[0].text = QStringLiteral("L5");
        w.entry().columns[1].text = QStringLiteral("IRLANDA");
        w.entry().setLabelWeight(QStringLiteral("1500"));
        w.Command1_Click(100);
    };
    drive("3", [&](KV40& w) {
        Retype(*w.Msk1, QStringLiteral("5"));
        Retype(*w.Text1[0], QStringLiteral("L5"));
        Retype(*w.MskPesoKB, QStringLiteral("1000"));
        QTest::keyClick(Focused(), Qt::Key_F1);
        EXPECT_EQ(Focused(), static_cast<QWidget*>(w.Msk1));
        EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC WHERE CODREP = 3 AND RIGA = 5"), QStringLiteral("0"));
        QTest::keyClick(w.Msk1, Qt::Key_F7);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(value("SELECT RIGA1 || '|' || INSMAN FROM RTRC WHERE CODREP = 3 AND RIGA = 5"), QStringLiteral("L5|0"));
}

// A column that row 0 leaves untitled is no column of a lot, even ticked for the packaged lots:
// without a code it does not refuse F11, with the date code 96 it takes no text (which would
// enter the checksum and make the same lot new every day).
TEST_F(KV40Kinds, AnUntitledColumnIsNoColumnOfTheLot)
{
    for (const char* code : {"", "96"}) {
        exec(QStringLiteral("DELETE FROM RTRC"));
        columns(3, QStringLiteral("AAAAAA"), QStringLiteral("AA"));
        exec(QStringLiteral("UPDATE RTRC SET CODICE3 = '%1' WHERE RIGA = 0").arg(QLatin1String(code)));
        drive("3", [&](KV40& w) {
            Retype(*w.Msk1, QStringLiteral("5"));
            Retype(*w.Text1[0], QStringLiteral("L5"));
            Retype(*w.Text1[1], QStringLiteral("IRLANDA"));
            Retype(*w.MskPesoKB, QStringLiteral("1000"));
            EXPECT_FALSE(w.Text1[2]->isVisible());
            EXPECT_FALSE(w.Check1[2]->isChecked());
            QTest::keyClick(Focused(), Qt::Key_F11);
            Click(*w.Command1[4]);
        });
        EXPECT_TRUE(road.boxes.isEmpty()) << road.boxes.join(u'\n').toStdString();
        EXPECT_EQ(value(QStringLiteral("SELECT RIGA1 || '|' || IFNULL(TRIM(RIGA3), '') || '|' || SUBSTR(NORM, 1, 6) || '|' "
                                       "|| TRIM(CODICE3) FROM RTRC WHERE CODREP = 3 AND RIGA = 5")),
                  QStringLiteral("L5||AAAA00|"))
            << code;
    }
}

struct DeclassCase {
    const char* name;
    int16_t rule;  // NoDeclassamentoPQC
    const char* box;  // part of the box shown, "" for none
    const char* stored;  // RIGA1|RIGA2 of the lot stored, "" for none
};

class KV40Declass : public KV40Kinds, public ::testing::WithParamInterface<DeclassCase> {};

// A minced lot typed with a text outside its set.
TEST_P(KV40Declass, TextsOutsideTheMincedSet)
{
    const DeclassCase& c = GetParam();
    settings::setup().NoDeclassamentoPQC = c.rule;
    if (*c.box)
        road.answer(mb::OK, QString::fromUtf8(c.box));
    drive("3", [&](KV40& w) {
        Retype(*w.Msk1, QStringLiteral("5"));
        Retype(*w.Text1[0], QStringLiteral("L5"));
        Retype(*w.Text1[1], QStringLiteral("IRLANDA"));
        Retype(*w.MskPesoKB, QStringLiteral("1000"));
        QTest::keyClick(Focused(), Qt::Key_F12);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(value("SELECT RIGA1 || '|' || IFNULL(TRIM(RIGA2), '') FROM RTRC WHERE CODREP = 3 AND RIGA = 5"),
              QString::fromUtf8(c.stored));
}

INSTANTIATE_TEST_SUITE_P(, KV40Declass,
                         ::testing::Values(DeclassCase{"EmptiedOnConfirmation", 0, "Siete sicuri?", "L5|"},
                                           DeclassCase{"Refused", 1, "Operazione non consentita.", ""},
                                           DeclassCase{"NoCheck", 2, "", "L5|IRLANDA"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talvero::test

namespace talvero::test {
namespace {

class KV40Dialogs : public KV40Test {
protected:
    KV40Dialogs()
    {
        columns(3);
        lot(3, 5, 21, 0, 0, "AGNELLO", "L5");
    }
};

// F2's dialog (here a stand-in leaving its answer) and what the window does with the answer.
TEST_F(KV40Dialogs, TheSpecialOperationsAnswer)
{
    int16_t answer = 0;
    ScriptedLotWindowDialogs dialogs;
    dialogs.onSpecialOperations = [&](KV40&) { return answer; };
    road.answer(mb::OK, QStringLiteral("Operazione annullata"));
    road.answer(mb::OK, QStringLiteral("Il lotto 5 è stato eliminato manualmente"));
    drive("3", [&](KV40& w) {
        ASSERT_EQ(w.Msk1->Text(), QStringLiteral("5"));
        QTest::keyClick(w.Msk1, Qt::Key_F2);
        answer = 1;
        QTest::keyClick(w.Msk1, Qt::Key_F2);
        // The F4 refresh: the eliminated lot is listed in red.
        EXPECT_EQ(w.ListView1->item(0)->foreground(0).color(), QColor(255, 0, 0));
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(road.boxes, (QStringList{QStringLiteral("Messaggio di servizio|Operazione annullata"),
                                       QStringLiteral("Messaggio di servizio|Il lotto 5 è stato eliminato manualmente")}));
    EXPECT_EQ(value("SELECT FLAG FROM RTRC WHERE CODREP = 3 AND RIGA = 5"), QStringLiteral("2"));
}

// F9's weighing dialog (a stand-in answering the weight): a weight is taken, none empties the
// measured weight, 0 grams leaves it.
TEST_F(KV40Dialogs, TheTerminalWeighing)
{
    QFile(shop.file(QStringLiteral("KD_IO.DLL"))).open(QIODevice::WriteOnly);
    settings::setup().SorgentePeso = 1;
    QString weighed;
    ScriptedLotWindowDialogs dialogs;
    dialogs.onWeighing = [&](KV40&) { return lotwindow::WeighingAnswer{weighed, {}}; };
    drive("3", [&](KV40& w) {
        for (const auto& [given, measured, net] : {std::tuple{"1500", "1500", "1500"}, std::tuple{"0", "1500", "1500"},
                                                   std::tuple{"", "", "0"}}) {
            weighed = QString::fromLatin1(given);
            QTest::keyClick(w.Msk1, Qt::Key_F9);
            EXPECT_EQ(w.LabelPesoRL->text(), QString::fromLatin1(measured)) << given;
            EXPECT_EQ(w.LabelPesoCalcolato->text(), QString::fromLatin1(net)) << given;
        }
        Click(*w.Command1[4]);
    });
}

}  // namespace
}  // namespace talvero::test

namespace talvero::test {
namespace {

class KV40StoreFails : public KV40Test, public ::testing::WithParamInterface<int16_t> {};

// A lot the database refuses: the save tells its error; with the serial scanner (TipoScanner 0)
// F1 says the table could not be saved as well.
TEST_P(KV40StoreFails, TheFailureIsToldAndNothingIsStored)
{
    settings::setup().TipoScanner = GetParam();
    columns(3);
    RawExecUnchecked(db().handle(),
                     QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON RTRC BEGIN SELECT RAISE(ABORT, 'rifiutato'); END"));
    road.answer(mb::OK);  // the save's own box
    if (GetParam() == 0)
        road.answer(mb::OK, QStringLiteral("Errore durante il salvataggio della tabella RTRC"));
    drive("3", [&](KV40& w) {
        Retype(*w.Msk1, QStringLiteral("7"));
        Retype(*w.Text1[0], QStringLiteral("L7"));
        Retype(*w.MskPesoKB, QStringLiteral("1000"));
        QTest::keyClick(Focused(), Qt::Key_F1);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(road.boxes.size(), GetParam() == 0 ? 2 : 1) << road.boxes.join(u'\n').toStdString();
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC WHERE CODREP = 3 AND RIGA = 7"), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(, KV40StoreFails, ::testing::Values(int16_t(0), int16_t(1)),
                         [](const auto& info) { return info.param == 0 ? std::string("SerialScanner") : std::string("KeyboardScanner"); });

}  // namespace
}  // namespace talvero::test
