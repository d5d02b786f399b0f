#pragma once

namespace talvero::mainwin {

// SilentMode: "/SILENT" and the lots server (no wait window; the Norva converter gets " -hide").
// Set by the start-up and the command-line switches; the transfer engine reads it.
inline bool SilentMode = false;

}  // namespace talvero::mainwin
