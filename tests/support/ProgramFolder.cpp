#include "support/ProgramFolder.h"

namespace talvero::test {

ProgramFolder::ProgramFolder()
{
    hadHome_ = qEnvironmentVariableIsSet("TALVERO_HOME");
    previousHome_ = qgetenv("TALVERO_HOME");
    qputenv("TALVERO_HOME", dir_.path().toLocal8Bit());
}

ProgramFolder::~ProgramFolder()
{
    if (hadHome_)
        qputenv("TALVERO_HOME", previousHome_);
    else
        qunsetenv("TALVERO_HOME");
}

}  // namespace talvero::test
