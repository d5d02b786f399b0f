// The scanner window over the lot window: barcodes typed by a keyboard scanner or sent by a
// serial one (a pseudo-terminal), the label handed to the lot window or stored at once.
#include "lotwindow/forms/PQCScn.h"

#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "platform/inifile/SettingsFile.h"
#include "state/LotState.h"
#include "state/Setup.h"
#include "state/TraceLogState.h"
#include "support/HeldDatabase.h"
#include "support/PseudoTerminal.h"
#include "support/SimulatedNetwork.h"
#include "lotwindow/forms/KV40.h"
#include "lotwindow/forms/KV40Fixture.h"
#include "lotwindow/forms/ScriptedLotWindowDialogs.h"
#include "transfer/forms/ViewLog.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

namespace mb = ui::mb;
using lotwindow::KV40;
using lotwindow::PQCScn;

class PQCScnRoad : public KV40Test {
protected:
    PQCScnRoad()
    {
        auto& s = settings::setup();
        s.EAN128 = 1;
        s.EAN128CharSeparator = 29;
        s.EAN13Lenght = 13;
        columns(3);
        // Column 1 takes the lot code; column 2 the country of cutting, else the slaughter date.
        exec(QStringLiteral("UPDATE RTRC SET CODICE2 = '8', BCODICE2 = '2' WHERE RIGA = 0"));
        exec(QStringLiteral("INSERT INTO TRCISO VALUES ('380', 'IT', 'ITA', 'ITALIA')"));
        dialogs.onScanner = lotwindow::OpenScannerWindow;
        transfer::InstallViewLogOpener();
    }
    ~PQCScnRoad() override { common::ResetTraceLogState(); }

