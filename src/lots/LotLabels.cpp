/*
 * Prints lot labels, either as raw bytes over a serial port or as lines on a named printer, and
 * closure labels on the named printer. StampaLabel checks the entry and picks the way by
 * TipoStampanteTracciabilita; quantity settles the copies, and columnLines, weightLines and
 * totalLines build the text for both ways. Weights and totals are taken from entry.print, which
 * the caller fills beforehand. On the named printer, the one in use before is remembered, then
 * selected again after the document.
 */
#include "lots/LotLabels.h"

#include "common/ErrorBox.h"
#include "common/LinePrinter.h"
#include "common/SerialCodes.h"
#include "common/SettingDerived.h"
#include "common/Weighing.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/files/Windows1252.h"
#include "platform/serial/SerialPort.h"
#include "platform/ui/Ui.h"
#include "state/LotState.h"
#include "state/Setup.h"

#include <QStringList>

namespace talvero::lots {

namespace {

namespace mb = ui::mb;
const QString kError = QStringLiteral("Errore");

double number(const QString& text) { return basic::Val(basic::Variant(text)); }
int32_t rounded(const QString& text) { return int32_t(basic::Round(basic::Variant(number(text)))); }
bool allColumnsEmpty(const LotEntry& e)
{
    for (const LotColumn& c : e.columns)
        if (!basic::Trim(c.text).isEmpty())
            return false;
    return true;
}

// One line per filled column: its title, a blank and its text as typed.
QStringList columnLines(const LotEntry& e)
{
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        if (!basic::Trim(e.columns[i].text).isEmpty())
            lines << e.layout[i].title + QLatin1Char(' ') + e.columns[i].text;
    return lines;
}

QString total(const char* caption, const QString& value)
{
    // A total of 0 gives an empty text, not a missing entry, so the block of totals keeps its four
    // lines.
    return number(value) != 0 ? QString::fromLatin1(caption) + value : QString();
}

// The four lot totals; an empty text for a total of 0.
QStringList totalLines(const LotPrintValues& p)
{
    return {total("Totale peso acquisito g  ", p.PESOET0), total("Totale peso rilevato  g  ", p.PESORL0),
            total("Totale peso manuale   g  ", p.PESOKB0), total("Totale peso calcolato g  ", p.PesoCL0)};
}

// The weight block of a lot label: the weighing just saved, or the lot's totals for a reprint;
// an empty text stands for a blank line.
QStringList weightLines(const LotEntry& e, bool onMemo)
{
    // Both branches return four entries, which serialCopy relies on when it adds 4 to its line
    // count. For a weighing they are one for the weight, two for waste and net weight, and one for
    // the way of entry.
    const LotPrintValues& p = e.print;
    if (!onMemo)
        return totalLines(p);
    QStringList lines;
    // The measured, typed and label weights go in, in that order, but the answer is numbered
    // differently: 1 prints the label weight, 2 the measured, 3 the typed, and another value
    // leaves a blank line.
    switch (common::GetTipoPeso(rounded(p.PESORL), rounded(p.PESOKB), rounded(p.PESOET),
                                e.manualEntry ? QStringLiteral("1") : QStringLiteral("0"))) {
    case 1: lines << QStringLiteral("Peso acquisito       g   ") + p.PESOET; break;
    case 2: lines << QStringLiteral("Peso rilevato        g   ") + p.PESORL; break;
    case 3: lines << QStringLiteral("Peso manuale         g   ") + p.PESOKB; break;
    default: lines << QString(); break;
    }
    // Without waste two blank lines stand in, so the line on the way of entry stays in its place.
    if (number(p.PERSFRIDO) != 0)
        lines << QStringLiteral("Percentuale sfrido:  %   ") + p.PERSFRIDO
              << QStringLiteral("Peso calcolato (grammi): ") + p.PESOCL;
    else
        lines << QString() << QString();
    lines << (e.manualEntry ? QStringLiteral("Inserimento dati manuale") : QStringLiteral("Inserimento dati scanner"));
    return lines;
}

// The copies of the print: asked (false when none were chosen) or, for a lot label not asked,
// LabelQty.
bool quantity(LabelDevices& d, bool ask, bool lotLabel)
{
    // A closure label that does not ask falls through both branches and keeps the copies of the
    // call before; chiusurelotto depends on that for its second lot onwards. An answer of 0 copies
    // means the print is given up.
    if (ask) {
        d.copies = d.askQuantity();
        return d.copies != 0;
    }
    if (lotLabel)
        d.copies = settings::setup().LabelQty;
    return true;
}

// Puts the print department back to the window's own. It can differ, as chiusurelotto writes a
// stored lot's CODREP there.
void resetDepartment(LotEntry& e) { e.print.Reparto = int16_t(number(e.department)); }

QByteArray bytes(const QString& text) { return files::ToWindows1252(text); }
QByteArray line(const QString& text) { return bytes(text) + "\r\n"; }

// One copy of the serial label; false when the port failed (the rest of the label skipped).
bool serialCopy(const LotEntry& e, LabelDevices& d, const serial::PortSettings& settings, bool onMemo)
{
    // The port is opened and closed again for each copy, so a copy depends on the one before just
    // through StampanteInizializzata.
    const std::unique_ptr<serial::SerialPort> port = d.port();
    if (!port || !port->open(settings))
        return false;
    const auto send = [&](const QByteArray& b) { return port->write(b); };
    // After the first failed write the && chains skip the sends that remain, while the waits and
    // the close still run, so the port is not left open.
    bool ok = true;
    // The setup goes out once and is remembered in a flag outside this call. The flag is set when
    // both sequences were sent, so after a failure the next copy tries the setup again.
    if (!StampanteInizializzata) {
        ok = send(QByteArray("\x1B\x40\x0A", 3));
        d.wait(2000);
        // The length is given explicitly because the sequence holds a zero byte, where a plain C
        // string would end.
        ok = ok && send(QByteArray("\x1B\x43\x00\x0A", 4));
        StampanteInizializzata = ok;
    }
    ok = ok && send("\x1B\x48\x33");
    ok = ok && send("\x0E" + bytes(settings::setup().PuntoVendita) + "\x0F\r\n");
    if (e.print.Reparto > 0)
        ok = ok && send(line(QStringLiteral("Reparto: ") + QString::number(e.print.Reparto)));
    ok = ok && send("\x1B\x48\x32");
    int count = 0;
    for (const QString& text : columnLines(e)) {
        ok = ok && send(line(text));
        ++count;
    }
    for (const QString& text : weightLines(e, onMemo))
        ok = ok && send(line(text.isEmpty() ? QStringLiteral(" ") : text));
    // Adds the four weight lines. With 3 filled columns count is 7, n runs from 8 to 11 and four
    // blank lines bring the label to eleven; with 6 columns count is 10 and no blank line is
    // added. count itself does not change in the loop.
    count += 4;
    // Short labels reach eleven lines.
    for (int n = count + 1; count < 10 && n <= 11; ++n)
        ok = ok && send(" \r\n");
    ok = ok && send("\x1B\x48\x33");
    ok = ok && send("\x0E");
    ok = ok && send(line(QStringLiteral("CODICE BREVE: ") + QString::number(int32_t(number(e.row)))));
    ok = ok && send("\x0F");
    ok = ok && send("\x1B\x48\x31" + QByteArray(8, '\x0A'));
    d.wait(100);
    port->close();
    d.wait(200);
    return ok;
}

// Strict sends even a blank size through CSng and lets its error out; StampaChiusuraLabelPrinter
// catches it and drops the document. Otherwise a blank or unreadable size leaves points unset and
// the label still prints, so a bad font setting does not stop a lot label.
void applyFont(common::LinePrinter& printer, const QString& name, const QString& size, bool strict)
{
    std::optional<double> points;
    if (strict || !basic::Trim(size).isEmpty()) {
        try {
            points = basic::CSng(basic::Variant(size));
        } catch (const basic::BasicError&) {
            if (strict)
                throw;
        }
    }
    printer.setFont(basic::Trim(name), points);
}

// The column lines, padded with empty lines to eight.
void printColumns(common::LinePrinter& printer, const LotEntry& e)
{
    const QStringList lines = columnLines(e);
    for (const QString& text : lines)
        printer.line(text);
    // With 3 filled columns 5 empty lines follow, so what comes next starts at the same height for
    // up to eight columns. Nine or more are printed in full and push it down.
    for (qsizetype n = lines.size(); n < 8; ++n)
        printer.line(QString());
}

}  // namespace

std::optional<serial::PortSettings> PW72PortSettings()
{
    const auto& s = settings::setup();
    std::optional<serial::PortSettings> p = common::PortSettingsOf({.port = s.PW72ComPort,
                                                                      .baudRate = s.PW72BaudRate,
                                                                      .parity = s.PW72Parity,
                                                                      .bitsPerByte = s.PW72BitsPerByte,
                                                                      .stopBit = s.PW72StopBit});
    // No settings come back when PortSettingsOf yields none; StampaLabelNew then reports it like a
    // port that failed.
    if (p)
        p->softwareFlow = true;  // XON/XOFF
    return p;
}

// The common way in for a lot label. With thirty blank columns it tells the user to choose a lot;
// with a row of 0 or less it returns without a word. Type 0 prints over the serial port, type 1 on
// the named printer if LabelPrinterName is not blank, and other settings print nothing. onMemo
// true prints the weighing just saved, false the lot's totals.
void StampaLabel(LotEntry& entry, LabelDevices& devices, bool onMemo, bool askQuantity)
{
    if (allColumnsEmpty(entry)) {
        ui::MsgBox(QStringLiteral("Selezionare un lotto memorizzato."), mb::Exclamation, QStringLiteral("ATTENZIONE"));
        return;
    }
    if (number(entry.row) <= 0)
        return;
    const auto& s = settings::setup();
    if (s.TipoStampanteTracciabilita == 0)
        StampaLabelNew(entry, devices, onMemo, askQuantity);
    else if (s.TipoStampanteTracciabilita == 1 && !basic::Trim(s.LabelPrinterName).isEmpty())
        StampaLabelPrinter(entry, devices, onMemo, askQuantity);
}

void StampaLabelNew(LotEntry& entry, LabelDevices& devices, bool onMemo, bool askQuantity)
{
    if (!quantity(devices, askQuantity, true))
        return;
    const std::optional<serial::PortSettings> settings = PW72PortSettings();
    // Each copy sends the whole label again. With copies at 0, as LabelQty may set it, the loop
    // does not run and no message shows.
    for (int copy = 1; copy <= devices.copies; ++copy) {
        // A port that fails loses the label: told once, the copies left not tried.
        if (!settings || !serialCopy(entry, devices, *settings, onMemo)) {
            ui::MsgBox(QStringLiteral("Errore di comunicazione con la stampante etichette"), mb::Critical, kError);
            break;
        }
    }
    // Reached after a failed copy too, so the next print starts from the window's department.
    resetDepartment(entry);
}

void StampaLabelPrinter(LotEntry& entry, LabelDevices& devices, bool onMemo, bool askQuantity)
{
    if (!quantity(devices, askQuantity, true))
        return;
    const auto& s = settings::setup();
    common::LinePrinter& printer = *devices.printer;
    // Read before select, which changes the current printer; it is the name given back at the end.
    const QString remembered = printer.current();
    if (!printer.select(s.LabelPrinterName)) {
        ui::MsgBox(QStringLiteral("Non è stato possibile cambiare il tipo di stampante"), mb::Critical, kError);
        return;
    }
    const LotPrintValues& p = entry.print;
    // The copies are a setting of a single document here, where the serial way repeats the label.
    printer.setCopies(devices.copies);
    applyFont(printer, s.LabelPrinterHeaderFontName, s.LabelPrinterHeaderFontSize, false);
    printer.line(s.PuntoVendita);
    applyFont(printer, s.LabelPrinterFooterFontName, s.LabelPrinterFooterFontSize, false);
    if (p.Reparto > 0)
        printer.line(QStringLiteral("REPARTO  : ") + QString::number(p.Reparto) + QLatin1Char(' '));
    // Row 12 gives "COD. BREVE: 12", followed by the Denominazione in brackets when IsPQC holds
    // and there is one.
    QString code = QStringLiteral("COD. BREVE: ") + QString::number(p.Riga);
    if (common::IsPQC() && !p.Denominazione.isEmpty())
        code += QStringLiteral("    (") + p.Denominazione + QLatin1Char(')');
    printer.line(code);
    applyFont(printer, s.LabelPrinterDetailFontName, s.LabelPrinterDetailFontSize, false);
    printer.line(QString());
    printColumns(printer, entry);
    for (const QString& text : weightLines(entry, onMemo))
        printer.line(text);
    printer.endDocument();
    // The document is ended first, so it belongs wholly to the label printer before the former one
    // comes back.
    if (!printer.select(remembered))
        ui::MsgBox(QStringLiteral("Non è stato possibile ripristinare il tipo di stampante"), mb::Critical, kError);
    resetDepartment(entry);
}

// The result steers chiusurelotto: Printed clears the lot's mark and goes on, Abandoned (no copies
// chosen) brings its question about the marks, and Failed stops the run with the marks kept. The
// user has already seen a message box when Failed comes back, so the caller shows none of its own.
int16_t StampaChiusuraLabelPrinter(LotEntry& entry, LabelDevices& devices, bool askQuantity)
{
    if (!quantity(devices, askQuantity, false))
        return closure::Abandoned;
    const auto& s = settings::setup();
    common::LinePrinter& printer = *devices.printer;
    const QString remembered = printer.current();
    if (!printer.select(s.LabelPrinterName)) {
        ui::MsgBox(QStringLiteral("Stampante non trovata"), mb::Critical, kError);
        return closure::Failed;
    }
    const LotPrintValues& p = entry.print;
    try {
        printer.setCopies(devices.copies);
        // Strict fonts: a size that cannot be read raises into the catch below, so no closure
        // label goes out with a font other than the one set.
        applyFont(printer, s.LabelPrinterHeaderFontName, s.LabelPrinterHeaderFontSize, true);
        printer.line(s.PuntoVendita);
        applyFont(printer, s.LabelPrinterFooterFontName, s.LabelPrinterFooterFontSize, true);
        printer.line(QStringLiteral("CHIUSURA COD. BREVE: ") + QString::number(p.Riga));
        if (p.Reparto > 0)
            printer.line(QStringLiteral("REPARTO: ") + QString::number(p.Reparto));
        applyFont(printer, s.LabelPrinterDetailFontName, s.LabelPrinterDetailFontSize, true);
        // Without a Denominazione to show an empty line is printed, so the column texts start at
        // the same height on either kind of label.
        printer.line(common::IsPQC() && !p.Denominazione.isEmpty() ? QLatin1Char('(') + p.Denominazione + QLatin1Char(')')
                                                                   : QString());
        printer.line(QString());
        printColumns(printer, entry);
        printer.line(QStringLiteral("Numero inserimenti       ") + QString::number(p.NumRec));
        for (const QString& text : totalLines(p))
            printer.line(text);
        printer.endDocument();
    } catch (const basic::BasicError& error) {
        // The document begun is dropped and the program's printer given back before the box.
        printer.abortDocument();
        printer.select(remembered);
        common::Show(common::ErrorBoxForm::Debug().joinedBy(QStringLiteral(": "), QStringLiteral("\r")).titled(kError),
                     QStringLiteral("Stampa su chiusura"), error);
        return closure::Failed;
    }
    if (!printer.select(remembered)) {
        ui::MsgBox(QStringLiteral("Non è stato possibile ripristinare la stampante di default"), mb::Critical, kError);
        return closure::Failed;
    }
    return closure::Printed;
}

}  // namespace talvero::lots
