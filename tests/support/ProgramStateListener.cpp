#include "support/ProgramStateListener.h"

#include "reports/ReportControl.h"

#include "state/ResetProgramState.h"

namespace talvero::test {

void ProgramStateListener::OnTestStart(const ::testing::TestInfo&)
{
    state::ResetProgramState();
    reports::SPOOL().Reset();
}

void ListenForProgramState() { ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramStateListener); }

}  // namespace talvero::test
