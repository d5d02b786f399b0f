#pragma once
#include <functional>

namespace talvero::settings {

// Set by the main window: enables or disables its traceability menu "Tracciabilità EAN128"
// (mnuTrc). The main settings dialog calls it after each apply; unset, nothing happens.
inline std::function<void(bool enabled)> SetTraceMenuEnabled;

// Calls SetTraceMenuEnabled with EAN128 not 0.
void UpdateTraceMenu();

}  // namespace talvero::settings
