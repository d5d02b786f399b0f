/*
 * Registers TellEventFailure with GuardedApplication through a static call, so no application
 * object is passed in.
 */
#include "common/forms/EventGuard.h"

#include "common/HandlerErrors.h"
#include "platform/ui/forms/GuardedApplication.h"

namespace talvero::common {

void InstallEventGuard() { ui::GuardedApplication::setFailureHandler(TellEventFailure); }

}  // namespace talvero::common
