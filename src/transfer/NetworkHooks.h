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

// Closes xmlcmd.xml when the batch left it open (writes the closing root tag); the batch that owns
// the XML document state installs it. With none installed the file is taken as it stands.
using XmlCommandCloser = std::function<void()>;
void SetXmlCommandCloser(XmlCommandCloser closer);
void CloseXmlCommand();

}  // namespace talvero::transfer
