#pragma once
#include "common/ProgramAbort.h"

namespace talvero::transfer {

// The program end of the command-file error boxes (kept in common, where the lot register reaches
// it too).
using common::AbortProgram;
using common::SetProgramEnd;

}  // namespace talvero::transfer
