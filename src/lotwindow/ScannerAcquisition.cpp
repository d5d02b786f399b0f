/*
 * Collects scanner keystrokes into barcodes, gathers their fields and copies them into the lot
 * entry's columns. Form_Load prepares the state, keyPress parses a barcode at each carriage
 * return, and Accetta moves the gathered fields into the entry and empties them. In cumulative
 * mode (PQC 3) keyPress calls Accetta by itself once CheckEndTest finds every mapped column
 * served, and the lot is inserted at once. Esci ends the session, switching the trace log off and
 * putting a short code back.
 */
#include "lotwindow/ScannerAcquisition.h"

#include "common/HandlerErrors.h"
#include "common/SerialCodes.h"
#include "common/TraceLog.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/clock/Clock.h"
#include "platform/files/ProgramFolder.h"
#include "platform/serial/SerialPort.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "lots/LotEntry.h"

#include <QFile>

namespace talvero::lotwindow {

namespace {

// The lot window's own special columns, which take nothing from a label.
bool specialCode(const QString& code)
{
    static const QStringList special{QStringLiteral("99"), QStringLiteral("98"), QStringLiteral("96"),
                                     QStringLiteral("95"), QStringLiteral("94"), QStringLiteral("93")};
    return special.contains(code);
}

void log(const QString& text)
{
    try {
        common::LogTrace(text);
    } catch (const basic::BasicError&) {
        // a log that cannot be written loses the line
    }
}

QString stamp() { return clock::Now().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss")); }

// The value of the label field a mapping text names, "" when it names none.
QString mapped(const LabelFields& fields, const QString& code)
{
    if (!basic::IsNumeric(basic::Variant(code)))
        return {};
    // Only 0 to 99 may index the table; a code such as "100" gives "".
    const double n = basic::Val(basic::Variant(code));
    return n >= 0 && n <= 99 ? fields.ValoreCampo[size_t(n)] : QString();
}

bool blank(const QString& text) { return basic::Trim(text).isEmpty(); }

}  // namespace

ScannerAcquisition::ScannerAcquisition(LotWindowLink& lotWindow, LabelLookups lookups)
    : lot_(lotWindow), lookups_(std::move(lookups))
{}

bool ScannerAcquisition::cumulative() const { return settings::setup().PQC == 3; }

// Each call overwrites savedShortCode_, so Esci goes back to the code shown before the latest
// call, not to the one at opening.
void ScannerAcquisition::AssegnaShortcode()
{
    savedShortCode_ = lot_.shortCode();
    lot_.setShortCode(QString::number(lot_.nextShortCode()));
}

void ScannerAcquisition::clearBuffer()
{
    buffer_.clear();
    count_ = 0;
}

void ScannerAcquisition::Form_Load()
{
    common::LogTraceOn = true;
    try {
        AssegnaShortcode();
    } catch (...) {
        // The log was switched on for this session, so it must go off again when no short code
        // could be taken.
        common::LogTraceOn = false;
        throw;
    }
    panel_.clear();
    clearBuffer();
    fields_.clear();
    // A hand-pressed Accetta in cumulative mode only fills the columns.
    automatic_ = false;
}

void ScannerAcquisition::startLog()
{
    QFile::remove(files::ProgramFile(QStringLiteral("LOGTRACE.APP")));
    common::LogTraceCount = 0;
    if (!cumulative())
        return;
    log(QStringLiteral("Acquisizione da Scanner "));
    log(QStringLiteral("Inizio: ") + stamp());
}

bool ScannerAcquisition::keyPress(ushort code)
{
    // At most 100 characters are kept, but count_ goes on counting, which the carriage return
    // needs below.
    if (count_ <= 99)
        buffer_ += QChar(code);
    ++count_;
    if (code != 13)
        return false;
    // Removes the carriage return only if it was stored: as the 100th key it is in the buffer and
    // is chopped, as the 101st it never got in and nothing is cut.
    buffer_.chop(count_ <= 100 ? 1 : 0);
    const ParsedBarcode parsed = ElaboraEAN(buffer_, fields_, lookups_);
    panel_ = parsed.panel;
    if (!parsed.error.isEmpty())
        ui::MsgBox(parsed.error, ui::mb::Critical, QStringLiteral("ERRORE"));
    // Only the keystrokes go; fields_ stays, so the next barcode of the same label adds to it.
    clearBuffer();
    if (!cumulative())
        return true;
    if (CheckEndTest()) {
        automatic_ = true;
        Accetta();
        log(QString());
        common::LogTraceEvento = 99;
    }
    return true;
}

// True once each column with an ordinary code has a value under its first or second code. Columns
// without a code and special ones are skipped; a code that isn't numeric gives false, so such a
// layout is never accepted automatically.
bool ScannerAcquisition::CheckEndTest() const
{
    const lots::LotEntry& e = lot_.entry();
    for (const lots::LotColumn& column : e.columns) {
        const QString first = basic::Trim(column.code);
        if (first.isEmpty() || specialCode(first))
            continue;
        const QString second = basic::Trim(column.bcode);
        if (!basic::IsNumeric(basic::Variant(first)) || (!second.isEmpty() && !basic::IsNumeric(basic::Variant(second))))
            return false;
        if (blank(mapped(fields_, first)) && (second.isEmpty() || blank(mapped(fields_, second))))
            return false;
    }
    return true;
}

bool ScannerAcquisition::Accetta()
{
    // Short code and date are put in before the columns are filled, so columns mapped to 99 or 96
    // receive them like label values.
    fields_.ValoreCampo[99] = lot_.shortCode();
    fields_.ValoreCampo[96] = clock::Today().toString(QStringLiteral("dd-MM-yyyy"));
    lots::LotEntry& e = lot_.entry();
    const QString& weight = fields_.ValoreCampo[4];
    // Rounded to whole units, so "1250.4" becomes "1250"; a blank weight field becomes "0".
    e.setLabelWeight(blank(weight) ? QStringLiteral("0") : QString::number(basic::Val(basic::Variant(weight)), 'f', 0));
    for (lots::LotColumn& column : e.columns) {
        const QString first = mapped(fields_, column.code);
        const QString second = mapped(fields_, column.bcode);
        // The first code wins and the second is a fallback. With neither, the column keeps the
        // text it had.
        if (!blank(first))
            column.text = basic::UCase(first);
        else if (!blank(second))
            column.text = basic::UCase(second);
    }
    e.scannedLabel = panel_;
    // insertLot comes after the entry is complete, and a new short code is taken only if it
    // succeeds. A hand-pressed accept stops before it, as automatic_ is false.
    if (automatic_ && cumulative() && lot_.insertLot()) {
        try {
            AssegnaShortcode();
        } catch (const basic::BasicError& error) {
            common::TellHandlerError(error);
        }
    }
    // The next label starts from empty fields, whether or not a lot was inserted.
    clearBuffer();
    fields_.clear();
    panel_.clear();
    automatic_ = false;
    return !cumulative();
}

void ScannerAcquisition::Esci(const std::function<void()>& showLog)
{
    // The end time is written before showLog and before the log is switched off, so it's part of
    // what is shown.
    if (common::LogTraceCount > 1) {
        log(QStringLiteral("Terminato: ") + stamp());
        showLog();
    }
    common::LogTraceOn = false;
    lot_.setShortCode(savedShortCode_);
}

std::optional<serial::PortSettings> ScannerPortSettings()
{
    const auto& s = settings::setup();
    return common::PortSettingsOf({.port = s.ScannerComPort,
                                     .baudRate = s.ScannerBaudRate,
                                     .parity = s.ScannerParity,
                                     .bitsPerByte = s.ScannerBitsPerByte,
                                     .stopBit = s.ScannerStopBit});
}

}  // namespace talvero::lotwindow
