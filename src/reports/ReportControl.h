#pragma once
#include "db/ReportConnection.h"
#include "platform/basic/Variant.h"
#include "reports/RenderedReport.h"

#include <QSizeF>
#include <QString>
#include <map>

namespace talvero::reports {

// Where a laid-out report goes: the window layer installs the preview, the printer and the PDF
// writer. Raises std::runtime_error with an Italian text when the report cannot go out.
class ReportOutput {
public:
    virtual ~ReportOutput() = default;
    virtual void output(const RenderedReport& report) = 0;
    // The printer dialog over the program's printer, before a list print goes to the printer:
    // true when the user cancelled it or it failed.
    virtual bool printerDialogCancelled() = 0;
    // The screen the report window opens on, in twips.
    virtual QSizeF screenTwips() const = 0;
};
ReportOutput* reportOutput();
void setReportOutput(ReportOutput* output);  // nullptr: none (the print fails and says why)

// The report control of the main window, SPOOL: its settings are set one by one, PrintReport()
// runs the report file over the shop database, then LastErrorNumber (above 0 = failure) and
// LastErrorString tell how it went. Settings stay until Reset().
class ReportControl final : public db::ReportConnection {
public:
    // Destinations.
    static constexpr int ToWindow = 0;
    static constexpr int ToPrinter = 1;
    static constexpr int ToFile = 2;  // a PDF at PrintFileName
    // Error numbers of the last print.
    static constexpr int ErrFileNotFound = 20504;
    static constexpr int ErrFormula = 20515;
    static constexpr int ErrReportFile = 20525;
    static constexpr int ErrData = 20599;
    static constexpr int ErrOutput = 20545;

    void Reset();
    void setConnect(const QString& connectString) override;
    // The next Connect applies to that subreport; "" goes back to the main report.
    void setSubreportToChange(const QString& name) { subreport_ = name; }
    void setParameterField(int index, const QString& nameValue);  // "name; value;TRUE"
    void setSortField(int index, const QString& field);  // "+{TABLE.COL}"
    // Display members of the old control (125, 67, 9): accepted and kept, without effect here.
    void setDisplayOption(int member, const basic::Variant& value) { display_[member] = value; }

    QString Connect;
    QString ReportFileName;
    QString SelectionFormula;
    QString ReportTitle;
    QString WindowTitle;
    QString PrintFileName;
    int Destination = ToWindow;
    int WindowLeft = 0, WindowHeight = 0, WindowWidth = 0;

    // Action = 1: runs the report to its destination; returns LastErrorNumber. A missing report
    // file is told to the user here ("Impossibile trovare il report ...").
    int PrintReport();
    // The last print failed in a way the control has not told the user yet.
    bool FailedUntold() const { return LastErrorNumber > 0 && LastErrorNumber != ErrFileNotFound; }
    // The report laid out, without sending it anywhere (raises ReportFailure).
    RenderedReport Build() const;

    int LastErrorNumber = 0;
    QString LastErrorString;
    // Reports that reached their destination (preview, printer, file) since the program started;
    // Reset keeps the count.
    int Printed = 0;

    // Read back by tests and the report windows.
    QString parameterValue(const QString& name) const;
    const std::map<int, QString>& sortFields() const { return sort_; }
    const std::map<int, QString>& parameterFields() const { return params_; }
    const std::map<QString, QString>& subreportConnects() const { return subConnects_; }

private:
    QString subreport_;
    std::map<QString, QString> subConnects_;
    std::map<int, QString> params_;
    std::map<int, QString> sort_;
    std::map<int, basic::Variant> display_;
};

// A print that could not run: the error number and text the control reports.
struct ReportFailure {
    int number;
    QString text;
};

// The one report control of the program.
ReportControl& SPOOL();

}  // namespace talvero::reports
