#include "platform/ui/Ui.h"

#include <cstdio>

namespace talvero::ui {

namespace {
// Until a real service is installed: print the text and answer as an unattended run would.
class FallbackUi final : public UiService {
public:
    int MsgBox(const QString& text, int buttonsAndIcon, const QString& title) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        switch (buttonsAndIcon & 7) {
        case mb::AbortRetryIgnore: return mb::Abort;
        case mb::YesNo:
        case mb::YesNoCancel: return mb::No;
        case mb::RetryCancel:
        case mb::OKCancel: return mb::Cancel;
        default: return mb::OK;
        }
    }
    void Beep() override {}
    void setHourglass(bool) override {}
    void setStatusText(int, const QString&) override {}
    void doEvents() override {}
    int showModal(QWidget*) override { return 0; }
};

UiService* current = nullptr;
}  // namespace

UiService& ui()
{
    static FallbackUi fallback;
    return current ? *current : fallback;
}

void setUi(UiService* service) { current = service; }

}  // namespace talvero::ui
