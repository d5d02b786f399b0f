#pragma once

namespace talvero::account {

// Whether the user running the program administers this machine: on Windows a member of the
// Administrators group, elsewhere root or a member of the "sudo", "wheel" or "admin" group.
bool IsAdministrator();

}  // namespace talvero::account
