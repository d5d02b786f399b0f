#pragma once
#include <QString>
#include <QStringList>

namespace talvero::settings {

// What the wait needs of the report layer: the titles of the open top-level windows (report
// previews among them) and a pause. The report engine installs its own; the default sees none.
class ReportWindows {
public:
    virtual ~ReportWindows() = default;
    virtual QStringList topLevelTitles() const = 0;
    virtual void sleep(int milliseconds) const;
};
const ReportWindows& reportWindows();
void setReportWindows(const ReportWindows* windows);  // nullptr restores the default

// Called once per top-level window title: false (stop looking) when it begins with
// "Talvero Report" in any letter case, true (go on) otherwise.
bool EnumReportWindowProc(const QString& title);

// Returns only when no report preview window ("Talvero Report ...") is open any more, polling
// every 500 ms while the program's windows stay usable.
void WaitReportWindow();

}  // namespace talvero::settings
