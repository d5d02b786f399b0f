#include "common/forms/Controls.h"

#include <QWidget>
#include <gtest/gtest.h>

// Failures name the rectangle, not its bytes.
static void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

using namespace talvero::common;

namespace {

TEST(KeepInPage, AControlEndsInsideThePageAndNeverWithANegativeSize)
{
    const QRect page(0, 0, 200, 100);
    const struct {
        const char* name;
        QRect at, kept;
    } cases[] = {
        {"fits", {10, 10, 50, 20}, {10, 10, 50, 20}},
        {"past the right edge", {180, 10, 50, 20}, {150, 10, 50, 20}},
        {"wider than the page", {10, 10, 300, 20}, {0, 10, 200, 20}},
        {"past the foot", {10, 90, 50, 20}, {10, 90, 50, 10}},
        {"on the last line", {10, 99, 50, 20}, {10, 99, 50, 1}},
        {"below the foot", {10, 150, 50, 20}, {10, 80, 50, 20}},
        {"below the foot and taller than the page", {10, 150, 50, 300}, {10, 0, 50, 100}},
        {"below and to the right", {250, 150, 50, 20}, {150, 80, 50, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget control;
        control.setGeometry(c.at);
        KeepInPage(control, page);
        EXPECT_EQ(control.geometry(), c.kept);
    }
}

}  // namespace
