#pragma once
#include <QString>

namespace talvero::rooms {

// Appends "yyyy-mm-dd hh:mm:ss " and the text to JOBS.LOG in the program folder and repeats the
// text on standard error. Jobs run without a login, so this log (which nothing deletes) keeps
// who started what; a line that cannot be written is passed over.
void WriteJobLog(const QString& text);

// The start line of a job: its name, its command line and the user context it runs in; in
// JOBS.LOG only (the console gets the job's summary line).
void LogJobStart(const QString& job, const QString& commandLine);

// The job's one summary line on standard output, so whoever started the job sees what happened.
void PrintJobSummary(const QString& line);

// The end of a report job's line when it failed: what went out (or "rapporto non stampato") and
// why, "<outcome> (<why>), esito ERRORE".
QString ReportFailedOutcome(const QString& outcome, const QString& why);

}  // namespace talvero::rooms
