#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace talvero::mainwin {

// What a switch of the command line does when its test is reached.
enum class SwitchKind { Job, Modifier, Server, Window, Report };

// One test of the switch chain: the switch text, its kind and the word it gives BatchJob (empty
// for "/SILENT").
struct SwitchTest {
    QString text;
    SwitchKind kind;
    QString batchJob;
};

// The 42 tests in the order the chain runs them.
const std::vector<SwitchTest>& SwitchChain();
// The 22 jobs and the server, which make a start skip the login.
QStringList JobSwitches();

// True when the trimmed command line is empty or "/NOSELECT"; otherwise stores the upper-cased
// line in CmdLine and is false when it holds a job switch anywhere (any letter case).
bool IsInteractiveStart(const QString& commandLine);
// True when the first switch of the chain that CmdLine names (after IsInteractiveStart) and that
// ends the run is a report switch: it can print without a screen.
bool IsReportStart();
// The switch's test: the text occurs anywhere in CmdLine, in any letter case.
bool HasSwitch(const QString& switchText);

// "/CHFASE" reads Phase, P1, P2, P3 from positions 8 to 11 of CmdLine; a character that is not a
// digit (or is missing) gives 0.
std::array<int16_t, 4> ChFaseDigits();

// "/MODEM" fields at their fixed positions: the shop's name (6 to 75, trimmed), the COM port (76,
// 77) and the phone number (78 to the end, as it stands).
struct ModemFields {
    QString shopName;
    QString comPort;
    QString phoneNumber;
};
ModemFields ModemFieldsOf(const QString& cmdLine);

// The text after the first "REPARTO" of CmdLine (with or without its slash) up to the next blank
// or the end: the department of "/REPARTO", empty when a blank follows the word.
QString RepartoText();

// The text of the command line that names no switch and is no switch's argument, trimmed
// (empty when everything was recognised).
QString UnrecognisedText(const QString& cmdLine);

}  // namespace talvero::mainwin
