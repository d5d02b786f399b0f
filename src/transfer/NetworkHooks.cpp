#include "transfer/NetworkHooks.h"

namespace talvero::transfer {

namespace {
SerialLinkWindow& serialWindow()
{
    static SerialLinkWindow window;
    return window;
}
}  // namespace

void SetSerialLinkWindow(SerialLinkWindow window) { serialWindow() = std::move(window); }
void ShowSerialLinkWindow()
{
    if (serialWindow())
        serialWindow()();
}

}  // namespace talvero::transfer
