#pragma once
#include <functional>

namespace talvero::account {

// The end of work at a weighing terminal: the user is logged off with the force flag, then a
// restart of this computer starts with the message "FINE SESSIONE", no delay, applications not
// forced; a failure of either call is ignored. Replaceable (tests record the call); where the
// system offers neither call the default says so on standard error and does nothing.
std::function<void()>& LogOffAndRestart();

}  // namespace talvero::account
