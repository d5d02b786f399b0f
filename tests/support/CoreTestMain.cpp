#include <QCoreApplication>
#include "support/ProgramStateListener.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    talvero::test::ListenForProgramState();
    return RUN_ALL_TESTS();
}
