#include "support/SerialScaleSim.h"
#include "BuildPaths.h"

namespace talvero::test {

SerialScaleSim::SerialScaleSim(const QString& networkFolder)
    : process_(QStringLiteral(SCALESIM_PROGRAM), {QStringLiteral("--seriale"), networkFolder})
{}

}  // namespace talvero::test
