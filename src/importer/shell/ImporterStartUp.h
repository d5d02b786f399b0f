#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace talvero::importer {

// "ImpVarno96 V. 5.15.0 - Imp. Varno-96/Varno-98 - Brenzo SpA".
QString TLVUtilCaption();

// The traceability export of "/EXPORTTRC", installed by the code that builds it; empty: the
// job is not in this build. True when it ran.
std::function<bool()>& ExportTrcJob();

// The importer's start (the load of TLVUtil), given the command line after the program's path:
// logs deleted, the "@" options file, NOCONTROL.TXT, the database and its version, then the job.
// The exit code when the start ended the program (mainwin's codes: 0 done, 1 failed, 2 refused
// before any work, 3 not in this build); nothing when the window is to stay for the user. A job
// prints one line on standard output and notes its start in JOBS.LOG.
std::optional<int> RunImporterStartUp(const QString& commandLine);

// True when the command line (after its "@" options file) asks for the window.
bool IsInteractiveImport(const QString& commandLine);

}  // namespace talvero::importer
