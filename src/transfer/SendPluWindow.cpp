#include "transfer/SendPluWindow.h"

#include "state/SendPluState.h"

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
        return SendPluResult = 2;
    installed()(owner);
    return SendPluResult;
}

}  // namespace talvero::transfer
