#pragma once
#include <QString>
#include <optional>

namespace talvero::mainwin {

// The command-line switch chain on CmdLine: the 42 tests in their order. The exit code
// (rooms/ExitCodes.h) when a job, window or report switch ended the run; nothing when the start
// goes on interactively (only modifiers, or text that names no switch).
std::optional<int> RunSwitchChain();

// Why "/REPARTO" followed by `text` refuses the run, "" when it may go on: the text is one
// whole number, within the login's departments, of a department of the shop.
QString RepartoRefusal(const QString& text);

// A start that ends before the switch chain (settings, database): when the command line names a
// job, "SCALES.ERR" and the job's line saying why; kExitRefused.
int RefusedBeforeWork(const QString& commandLine, const QString& reason);

// The switch's work is not part of this build: one line in LOG.APP, "SCALES.ERR", kExitNotBuilt.
int NotBuilt(const QString& batchJob);

}  // namespace talvero::mainwin
