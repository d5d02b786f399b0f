/*
 * Holds the one table of report windows and work-table builders, made on the first call and shared
 * by reference.
 */
#include "reports/ParameterWindows.h"

namespace talvero::reports {

ParameterWindows& parameterWindows()
{
    static ParameterWindows windows;
    return windows;
}

}  // namespace talvero::reports
