#pragma once
#include <QString>

class QProcess;

namespace talvero::transfer {

// How the wait for a started program ended: it could not start, it ended, or an unattended run
// ended it after the longest wait (AttesaMassimaDriver).
enum class ProgramEnd { NotStarted, Ended, Stopped };

// Starts the program at `path` (no window of its own, the caller's current directory,
// environment and output channels) and waits for its end while the windows keep handling their
// events. ShellAndWait shows the hourglass meanwhile.
ProgramEnd ShellAndWait(const QString& path);
// The same with an argument text, split as a command line would be; the pointer is left alone.
ProgramEnd ShellArgsAndWait(const QString& path, const QString& arguments);
// Waits for the end of a started program, in steps of 100 ms with the event loop run between
// them: with a window without a time limit, in an unattended run at most AttesaMassimaDriver
// seconds, after which it ends the program (Stopped). With the setting Debug_RX5 above 0 it then
// appends its three lines to DebugRX5.txt in the program folder.
ProgramEnd WaitProcess(QProcess& process);

}  // namespace talvero::transfer
