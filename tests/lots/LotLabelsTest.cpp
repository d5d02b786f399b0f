// The lot labels on the system printer, line by line, through a printer that records them.
#include "common/LinePrinter.h"
#include "state/LotState.h"
#include "state/Setup.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiScope.h"
#include "lots/LotLabels.h"
#include "lots/RecordingPrinter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::lots {
namespace {

namespace mb = ui::mb;
using ::testing::ElementsAreArray;
using test::RecordingPrinter;

// Runs the label code against a recording printer and a scripted quantity, both handed over
// through LabelDevices, so that lines and printer calls can be compared without a real printer.
class LotLabelsPrinter : public test::ScriptedUiTest {
protected:
    LotLabelsPrinter()
    {
        auto& s = settings::setup();
        // The settings are shared by the whole program. Starting from a fresh Setup keeps the
        // P.Q.C. mode or font size of one test out of the next.
        s = settings::Setup{};
        // With type 1 StampaLabel prints through devices.printer; with type 2 it leaves that
        // printer untouched, as a test below shows.
        s.TipoStampanteTracciabilita = 1;
        s.LabelPrinterName = QStringLiteral("Etichette");
        s.PuntoVendita = QStringLiteral("MACELLERIA");
        s.LabelPrinterHeaderFontName = QStringLiteral("Arial");
        s.LabelPrinterHeaderFontSize = QStringLiteral("14");
        s.LabelPrinterFooterFontSize = QStringLiteral("12");
        s.LabelPrinterDetailFontSize = QStringLiteral("8");
        s.Confezionato = QStringLiteral("CONFEZIONATO");
        entry.department = QStringLiteral("3");
        devices.printer = &printer;
        // The lambda reads typedQuantity when it is called, so a test can still change the answer
        // after the fixture is built.
        devices.askQuantity = [this] { return typedQuantity; };
        entry.row = QStringLiteral("12");
        entry.print.Riga = 12;
        entry.print.Reparto = 3;
        // Only the first three columns get a title and a text. The others stay empty and show up
        // as blank lines on the label.
        for (int i = 0; i < 3; ++i) {
            entry.layout[i].title = QStringLiteral("TITOLO%1").arg(i + 1);
            entry.columns[i].text = QStringLiteral("TESTO%1").arg(i + 1);
        }
    }
    ~LotLabelsPrinter() override { ResetLotState(); }

