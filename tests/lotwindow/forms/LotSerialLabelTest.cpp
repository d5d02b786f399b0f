// The lot label on the PW72 label printer, read back from the other end of a pseudo-terminal.
#include "platform/inifile/SettingsFile.h"
#include "platform/serial/forms/QtSerialPort.h"
#include "state/LotState.h"
#include "state/Setup.h"
#include "support/ProgramFolder.h"
#include "support/PseudoTerminal.h"
#include "support/ScriptedUiScope.h"
#include "lots/LotLabels.h"

#include <gtest/gtest.h>

namespace talvero::lots {
namespace {

namespace mb = ui::mb;

// The Qt port, its opens and closes counted.
class CountedPort final : public serial::SerialPort {
public:
    // The counters are references to fixture members, so the totals outlive each port that the
    // factory in LotSerialLabel creates.
    CountedPort(int& opens, int& closes) : opens_(opens), closes_(closes) {}
    bool open(const serial::PortSettings& s) override
    {
        // Counted before the attempt, so a failed open counts too; the test with the missing port
        // relies on this to see 1.
        ++opens_;
        return port_.open(s);
    }
    void close() override
    {
        // Closing a port that is not open leaves the count alone, so closes pairs with successful
        // opens.
        if (port_.isOpen())
            ++closes_;
        port_.close();
    }
    bool isOpen() const override { return port_.isOpen(); }
    bool write(const QByteArray& bytes) override { return port_.write(bytes); }
    qint64 bytesAvailable() const override { return port_.bytesAvailable(); }
    QByteArray read(qint64 n) override { return port_.read(n); }
    void setDtrRts(bool on) override { port_.setDtrRts(on); }

private:
    serial::QtSerialPort port_;
    int& opens_;
    int& closes_;
};

// Puts a pseudo-terminal behind COM1 and stands in for the quantity question and the pauses, so
// that a test calls StampaLabel and compares the bytes that arrive.
class LotSerialLabel : public test::ScriptedUiTest {
protected:
    LotSerialLabel()
    {
        auto& s = settings::setup();
        // The settings are shared by the whole program; starting from defaults keeps values set by
        // another test out of the label.
        s = settings::Setup{};
        s.TipoStampanteTracciabilita = 0;
        s.PuntoVendita = QStringLiteral("MACELLERIA");
        s.PW72ComPort = 1;
        s.PW72BaudRate = 5;
        s.PW72BitsPerByte = 3;
        entry.department = QStringLiteral("3");
        // PW72ComPort is 1, and this entry leads COM1 to the pseudo-terminal, where readAll picks
        // up what was sent.
        inifile::writeValue(folder.file(QStringLiteral("TALVERO.INI")), QStringLiteral("PorteSeriali"),
                            QStringLiteral("COM1"), terminal.device());
        devices.port = [this] { return std::make_unique<CountedPort>(opens, closes); };
        // Reads copies at the time of the call, so a test can still change it after the fixture is
        // built.
        devices.askQuantity = [this] { return copies; };
        devices.wait = [this](int ms) { waits << ms; };
        entry.row = QStringLiteral("12");
        entry.print.Reparto = 3;
        entry.print.PESOET = QStringLiteral("1500");
        entry.print.PESORL = entry.print.PESOKB = entry.print.PERSFRIDO = QStringLiteral("0");
        for (int i = 0; i < 5; ++i) {
            entry.layout[i].title = QStringLiteral("COL%1").arg(i + 1);
            entry.columns[i].text = QStringLiteral("V%1").arg(i + 1);
        }
    }
    // StampanteInizializzata is no fixture member and keeps its value after a test, while the
    // first-label test needs it false at the start.
    ~LotSerialLabel() override { ResetLotState(); }

    static QByteArray line(const char* text) { return QByteArray(text) + "\r\n"; }
    // One label of the five columns after its reset sequence, if any.
    QByteArray label() const
    {
        QByteArray b = QByteArray("\x1B\x48\x33") + "\x0E" "MACELLERIA" "\x0F\r\n" + line("Reparto: 3")
            + "\x1B\x48\x32";
        for (int i = 1; i <= 5; ++i)
            b += line(QStringLiteral("COL%1 V%1").arg(i).toLatin1().constData());
        b += line("Peso acquisito       g   1500") + line(" ") + line(" ") + line("Inserimento dati scanner")
            + line(" ") + line(" ");
        // The closing \x0F comes after the line end here but before it in the heading; the
        // comparison is byte for byte, so the order matters.
        b += QByteArray("\x1B\x48\x33") + "\x0E" + line("CODICE BREVE: 12") + "\x0F" + "\x1B\x48\x31"
            + QByteArray(8, '\x0A');
        return b;
    }

