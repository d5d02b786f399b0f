#pragma once

// The importer job's answer to a termination, an interrupt, a hang-up or a quit: the file being
// read ends at the next record (what is stored is committed, its result line written, the busy
// marker removed) and the job fails.
namespace talvero::importer {

void InstallImporterSignals();
// The end of a job a signal stopped: one IMPORT.LOG line; the exit code of a failed job. The
// job's own code when no signal came.
int EndOfStoppedJob(int exitCode);

}  // namespace talvero::importer
