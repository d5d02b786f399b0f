/*
 * Drives the scale terminal for the weighing window and keeps the texts it shows. load() fills in
 * the driver's data, tick() replaces the current reading, and run() carries out one command,
 * returning true when answer_ is final. Most driver calls go through tolerant(), so a failing one
 * becomes an empty answer that the reading functions turn into their fallback. accept() works on
 * what the last tick() stored and does not weigh again.
 */
#include "lotwindow/TerminalWeighing.h"

#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/drivers/KdIo.h"
#include "platform/ui/Ui.h"

namespace talvero::lotwindow {

namespace {
const QString kNotAvailable = QStringLiteral("N/A");
const QString kTarePrompt = QStringLiteral("Digitare tara");
}  // namespace

TerminalWeighing::TerminalWeighing(drivers::KdIo& kd, AskText ask) : kd_(kd), ask_(std::move(ask)) {}

// Catches BasicError only; other exceptions pass through. An empty result then shows as "P.C." for
// the identity or "N/A" for a tare.
QString TerminalWeighing::tolerant(const std::function<QString()>& call)
{
    try {
        return call();
    } catch (const basic::BasicError&) {
        return {};
    }
}

void TerminalWeighing::load()
{
    fields_[field::Status].clear();
    fields_[field::Command].clear();
    fields_[field::Scale].clear();
    // Drops the previous reading, so that an old netNoWeight cannot make accept() refuse.
    reading_ = {};
    if (kd_.memTrace() > 0) {
        fields_[field::Driver] = QStringLiteral("Presente");
        fields_[field::Version] = kd_.getVersion();
        fields_[field::Interface] = kd_.getInterface();
        fields_[field::Identity] = TerminalIdentity(tolerant([this] { return kd_.getIdentity(QStringLiteral("010")); }));
    } else {
        fields_[field::Driver] = QStringLiteral("Non presente");
        fields_[field::Version] = fields_[field::Interface] = fields_[field::Identity] = kNotAvailable;
    }
    ScalesActive();
}

void TerminalWeighing::ScalesActive()
{
    const int scale = CurrentScale(tolerant([this] { return kd_.getActiveScales(); }));
    // -1 stands for a blank answer; the scale shown before is kept.
    if (scale >= 0)
        fields_[field::Scale] = QString::number(scale);
}

void TerminalWeighing::tick()
{
    reading_ = ReadWeightRecord(tolerant([this] { return kd_.getWeight(); }));
    fields_[field::Status] = reading_.status;
    fields_[field::Gross] = reading_.gross;
    fields_[field::Net] = reading_.net;
    fields_[field::Tare] = reading_.tare;
    fields_[field::Hires] = reading_.hires;
    // The unit fields have consecutive indexes and all show the unit of the one record.
    for (int i = field::FirstUnit; i <= field::LastUnit; ++i)
        fields_[size_t(i)] = reading_.unit;
}

void TerminalWeighing::tare(const QString& tareText)
{
    fields_[field::Command] = TareResultText(tolerant([&] { return kd_.tare(tareText); }));
}

void TerminalWeighing::changeScale()
{
    // A blank scale field reads as 0, so the search starts at 1.
    const int current = int(basic::Val(basic::Variant(fields_[field::Scale])));
    int scale = current;
    // The next scales in the order 1, 2, 3, the current one last, each once.
    for (int tried = 0; tried < 3; ++tried) {
        // From scale 2 the order is 3, 1, 2. When none can be selected, the message names the last
        // one tried.
        scale = scale % 3 + 1;
        if (SelectionSucceeded(tolerant([&] { return kd_.selectScale(int16_t(scale)); }))) {
            fields_[field::Command] = QStringLiteral("COMANDO ESEGUITO");
            ScalesActive();
            return;
        }
        fields_[field::Command] = QStringLiteral("BILANCIA NON DISPONIBILE ") + QString::number(scale);
    }
}

bool TerminalWeighing::accept()
{
    if (reading_.netNoWeight) {
        // Nothing that is not a weight is converted: the operator is told and weighs again.
        ui::MsgBox(QStringLiteral("Il terminale ha inviato un peso netto non valido: il peso non è stato accettato. "
                                  "Ripetere la pesata."),
                   ui::mb::Exclamation, QStringLiteral("Misurazione peso"));
        return false;
    }
    // The net shown as 1.234 (kg) is taken as 1234 grams; a weight has at most nine digits.
    const double net = basic::Val(basic::Variant(QString(fields_[field::Net]).remove(QLatin1Char('.'))));
    answer_.grams = net == 0 ? QStringLiteral("0") : QString::number(net, 'f', 0);  // "-------" is 0, never -0
    answer_.alibi.clear();
    // Only a positive net is confirmed to the terminal, and before the authentication number is
    // read. If either call raises BasicError the weight is still accepted; without a number the
    // alibi stays empty.
    if (net > 0) {
        tolerant([this] { return kd_.accept(); });
        try {
            answer_.alibi = QString::number(kd_.authentication());
        } catch (const basic::BasicError&) {
        }
    }
    return true;
}

bool TerminalWeighing::run(WeighCommand command)
{
    switch (command) {
    case WeighCommand::Zero: tolerant([this] { return kd_.zero(); }); return false;
    case WeighCommand::Tare: tare(QString()); return false;
    // A single blank clears the tare, while the empty text above takes the present one.
    case WeighCommand::ClearTare: tare(QStringLiteral(" ")); return false;
    case WeighCommand::PresetTare:
        // An entry of "1.5" is sent as " 1.5 kg".
        tare(QLatin1Char(' ') + ask_(kTarePrompt, QStringLiteral("Impostazione tara peso")) + QStringLiteral(" kg"));
        return false;
    case WeighCommand::PieceTare:
        // An entry of "20" is sent as " 00.000 20".
        tare(QStringLiteral(" 00.000 ") + ask_(kTarePrompt, QStringLiteral("Impostazione tara pezzi")));
        return false;
    case WeighCommand::ChangeScale: changeScale(); return false;
    case WeighCommand::Accept: return accept();
    case WeighCommand::Exit:
        // Emptied so that an answer from an earlier accept() is not left standing.
        answer_ = {};
        return true;
    }
    return false;
}

}  // namespace talvero::lotwindow
