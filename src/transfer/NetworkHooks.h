#pragma once
#include <functional>

namespace talvero::transfer {

// The serial link window of the W6 lines: shown modally once per try; it reads SerialSecondLine
// and SerialTry, appends the answer frames to the work folder's RCMD.TXT and sets SerialRetry when
// the exchange calls for another try. Installed by its owner; with none installed a try ends
// without an answer.
using SerialLinkWindow = std::function<void()>;
void SetSerialLinkWindow(SerialLinkWindow window);
void ShowSerialLinkWindow();

}  // namespace talvero::transfer
