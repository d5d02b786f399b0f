/*
 * Runs the form tests inside one QApplication, prepared before GoogleTest starts, with their
 * result as exit code.
 */
#include "common/forms/EventGuard.h"
#include "platform/ui/forms/GuardedApplication.h"

#include <QApplication>
#include <QLocale>
#include "support/ProgramStateListener.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Must precede the application, which picks its platform plugin when constructed; an empty
    // value counts as unset.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    talvero::ui::GuardedApplication app(argc, argv);  // a handler's exception told, not ending the tests
    talvero::common::InstallEventGuard();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));  // as the programs run
    ::testing::InitGoogleTest(&argc, argv);
    talvero::test::ListenForProgramState();
    return RUN_ALL_TESTS();
}
