/*
 * Keeps the installed serial link callback in one function-local static and forwards each request
 * to it, or returns a default answer without one.
 */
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
SerialLinkAnswer ShowSerialLinkWindow(const SerialLinkTry& request)
{
    if (serialWindow())
        return serialWindow()(request);
    return {};
}

}  // namespace talvero::transfer
