#pragma once
#include <QString>
#include <cstdint>

namespace talvero::mainwin {

// The run mode of the program, set by the start-up and the command-line switches (the owners);
// the transfer engine reads it. All false or empty at program start.
// - Unattended: a command-line job, the lots server, the evening close or the receipt report runs:
//   the transfer engine shows no status text, box or transfer log.
// - SilentMode: "/SILENT" and the lots server: no wait window during a transmission.
// - SemaphoreHeld: a job holds its semaphore (and the lock): batches neither take nor wait for it.
// - JobRunning: set by a job before its transmission; every end of a batch clears it.
// - ModemMode, ModemComPort, ModemPhoneNumber: set by "/MODEM"; the command files write the
//   modem preamble, the serial link dials.
inline bool Unattended = false;
inline bool SilentMode = false;
inline bool SemaphoreHeld = false;
inline bool JobRunning = false;
inline bool ModemMode = false;
inline QString ModemComPort;
inline QString ModemPhoneNumber;

// Set by the command-line chain (the owner). BatchJob names the running job ("SENDVAR", ...;
// "UPDATELOTTI" switches the close handling to the lots server's). ExitNoConfirm: closing the
// main window ends the program without the question. TerminalMode: the kiosk starts.
// ReceivingArticles: articles are being read back. RunRppBre, BatchReport: a report switch runs.
// CmdLine: the upper-cased command line every switch test reads.
inline QString BatchJob;
inline bool ExitNoConfirm = false;
inline bool TerminalMode = false;
inline bool ReceivingArticles = false;
inline bool RunRppBre = false;
inline bool BatchReport = false;
inline QString CmdLine;
// Set by the start-up (the owner): the program runs on a platform nobody sees (offscreen,
// minimal). A report switch then shows no box and no preview: its report prints.
inline bool NoScreen = false;
// Set by a report handler a switch runs when it found nothing to print (an empty register): the
// switch ends well without a report.
inline bool NothingToReport = false;

// What the job's work leaves for its summary line, cleared as a job starts. JobOutcome: what an
// installed job body did or why not, in words ("esportati 12 articoli in 4VPLU-SQ"; set by the
// exports), in place of the job's own description. RetentionFailure: why the retention of old
// sales data did not run through (set by the retention; empty when it did).
inline QString JobOutcome;
inline QString RetentionFailure;
// Set by a job body that refused its work before doing any (a bad argument): the job ends with
// the refusal's exit code and its line says no network was run.
inline bool JobRefused = false;

// Back to the program-start values (tests).
inline void ResetRunMode()
{
    Unattended = SilentMode = SemaphoreHeld = JobRunning = ModemMode = false;
    ModemComPort.clear();
    ModemPhoneNumber.clear();
    BatchJob.clear();
    ExitNoConfirm = TerminalMode = ReceivingArticles = RunRppBre = BatchReport = NoScreen = NothingToReport = false;
    CmdLine.clear();
    JobOutcome.clear();
    RetentionFailure.clear();
    JobRefused = false;
}

}  // namespace talvero::mainwin
