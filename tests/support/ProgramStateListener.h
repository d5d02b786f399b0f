#pragma once
#include <gtest/gtest.h>

namespace talvero::test {

// Starts every test on the program-wide values of a fresh program start.
class ProgramStateListener final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override;
};

// Adds the listener to GoogleTest's listeners (the test mains call it after InitGoogleTest).
void ListenForProgramState();

}  // namespace talvero::test
