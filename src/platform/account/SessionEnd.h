#pragma once
#include <functional>

namespace talvero::account {

// The end of work at a weighing terminal: the user is logged off with the force flag, then a
// restart of this computer starts with the message "FINE SESSIONE", no delay, applications not
// forced; a failure of either call is ignored. Replaceable (tests record the call). This build
// never logs off nor restarts the computer: the default writes the line "FINE SESSIONE" in
// LOG.APP, so the end of work is on record.
std::function<void()>& LogOffAndRestart();

}  // namespace talvero::account
