#pragma once
#include <QString>
#include <cstdint>

namespace talvero::reports {

// Where the report window goes on a screen W x H twips wide and high: left W/25 - W/40, width
// W/25, height H/25, each rounded with ties to even (the top edge is left alone).
struct ReportWindowPlace {
    int16_t left, width, height;
};
ReportWindowPlace ReportWindowPlaceFor(double screenWidthTwips, double screenHeightTwips);

// The list print of the master windows: the report file (CartellaRapporti + "\BILANCE.RPT")
// titled "TALVERO - " + title, over the shop database, to the window or (after the printer
// dialog of the report output) to the printer as OutputReportIF says. The selection formula is
// not applied: every print lists all records.
void PrintReport(const QString& title, const QString& selection, const QString& reportFile);

// The print of the windows that drive the report control themselves: the report file and its
// selection formula are set, destination, window title and connection stay as the control holds
// them. A failed print shows "Command2_Click_Error Nr.: " with the control's error.
void PrintOnControl(const QString& reportFile, const QString& selection);

}  // namespace talvero::reports
