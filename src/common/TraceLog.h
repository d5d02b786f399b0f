#pragma once
#include <QString>
#include <cstdint>

namespace talvero::common {

// True while the scanner acquisition window is open: events then go to LOGTRACE.APP.
extern bool LogTraceOn;
// Message written for an empty text: 0 "ETICHETTA INSERITA", any other code none.
extern int16_t LogTraceEvento;
// Calls of LogTrace while LogTraceOn (stops at 32767).
extern int16_t LogTraceCount;

// Appends the text (or the message of LogTraceEvento) as one line of LOGTRACE.APP in the program
// folder while LogTraceOn; returns LogTraceOn. A file that cannot be written raises BasicError.
bool LogTrace(const QString& text);

}  // namespace talvero::common
