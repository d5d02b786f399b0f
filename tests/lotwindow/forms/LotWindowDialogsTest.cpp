// The wiring of the lot window's dialogs, as the program does it at its start.
#include "lotwindow/forms/LotWindowDialogs.h"

#include "lotwindow/LotDialogs.h"
#include "lotwindow/forms/KV40.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

TEST(LotWindowDialogs, EveryNameTheCommandsOpenHasItsDialog)
{
    lots::ClearLotSubWindows();
    lotwindow::InstallLotWindowDialogs();
    for (const QString& name : lotwindow::sub::Names())
        EXPECT_TRUE(lots::RegisteredLotSubWindow(name)) << name.toStdString();
    lots::ClearLotSubWindows();
}

}  // namespace
}  // namespace talvero::test