    RecordingPrinter printer;
    LabelDevices devices;
    LotEntry entry;
    int16_t typedQuantity = 2;
};

// The column block takes eight lines here: three filled ones and five blank ones that keep the
// weights below at a fixed height.
const QStringList kThreeColumnsPadded{QStringLiteral("TITOLO1 TESTO1"), QStringLiteral("TITOLO2 TESTO2"),
                                      QStringLiteral("TITOLO3 TESTO3"), {}, {}, {}, {}, {}};

TEST_F(LotLabelsPrinter, AReprintInPqcModePrintsTheKindBesideTheCodeAndTheTotals)
{
    settings::setup().PQC = 1;
    entry.print.Denominazione = QStringLiteral("CONFEZIONATO");
    // The four totals keep their places: label, measured, typed, net. The zeros of the middle two
    // print as blank lines, so the net total stays on the fourth line of the block.
    entry.print.PESOET0 = QStringLiteral("3500");
    entry.print.PESORL0 = entry.print.PESOKB0 = QStringLiteral("0");
    entry.print.PesoCL0 = QStringLiteral("3400");
    entry.print.Reparto = 0;  // no department line
    StampaLabel(entry, devices, false, true);
    QStringList expected{QStringLiteral("MACELLERIA"), QStringLiteral("COD. BREVE: 12    (CONFEZIONATO)"), {}};
    expected << kThreeColumnsPadded << QStringLiteral("Totale peso acquisito g  3500") << QString() << QString()
             << QStringLiteral("Totale peso calcolato g  3400");
    EXPECT_THAT(printer.lines, ElementsAreArray(expected));
    // The order matters: printer, copies, then the header, footer and detail fonts, the end of the
    // document, and last the printer in use before. Only the header font has a name in the
    // fixture, so the other two show nothing before the bar.
    EXPECT_EQ(printer.calls, (QStringList{QStringLiteral("select:Etichette"), QStringLiteral("copies:2"),
                                          QStringLiteral("font:Arial|14"), QStringLiteral("font:|12"),
                                          QStringLiteral("font:|8"), QStringLiteral("end"),
                                          QStringLiteral("select:Ufficio")}));
    EXPECT_EQ(entry.print.Reparto, 3);  // back to the window's department
}

TEST_F(LotLabelsPrinter, TheWeighingsLabelShowsTheWeightThatCountsAndTheWaste)
{
    // Of the three gross weights only the typed one is not zero, so the label names it as manual.
    // The net weight given fits the waste: 1200 less 5 percent is 1140.
    entry.print.PESOKB = QStringLiteral("1200");
    entry.print.PESOET = entry.print.PESORL = QStringLiteral("0");
    entry.print.PERSFRIDO = QStringLiteral("5");
    entry.print.PESOCL = QStringLiteral("1140");
    entry.manualEntry = true;
    settings::setup().LabelPrinterDetailFontSize = QStringLiteral("piccolo");  // skipped: the label still prints
    StampaLabel(entry, devices, true, true);
    // Four heading lines, eight column lines and four closing ones make 16, so the weights start
    // at index 12. The size is asserted first because the next checks index into the list.
    ASSERT_EQ(printer.lines.size(), 16);
    EXPECT_EQ(printer.lines[1], QStringLiteral("REPARTO  : 3 "));
    EXPECT_EQ(printer.lines.mid(12), (QStringList{QStringLiteral("Peso manuale         g   1200"),
                                                  QStringLiteral("Percentuale sfrido:  %   5"),
                                                  QStringLiteral("Peso calcolato (grammi): 1140"),
                                                  QStringLiteral("Inserimento dati manuale")}));
}

TEST_F(LotLabelsPrinter, NothingIsPrintedWithoutALotACodeOrCopies)
{
    // The first three calls end without a word: no copies, row 0, and then printer type 2.
    typedQuantity = 0;
    StampaLabel(entry, devices, false, true);  // no copies chosen
    entry.row = QStringLiteral("0");
    StampaLabel(entry, devices, false, true);  // no short code: no word
    settings::setup().TipoStampanteTracciabilita = 2;
    entry.row = QStringLiteral("12");
    StampaLabel(entry, devices, false, true);
    // Blank texts mean that no stored lot is on screen, and this is told even with printer type 2
    // still set. It is the only call here that shows a box, so one answer is enough.
    for (LotColumn& c : entry.columns)
        c.text = QStringLiteral("  ");
    ui->answer(mb::OK);
    StampaLabel(entry, devices, false, true);
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, QStringLiteral("Selezionare un lotto memorizzato."));
    EXPECT_TRUE(printer.lines.isEmpty());
    EXPECT_TRUE(printer.calls.isEmpty());
}

TEST_F(LotLabelsPrinter, TheClosureLabelSummarisesTheLot)
{
    // On the closure label the kind gets a line of its own under the department, where the reprint
    // puts it beside the code.
    settings::setup().PQC = 2;
    entry.print.Denominazione = QStringLiteral("CONFEZIONATO");
    entry.print.NumRec = 3;
    entry.print.PESORL0 = QStringLiteral("4100");
    EXPECT_EQ(StampaChiusuraLabelPrinter(entry, devices, true), closure::Printed);
    QStringList expected{QStringLiteral("MACELLERIA"), QStringLiteral("CHIUSURA COD. BREVE: 12"),
                         QStringLiteral("REPARTO: 3"), QStringLiteral("(CONFEZIONATO)"), {}};
    // The closing block has five places: the count, then label, measured, typed and net totals.
    // Only the measured total is set, so it stands on the third line with blank ones around it.
    expected << kThreeColumnsPadded << QStringLiteral("Numero inserimenti       3") << QString()
             << QStringLiteral("Totale peso rilevato  g  4100") << QString() << QString();
    EXPECT_THAT(printer.lines, ElementsAreArray(expected));
    EXPECT_EQ(entry.print.Reparto, 3);
    EXPECT_EQ(printer.calls.last(), QStringLiteral("select:Ufficio"));
}

