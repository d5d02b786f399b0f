#include "settings/ReportWindowWait.h"
#include "support/ScriptedUiScope.h"

#include <deque>

using namespace talvero;

namespace {

// Gives one list of titles per pass, then none; records the pauses.
class ScriptedWindows final : public settings::ReportWindows {
public:
    explicit ScriptedWindows(std::deque<QStringList> passes) : passes_(std::move(passes))
    {
        settings::setReportWindows(this);
    }
    ~ScriptedWindows() override { settings::setReportWindows(nullptr); }
    QStringList topLevelTitles() const override
    {
        ++polls;
        if (passes_.empty())
            return {};
        QStringList titles = passes_.front();
        passes_.pop_front();
        return titles;
    }
    void sleep(int milliseconds) const override { pauses.push_back(milliseconds); }

    mutable int polls = 0;
    mutable std::vector<int> pauses;

private:
    mutable std::deque<QStringList> passes_;
};

}  // namespace

TEST(WaitReportWindow, WaitsUntilTheLastReportWindowIsClosed)
{
    test::ScriptedUiScope ui;
    const QStringList both = {QStringLiteral("Talvero Report - Anagrafica lotti"),
                              QStringLiteral("TALVERO REPORT - Registro carico/scarico")};
    ScriptedWindows windows({both, both, {QStringLiteral("Mail"), QStringLiteral("talvero report - x")}});
    settings::WaitReportWindow();
    EXPECT_EQ(windows.polls, 4);
    EXPECT_EQ(windows.pauses, (std::vector<int>{500, 500, 500, 500, 200}));
}

TEST(WaitReportWindow, ReturnsAfterOnePassWhenNoReportWindowIsOpen)
{
    test::ScriptedUiScope ui;
    ScriptedWindows windows({{QString(), QStringLiteral("Talvero"), QStringLiteral("Un Talvero Report")}});
    settings::WaitReportWindow();
    EXPECT_EQ(windows.polls, 1);
    EXPECT_EQ(windows.pauses, (std::vector<int>{500, 200}));
}
