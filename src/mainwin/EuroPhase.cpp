/*
 * Builds the command 274 records that set or ask the scales' euro phase and sends them in a batch
 * of their own. A setting starts as phase and options, becomes a sixteen-character bit word, then
 * four hex digits, which one of two layouts places in the record. The direct calls and the switch
 * bodies meet in sendAlone. Setting a phase updates ModoLire before the send, so the program's own
 * mode changes even if the send fails.
 */
#include "mainwin/EuroPhase.h"

#include "records/HexWord.h"
#include "records/RecordLayout.h"
#include "common/MarkerFiles.h"
#include "mainwin/CommandLine.h"
#include "platform/files/ProgramFolder.h"
#include "rooms/JobLog.h"
#include "rooms/SwitchBodies.h"
#include "state/ProgramState.h"
#include "state/RunMode.h"
#include "state/TransferState.h"
#include "transfer/TransferBatch.h"

namespace talvero::mainwin {

namespace {

constexpr int16_t kPhaseCommand = 274;
constexpr int16_t kEveryNetwork = 4095;

QString phaseDigits(int16_t phase)
{
    static const char* const digits[] = {"00", "01", "10", "11"};
    return phase >= 0 && phase <= 3 ? QString::fromLatin1(digits[phase]) : QString();
}

using records::RecordLayout;

// Both settings share columns 1 to 24, and the tail must fill 25 to 31 to complete the
// 31-character record.
RecordLayout settingLayout(const char* name, QList<records::FieldSpec> tail)
{
    QList<records::FieldSpec> fields = records::Header(kPhaseCommand, QStringLiteral("0000"));
    fields << records::Fixed(17, QStringLiteral("zeros"), QStringLiteral("00000000"));
    fields << tail;
    return RecordLayout(QString::fromLatin1(name), 31, fields);
}

const RecordLayout& changePhaseLayout()
{
    using namespace records;
    static const RecordLayout layout = settingLayout(
        "274 ChangePhase", {Fixed(25, QStringLiteral("zeros2"), QStringLiteral("000")), Stored(28, 1, "X4"),
                            Stored(29, 1, "X3"), Stored(30, 1, "X2"), Stored(31, 1, "X1")});
    return layout;
}

const RecordLayout& euroCfgLayout()
{
    using namespace records;
    static const RecordLayout layout = settingLayout(
        "274 EUROCFG", {Stored(25, 1, "X1"), Stored(26, 1, "X2"), Stored(27, 1, "X3"), Stored(28, 1, "X4"),
                        Fixed(29, QStringLiteral("zeros2"), QStringLiteral("00")), Stored(31, 1, "CONV")});
    return layout;
}

// One source serves both layouts; ChangePhase's has no CONV field, which is why its caller passes
// 0 for the conversion.
QString settingRecord(const RecordLayout& layout, int16_t phase, bool receipt, bool label, bool symbol,
                      int conversion)
{
    const auto x = PhaseWordDigits(PhaseOptionWord(phase, receipt, label, symbol));
    return layout.record(records::MapSource({{QStringLiteral("X1"), x[0]},
                                              {QStringLiteral("X2"), x[1]},
                                              {QStringLiteral("X3"), x[2]},
                                              {QStringLiteral("X4"), x[3]},
                                              {QStringLiteral("CONV"), QString::number(conversion)}}));
}

bool sendAlone(int16_t currentCommand, const QString& record)
{
    transfer::TransferBatch batch;
    // The current command is set before the run and may differ from the one queued: a phase
    // request goes out with 0 here.
    transfer::CurrentCommand = currentCommand;
    batch.WriteCommand(kPhaseCommand, record, kEveryNetwork);
    return batch.run(kPhaseCommand);
}

// "/CHFASE" followed by the phase and the three options, one digit each.
bool chFaseJob()
{
    // The raw character is checked because ChFaseDigits turns a missing or wrong one into 0, which
    // is itself a valid phase and would be sent.
    const QString phase = CmdLine.mid(7, 1);
    if (!IsEuroPhaseText(phase)) {
        JobOutcome = QStringLiteral("fase EURO \"%1\" non valida dopo /CHFASE: serve una cifra da 0 a 3, nessun invio")
                         .arg(phase);
        rooms::WriteJobLog(JobOutcome);
        common::WriteBlankFile(files::ProgramFile(QStringLiteral("SCALES.ERR")));
        JobRefused = true;
        return false;
    }
    const auto d = ChFaseDigits();
    ApplyPhaseToModoLire(d[0]);
    JobOutcome = QStringLiteral("cambio della fase EURO (fase %1)").arg(d[0]);
    return sendAlone(kPhaseCommand, ChangePhaseRecord(d[0], d[1], d[2], d[3]));
}

}  // namespace

QString PhaseOptionWord(int16_t phase, bool receipt, bool label, bool euroSymbol)
{
    // For phase 2 with receipt and symbol but no label the word grows from 10 to 00110, 00000110
    // and 100000110, and is padded to 0000000100000110. The phase must be 0 to 3: without its two
    // digits the options would sit two places lower.
    QString word = phaseDigits(phase);
    word.prepend(receipt ? QStringLiteral("001") : QStringLiteral("000"));
    word.prepend(label ? QStringLiteral("001") : QStringLiteral("000"));
    word.prepend(euroSymbol ? QLatin1Char('1') : QLatin1Char('0'));
    return word.rightJustified(16, QLatin1Char('0'));
}

std::array<QString, 4> PhaseWordDigits(const QString& word)
{
    // The word 0000000100000110 splits into 0000, 0001, 0000 and 0110, giving the digits 0, 1, 0,
    // 6; ChangePhase's record then shows 6010 at 28 to 31 and the window's 0106 at 25 to 28.
    std::array<QString, 4> digits;
    for (int i = 0; i < 4; ++i)
        digits[i] = records::NibbleToHex(word.mid(4 * i, 4));
    return digits;
}

void ApplyPhaseToModoLire(int16_t phase)
{
    if (phase >= 0 && phase <= 3)
        ModoLire = phase <= 1 ? 1 : 0;
}

bool IsEuroPhaseText(const QString& text)
{
    return text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('3');
}

QString ChangePhaseRecord(int16_t phase, int16_t p1, int16_t p2, int16_t p3)
{
    return settingRecord(changePhaseLayout(), phase, p1 == 1, p2 == 1, p3 == 1, 0);
}

QString EuroCfgRecord(int16_t phase, const std::array<int, 4>& checks)
{
    return settingRecord(euroCfgLayout(), phase, checks[0] == 1, checks[1] == 1, checks[2] == 1, checks[3]);
}

void ChangePhase(int16_t Phase, int16_t P1, int16_t P2, int16_t P3)
{
    ApplyPhaseToModoLire(Phase);
    sendAlone(kPhaseCommand, ChangePhaseRecord(Phase, P1, P2, P3));
}

void TestEuro() { sendAlone(0, QString::fromLatin1(kPhaseRequestRecord)); }

QString ProposedEuroPhase(const QDate& today)
{
    // The latest date is tested first, so 27 February 2002 still gives 2 and the 28th gives 3.
    if (today >= QDate(2002, 2, 28))
        return QStringLiteral("3");
    if (today >= QDate(2002, 1, 1))
        return QStringLiteral("2");
    return today >= QDate(2001, 1, 1) ? QStringLiteral("1") : QStringLiteral("0");
}

bool EuroCfgSend(const QString& phaseText, const std::array<int, 4>& checks)
{
    if (!IsEuroPhaseText(phaseText))
        return false;
    const auto phase = static_cast<int16_t>(phaseText.toInt());
    ApplyPhaseToModoLire(phase);
    sendAlone(kPhaseCommand, EuroCfgRecord(phase, checks));
    // True says the text was accepted; the outcome of the send is not passed on.
    return true;
}

void InstallEuroPhaseSwitches()
{
    // These names are the batch words SwitchChain gives the two switches.
    rooms::InstallSwitchBody(QStringLiteral("CHFASE"), chFaseJob);
    rooms::InstallSwitchBody(QStringLiteral("TSTFASE"), [] {
        JobOutcome = QStringLiteral("richiesta della fase EURO alle bilance");
        return sendAlone(0, QString::fromLatin1(kPhaseRequestRecord));
    });
}

}  // namespace talvero::mainwin
