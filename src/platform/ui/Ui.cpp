#include "platform/ui/Ui.h"

#include "platform/ui/BatchUi.h"

namespace talvero::ui {

namespace {
UiService* current = nullptr;
}  // namespace

QList<int> ButtonsOf(int buttonSet)
{
    switch (buttonSet) {
    case mb::OKOnly: return {mb::OK};
    case mb::OKCancel: return {mb::OK, mb::Cancel};
    case mb::AbortRetryIgnore: return {mb::Abort, mb::Retry, mb::Ignore};
    case mb::YesNoCancel: return {mb::Yes, mb::No, mb::Cancel};
    case mb::YesNo: return {mb::Yes, mb::No};
    case mb::RetryCancel: return {mb::Retry, mb::Cancel};
    default: return {};
    }
}

int UnattendedAnswer(int buttonsAndIcon)
{
    switch (ButtonSetOf(buttonsAndIcon)) {
    case mb::AbortRetryIgnore: return mb::Abort;
    case mb::YesNo:
    case mb::YesNoCancel: return mb::No;
    case mb::OKCancel:
    case mb::RetryCancel: return mb::Cancel;
    default: return mb::OK;
    }
}

UiService& ui()
{
    static BatchUi batch;
    return current ? *current : batch;
}

void setUi(UiService* service) { current = service; }

}  // namespace talvero::ui
