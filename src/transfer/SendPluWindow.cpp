/*
 * Keeps the installed window function in a function-local static, built at first use, so
 * installing works however early it happens.
 */
#include "transfer/SendPluWindow.h"

namespace talvero::transfer {

namespace {
SendPluWindow& installed()
{
    static SendPluWindow window;
    return window;
}
}  // namespace

void InstallSendPluWindow(SendPluWindow window) { installed() = std::move(window); }

int16_t ShowSendPlu(QWidget* owner)
{
    if (!installed())
        return 2;
    return installed()(owner);
}

}  // namespace talvero::transfer
