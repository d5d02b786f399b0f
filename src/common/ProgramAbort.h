#pragma once
#include <functional>

namespace talvero::common {

// "Abort" in a command-file error box, or a fatal error, ends the program at once. Before it
// does, the lock of the batch is given back, the busy marker "$$EXEC" removed and "SCALES.ERR"
// written, so no other workstation is locked out and an outside scheduler sees the failure. The end itself is replaceable (tests).
void AbortProgram();
void SetProgramEnd(std::function<void()> end);  // empty: the process exits with code 1
// Run once the markers are written, before the end: a job's last line on standard output.
void SetAbortNotice(std::function<void()> notice);

}  // namespace talvero::common