    // A barcode as the scanner types it, its separators (GS) too, ended by a carriage return.
    static void scan(PQCScn& w, const QString& barcode)
    {
        for (const QChar ch : barcode) {
            if (ch == QChar(29))
                QTest::sendKeyEvent(QTest::Click, w.Text1, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            else
                QTest::keyClicks(w.Text1, QString(ch));
        }
        QTest::keyClick(w.Text1, Qt::Key_Return);
    }
    QString lots() { return value("SELECT COUNT(*) FROM RTRC WHERE RIGA > 0"); }
    QString traceLog()
    {
        QFile file(shop.file(QStringLiteral("LOGTRACE.APP")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    ScriptedLotWindowDialogs dialogs;
};

TEST_F(PQCScnRoad, AKeyboardLabelOfTwoBarcodesFillsTheColumnsAndStoresNothing)
{
    settings::setup().TipoScanner = 0;
    road.onWindow([&](QWidget& window) {
        auto& w = static_cast<PQCScn&>(window);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Acquisizione da Scanner collegato a tastiera"));
        EXPECT_FALSE(w.Command1[0]->isEnabled());
        scan(w, QStringLiteral("10lotto7"));
        QTest::keyClicks(w.Text1, QStringLiteral("1124"));
        EXPECT_EQ(w.Text1->toPlainText(), QStringLiteral("1124"));
        EXPECT_EQ(w.List1->count(), 4);
        QTest::keyClicks(w.Text1, QStringLiteral("01053102001500426380"));
        QTest::keyClick(w.Text1, Qt::Key_Return);
        EXPECT_EQ(w.List1->count(), 0);
        EXPECT_EQ(w.Label1->text(), QStringLiteral("CODICE LOTTO: LOTTO7\nDATA DI MACELLAZIONE: 240105\n"
                                                   "PESO NETTO IN KG: 0015,00\n"
                                                   "PAESE DI LAVORAZIONE COMPLETA: 380-ITALIA\n"));
        SaveScreen(w, QStringLiteral("PQCScn-tastiera"));
        QTest::keyClick(w.Text1, Qt::Key_F1);
    });
    drive("3", [&](KV40& w) {
        QTest::keyClick(Focused(), Qt::Key_F7);
        EXPECT_EQ(w.Text1[0]->text(), QStringLiteral("LOTTO7"));  // in capitals
        EXPECT_EQ(w.Text1[1]->text(), QStringLiteral("ITALIA"));  // AI 426 fills the cutting country too
        EXPECT_EQ(w.LabelPesoET->text(), QStringLiteral("15000"));
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(lots(), QStringLiteral("0"));
    EXPECT_FALSE(common::LogTraceOn);
}

TEST_F(PQCScnRoad, TheSecondFieldFillsAColumnWhoseFirstIsBlank)
{
    settings::setup().TipoScanner = 0;
    road.onWindow([&](QWidget& window) {
        auto& w = static_cast<PQCScn&>(window);
        scan(w, QStringLiteral("10L9") + QChar(29) + QStringLiteral("11240105"));
        Click(*w.Command1[0]);
    });
    drive("3", [&](KV40& w) {
        QTest::keyClick(Focused(), Qt::Key_F7);
        EXPECT_EQ(w.Text1[1]->text(), QStringLiteral("240105"));
        EXPECT_EQ(w.LabelPesoET->text(), QStringLiteral("0"));
        Click(*w.Command1[4]);
    });
}

// Another station holding the database past the busy wait. Opened then, the window says so and
// leaves the short code alone; in cumulative mode a complete label is told in the lot window's box
// and stored nowhere, the short code staying on the free row. Once the database is free F7 opens
// and the label scanned again is stored on that row; lot 1 stays as it was.
TEST_F(PQCScnRoad, UnderAHeldDatabaseNothingIsStoredAndTheShortCodeStays)
{
    auto& s = settings::setup();
    s.TipoScanner = 0;
    s.PQC = 3;
    lot(3, 1, 11, 0, 0, "VECCHIO", "L1", "ORIGINE");
    lot(3, 4, 14, 0, 0, "ULTIMO", "L4", "ORIGINE");  // the newest lot: the free row is 5
    HeldDatabase other(db(), shop.databaseFile());
    const QString label = QStringLiteral("10LOTTO8") + QChar(29) + QStringLiteral("11240105");
    QStringList shortCodes;
    road.answer(mb::OK, QStringLiteral("Archivio in uso"));  // F7
    road.onWindow([&](QWidget& window) {
        auto& w = static_cast<PQCScn&>(window);
        auto& lotWindow = *static_cast<KV40*>(w.parentWidget());
        shortCodes << lotWindow.Msk1->Text();
        other.hold();
        road.answer(mb::OK, QStringLiteral("Archivio in uso"));  // the label's insert
        road.onWindow([&](QWidget& log) { Click(*static_cast<transfer::ViewLog&>(log).Command1); });
        scan(w, label);
        shortCodes << lotWindow.Msk1->Text();
        other.release();
        scan(w, label);
        shortCodes << lotWindow.Msk1->Text();
        QTest::keyClick(w.Text1, Qt::Key_F2);
    });
    drive("3", [&](KV40& w) {
        other.hold();
        QTest::keyClick(w.txtDescrizione, Qt::Key_F7);
        shortCodes << w.Msk1->Text();
        other.release();
        QTest::keyClick(w.txtDescrizione, Qt::Key_F7);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(road.boxes, (QStringList(2, QStringLiteral("Errore|Archivio in uso da un'altra postazione, riprovare"))));
    EXPECT_EQ(shortCodes, (QStringList{"5", "5", "5", "6"}));
    EXPECT_EQ(value("SELECT GROUP_CONCAT(RIGA || ' ' || RIGA1 || ' ' || DESSHS, '|') FROM RTRC WHERE RIGA > 0"),
              QStringLiteral("1 L1 VECCHIO|4 L4 ULTIMO|5 LOTTO8 "));
    EXPECT_EQ(TransferLogTexts().filter(QStringLiteral("Errore non gestito")), QStringList{});
}

class PQCScnSerial : public PQCScnRoad {
protected:
    PQCScnSerial()
    {
        auto& s = settings::setup();
        s.TipoScanner = 1;
        s.ScannerComPort = 1;
        s.ScannerBaudRate = 5;
        s.ScannerBitsPerByte = 3;
        inifile::writeValue(shop.file(QStringLiteral("TALVERO.INI")), QStringLiteral("PorteSeriali"),
                            QStringLiteral("COM1"), terminal.device());
    }
    // The bytes as the scanner sends them, once the window has taken them in.
    void send(PQCScn& w, const QByteArray& bytes)
    {
        terminal.write(bytes);
        QTest::qWait(300);
        (void)w;
    }
    PseudoTerminal terminal;
};

TEST_F(PQCScnSerial, CumulativeModeStoresEachCompleteLabelOnceAndLogsIt)
{
    ASSERT_FALSE(terminal.device().isEmpty());
    settings::setup().PQC = 3;
    QString shortCodeOpen, shortCodeAfter;
    road.onWindow([&](QWidget& window) {
        auto& w = static_cast<PQCScn&>(window);
        QTest::qWait(100);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Acquisizione da Scanner collegato a COM1"));
        send(w, "10LOTTO8\r\n");  // column 2 still empty: nothing stored
        EXPECT_EQ(lots(), QStringLiteral("0"));
        SaveScreen(w, QStringLiteral("PQCScn-seriale"));
        send(w, "11240105\r\n");
        EXPECT_EQ(lots(), QStringLiteral("1"));
        EXPECT_EQ(w.Label1->text(), QString());
        shortCodeAfter = static_cast<KV40*>(w.parentWidget())->Msk1->Text();
        send(w, "10LOTTO8\r\n11240105\r\n");  // the same label again
        EXPECT_EQ(lots(), QStringLiteral("1"));
        QTest::keyClick(w.Text1, Qt::Key_F2);
    });
    road.onWindow([&](QWidget& log) {
        auto& view = static_cast<transfer::ViewLog&>(log);
        Click(*view.Command1);
    });
    drive("3", [&](KV40& w) {
        shortCodeOpen = w.Msk1->Text();
        QTest::keyClick(Focused(), Qt::Key_F7);
        // Esci gives back what the short code was before the window last moved it on.
        EXPECT_EQ(w.Msk1->Text(), shortCodeAfter);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(value("SELECT RIGA || '|' || RIGA1 || '|' || RIGA2 FROM RTRC WHERE RIGA > 0"),
              shortCodeOpen + QStringLiteral("|LOTTO8|240105"));
    EXPECT_EQ(shortCodeAfter, QString::number(shortCodeOpen.toInt() + 1));
    const QString log = traceLog();
    for (const char* line : {"Acquisizione da Scanner ", "Inizio: 10-03-2026 10:00:00", "NUOVO LOTTO INSERITO SULLA RIGA: ",
                             "ETICHETTA DUPLICATA, LOTTO NON INSERITO", "Terminato: 10-03-2026 10:00:00"})
        EXPECT_TRUE(log.contains(QString::fromLatin1(line))) << line << "\n" << log.toStdString();
}

TEST_F(PQCScnSerial, AFarEndThatHangsUpIsToldOnceAndTheWindowStays)
{
    ASSERT_FALSE(terminal.device().isEmpty());
    road.onWindow([&](QWidget& window) {
        auto& w = static_cast<PQCScn&>(window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.windowTitle().endsWith(QStringLiteral("COM1")); }));
        terminal.hangUp();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !road.boxes.isEmpty(); }, 10000));
        EXPECT_TRUE(w.isVisible());
        QTest::keyClick(w.Text1, Qt::Key_F2);
    });
    road.answer(mb::OK, QStringLiteral("Errore durante l'acquisizione dallo scanner "));
    drive("3", [&](KV40& w) {
        QTest::keyClick(Focused(), Qt::Key_F7);
        Click(*w.Command1[4]);
    });
    ASSERT_EQ(road.boxes.size(), 1);
    EXPECT_TRUE(road.boxes[0].startsWith(QStringLiteral("Errore|Errore durante l'acquisizione dallo scanner ")))
        << road.boxes[0].toStdString();
    EXPECT_EQ(road.icons.value(0), mb::Critical);
}

TEST_F(PQCScnSerial, APortThatCannotOpenClosesTheWindow)
{
    inifile::writeValue(shop.file(QStringLiteral("TALVERO.INI")), QStringLiteral("PorteSeriali"), QStringLiteral("COM1"),
                        shop.file(QStringLiteral("nessuna-porta")));
    // The box comes as the window opens; the window closes after it.
    road.answer(mb::OK, QStringLiteral("E' accaduto un'errore inizializzando la comunicazione con lo scanner. Impossibile continuare"));
    drive("3", [&](KV40& w) {
        QTest::keyClick(Focused(), Qt::Key_F7);
        EXPECT_EQ(road.boxes.filter(QStringLiteral("Errore|E' accaduto")).size(), 1);
        Click(*w.Command1[4]);
    });
}

}  // namespace
}  // namespace talvero::test
