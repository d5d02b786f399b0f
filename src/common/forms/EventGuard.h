#pragma once

namespace talvero::common {

// The program's application tells an exception a handler let through (LOG.APP and the `Failure`
// box) in place of ending the program.
void InstallEventGuard();

}  // namespace talvero::common
