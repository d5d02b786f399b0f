#include "transfer/NetworkHooks.h"

namespace talvero::transfer {

namespace {
SerialLinkWindow& serialWindow()
{
    static SerialLinkWindow window;
    return window;
}
XmlCommandCloser& xmlCloser()
{
    static XmlCommandCloser closer;
    return closer;
}
}  // namespace

void SetSerialLinkWindow(SerialLinkWindow window) { serialWindow() = std::move(window); }
void ShowSerialLinkWindow()
{
    if (serialWindow())
        serialWindow()();
}

void SetXmlCommandCloser(XmlCommandCloser closer) { xmlCloser() = std::move(closer); }
void CloseXmlCommand()
{
    if (xmlCloser())
        xmlCloser()();
}

}  // namespace talvero::transfer
