#pragma once
#include <QString>

class QProcess;

namespace talvero::transfer {

// Starts the program at `path` (no window of its own, the caller's current directory,
// environment and output channels) and waits for its end while the windows keep handling their
// events. True when the program could be started. ShellAndWait shows the hourglass meanwhile.
bool ShellAndWait(const QString& path);
// The same with an argument text, split as a command line would be; the pointer is left alone.
bool ShellArgsAndWait(const QString& path, const QString& arguments);
// Waits without a time limit for the end of a started program, in steps of 100 ms with the event
// loop run between them; with the setting Debug_RX5 above 0 it then appends its three lines to
// DebugRX5.txt in the program folder.
void WaitProcess(QProcess& process);

}  // namespace talvero::transfer
