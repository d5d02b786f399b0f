#pragma once
#include "state/TraceLogState.h"

#include <QString>
#include <cstdint>

namespace talvero::common {

// Appends the text (or the message of LogTraceEvento) as one line of LOGTRACE.APP in the program
// folder while LogTraceOn; returns LogTraceOn. A file that cannot be written raises BasicError.
bool LogTrace(const QString& text);

}  // namespace talvero::common
