#include "settings/ReportWindowWait.h"

#include "platform/ui/Ui.h"

#include <QThread>
#include <algorithm>

namespace talvero::settings {

namespace {

class NoWindows final : public ReportWindows {
public:
    QStringList topLevelTitles() const override { return {}; }
};

const ReportWindows* installed = nullptr;

bool reportWindowOpen()
{
    const QStringList titles = reportWindows().topLevelTitles();
    return !std::all_of(titles.begin(), titles.end(), EnumReportWindowProc);
}

}  // namespace

void ReportWindows::sleep(int milliseconds) const { QThread::msleep(milliseconds); }

const ReportWindows& reportWindows()
{
    static const NoWindows none;
    return installed ? *installed : none;
}

void setReportWindows(const ReportWindows* windows) { installed = windows; }

bool EnumReportWindowProc(const QString& title)
{
    return !title.startsWith(QStringLiteral("Talvero Report"), Qt::CaseInsensitive);
}

void WaitReportWindow()
{
    bool found = false;
    do {
        ui::ui().doEvents();
        reportWindows().sleep(500);
        ui::ui().doEvents();
        found = reportWindowOpen();
    } while (found);
    reportWindows().sleep(200);
    ui::ui().doEvents();
}

}  // namespace talvero::settings
