#pragma once

namespace talvero::state {

// Gives every program-wide value of this folder the value it holds when the program starts.
// Each state header carries its own Reset...() next to its values; this calls them all, so a
// new header adds one line to ResetProgramState.cpp. Tests call it before every test.
void ResetProgramState();

}  // namespace talvero::state
