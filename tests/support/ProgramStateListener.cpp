#include "support/ProgramStateListener.h"

#include "state/ResetProgramState.h"

namespace talvero::test {

void ProgramStateListener::OnTestStart(const ::testing::TestInfo&) { state::ResetProgramState(); }

void ListenForProgramState() { ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramStateListener); }

}  // namespace talvero::test