    test::ProgramFolder folder;
    test::PseudoTerminal terminal;
    LabelDevices devices;
    LotEntry entry;
    int16_t copies = 1;
    int opens = 0, closes = 0;
    QList<int> waits;
};

const QByteArray kReset = QByteArray("\x1B\x40\x0A", 3);
// The length must be given: the third byte is zero, and without it the array would stop after two
// bytes.
const QByteArray kResetEnd = QByteArray("\x1B\x43\x00\x0A", 4);

TEST_F(LotSerialLabel, TheFirstLabelOfTheRunResetsThePrinterTheNextDoesNot)
{
    ASSERT_FALSE(terminal.device().isEmpty());
    StampaLabel(entry, devices, true, true);
    EXPECT_EQ(terminal.readAll().toHex(' '), (kReset + kResetEnd + label()).toHex(' '));
    // Checked before the second label, because waits keeps growing across calls.
    EXPECT_EQ(waits, (QList<int>{2000, 100, 200}));
    EXPECT_TRUE(StampanteInizializzata);
    StampaLabel(entry, devices, true, true);
    EXPECT_EQ(terminal.readAll().toHex(' '), label().toHex(' '));
}

TEST_F(LotSerialLabel, EachCopyOpensAndClosesThePort)
{
    ASSERT_FALSE(terminal.device().isEmpty());
    StampanteInizializzata = true;
    copies = 3;
    // The accented letter tests the encoding: UTF-8 would send it as two bytes, C3 A0.
    entry.columns[0].text = QStringLiteral("Vitellone à");
    StampaLabel(entry, devices, true, true);
    const QByteArray sent = terminal.readAll();
    EXPECT_EQ(opens, 3);
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(sent.count(QByteArray("CODICE BREVE: 12\r\n")), 3);
    EXPECT_EQ(sent.count(QByteArray("COL1 Vitellone \xE0\r\n")), 3);  // one byte in Windows-1252
    EXPECT_FALSE(sent.contains(kReset));
}

TEST_F(LotSerialLabel, AFillerLineOnlyForLabelsShorterThanTen)
{
    ASSERT_FALSE(terminal.device().isEmpty());
    StampanteInizializzata = true;
    // Adds columns 6 to 12 to the five filled by the fixture.
    for (int i = 5; i < 12; ++i) {
        entry.layout[i].title = QStringLiteral("C%1").arg(i + 1);
        entry.columns[i].text = QStringLiteral("X");
    }
    StampaLabel(entry, devices, false, true);  // 12 columns and 4 total lines: 16, no filler
    const QByteArray sent = terminal.readAll();
    // This pattern would also match a column line ending in a space, so the texts end in a letter
    // or digit; a filler would make it five.
    EXPECT_EQ(sent.count(QByteArray(" \r\n")), 4);  // the four empty totals
}

TEST_F(LotSerialLabel, APortThatCannotOpenIsToldOnce)
{
    // Replaces the fixture's COM1 entry with a path where nothing was created, so the open fails.
    inifile::writeValue(folder.file(QStringLiteral("TALVERO.INI")), QStringLiteral("PorteSeriali"), QStringLiteral("COM1"),
                        folder.file(QStringLiteral("nessuna-porta")));
    copies = 3;
    // Queued beforehand, since the box appears while StampaLabel is running.
    ui->answer(mb::OK);
    StampaLabel(entry, devices, true, true);
    // An assertion that stops the test, because the next lines index the first box.
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, QStringLiteral("Errore di comunicazione con la stampante etichette"));
    EXPECT_EQ(ui->boxes()[0].icon, mb::Critical);
    EXPECT_EQ(ui->boxes()[0].title, QStringLiteral("Errore"));
    // Three copies were asked for, but the first failure ends the run: one attempt and one box.
    EXPECT_EQ(opens, 1);
    // The flag stays false after a failure, so the next label still begins with the reset.
    EXPECT_FALSE(StampanteInizializzata);
}

}  // namespace
}  // namespace talvero::lots