TEST_F(LotLabelsPrinter, ClosureLabelFailures)
{
    // No copies: 1, nothing asked of the printer.
    typedQuantity = 0;
    // Abandoned is kept apart from Failed, so a caller can tell a user who chose no copies from a
    // label that went wrong.
    EXPECT_EQ(StampaChiusuraLabelPrinter(entry, devices, true), closure::Abandoned);
    EXPECT_TRUE(printer.calls.isEmpty());
    // Not asked: the copies chosen before stand.
    devices.copies = 2;
    // An empty font size is an error: the document dropped, the printer given back, then told.
    settings::setup().LabelPrinterFooterFontSize.clear();
    // The answer has to be queued before the call, since the error box opens inside it.
    ui->answer(mb::OK);
    EXPECT_EQ(StampaChiusuraLabelPrinter(entry, devices, false), closure::Failed);
    // Error 13 is the type mismatch raised when the empty size is turned into a number. Its number
    // and text are put after the name of the job.
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Stampa su chiusura: 13\rTipo non corrispondente"));
    EXPECT_EQ(ui->boxes().back().title, QStringLiteral("Errore"));
    // The document ends in abort and not in end, and the earlier printer is selected again even on
    // this way out.
    EXPECT_EQ(printer.calls.mid(printer.calls.size() - 2),
              (QStringList{QStringLiteral("abort"), QStringLiteral("select:Ufficio")}));
    EXPECT_TRUE(printer.calls.contains(QStringLiteral("copies:2")));
    // A printer that cannot be given back: printed, told, 2.
    settings::setup().LabelPrinterFooterFontSize = QStringLiteral("12");
    // The result is Failed although the label went out, so Failed alone does not mean that nothing
    // was printed.
    printer.failRestore = true;
    ui->answer(mb::OK);
    EXPECT_EQ(StampaChiusuraLabelPrinter(entry, devices, false), closure::Failed);
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Non è stato possibile ripristinare la stampante di default"));
    // No such printer.
    printer.failRestore = false;
    // The recording printer does not know this name, so selecting it fails and the user is told.
    settings::setup().LabelPrinterName = QStringLiteral("Manca");
    ui->answer(mb::OK);
    EXPECT_EQ(StampaChiusuraLabelPrinter(entry, devices, false), closure::Failed);
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Stampante non trovata"));
}

TEST_F(LotLabelsPrinter, PW72SettingsFollowTheStoredCodes)
{
    auto& s = settings::setup();
    s.PW72ComPort = 2;
    // The settings hold codes and not the values themselves: baud rate code 5 gives 9600, parity
    // code 2 EVEN, data bits code 3 gives 8 and stop bit code 1 gives 2.
    s.PW72BaudRate = 5;
    s.PW72Parity = 2;
    s.PW72BitsPerByte = 3;
    s.PW72StopBit = 1;
    const auto p = PW72PortSettings();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->baudRate, 9600);
    EXPECT_EQ(p->parity, QStringLiteral("EVEN"));
    EXPECT_EQ(p->dataBits, 8);
    EXPECT_EQ(p->stopBits, 2);
    EXPECT_TRUE(p->softwareFlow);
    // Parity code 5 has no meaning in the table, and one unknown code is enough to get no port
    // settings back. A caller has to test the result before using it.
    s.PW72Parity = 5;
    EXPECT_FALSE(PW72PortSettings());
}

}  // namespace
}  // namespace talvero::lots
