#pragma once
#include <QDate>
#include <QString>
#include <functional>

namespace talvero::reports {

// The steps every report menu shares.

// Reset of the report control, then the shared connection's text.
void ResetSpool();
// CartellaRapporti, a backslash and the file name.
QString ReportPath(const QString& file);
// 1 (printer) when OutputReportIF is not 0, else 0 (window).
int SalesDestination();
// While a report switch runs (BatchReport): OutputReportBatch's rule; otherwise OutputReportIF's.
int TraceDestination();
// The day number of a date as decimal digits (formulas and CheckSerale).
QString DayText(const QDate& date);
// A date as the short date text of the parameter fields (dd/mm/yyyy).
QString ShortDate(const QDate& date);
// The message of a report that has no department to narrow by, for a user with departments.
void SayNotByDepartment(const QString& report);
// The two display settings, print, and on a last error above 0 the "DEBUG" box of `procedure`.
void PrintAndCheck(const QString& procedure);
// Tells that a parameter window of the report is missing from this build; false when it is.
bool WindowAvailable(bool installed, const QString& name);
// Runs pending window events `times` times.
void LetEventsRun(int times = 1);

}  // namespace talvero::reports
