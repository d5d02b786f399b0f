#pragma once
#include "transfer/serial/SerialLinkTry.h"

#include <functional>

namespace talvero::transfer {

// The serial link window of the W6 lines: shown modally once per try for the line and try it is
// given; it appends the answer frames to the work folder's RCMD.TXT and hands back whether the
// exchange calls for another try. Installed by its owner; with none installed a try ends without
// an answer (no retry, nothing left unanswered).
using SerialLinkWindow = std::function<SerialLinkAnswer(const SerialLinkTry&)>;
void SetSerialLinkWindow(SerialLinkWindow window);
SerialLinkAnswer ShowSerialLinkWindow(const SerialLinkTry& request);

}  // namespace talvero::transfer
