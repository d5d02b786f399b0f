#include "masters/frame/MasterTableSpec.h"

namespace talvero::masters {

std::function<QString(const QString&, const QString&)> KeySelection(const QString& prefix, const QString& suffix)
{
    return [prefix, suffix](const QString&, const QString& key) {
        return key.isEmpty() ? QString() : prefix + key + suffix;
    };
}

void ReplacePart::tell(const QString& text, bool failed) const
{
    ui::MsgBox(text, ui::mb::OKOnly | (failed ? ui::mb::Critical : ui::mb::Information), failed ? errorTitle : title);
}

bool ReplacePart::ask(const QString& question) const
{
    return ui::MsgBox(question, ui::mb::OKCancel | ui::mb::Question, title) == ui::mb::OK;
}

std::function<void(const QString&)> SendsAll(void (*send)())
{
    return [send](const QString&) { send(); };
}

}  // namespace talvero::masters
