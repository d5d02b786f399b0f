/*
 * Builds the small callables a table spec holds and shows the message boxes of a ReplacePart under
 * its own titles.
 */
#include "masters/frame/MasterTableSpec.h"

namespace talvero::masters {

std::function<QString(const QString&, const QString&)> KeySelection(const QString& prefix, const QString& suffix)
{
    // Captures copies, as the function outlives the call. Prefix "K='", suffix "'" and key "7"
    // give K='7'; an empty key gives no selection.
    return [prefix, suffix](const QString&, const QString& key) {
        return key.isEmpty() ? QString() : prefix + key + suffix;
    };
}

void ReplacePart::tellDone(const QString& text) const
{
    ui::MsgBox(text, ui::mb::OKOnly | ui::mb::Information, title);
}

void ReplacePart::tellFailed(const QString& text) const
{
    ui::MsgBox(text, ui::mb::OKOnly | ui::mb::Critical, errorTitle);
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
