#pragma once
#include <QString>

namespace talvero::transfer {

// A box of the transfer engine. In unattended runs no box is shown whatever service is installed:
// the text is logged and the answer that stops the work without losing data is returned.
int EngineBox(const QString& text, int buttonsAndIcon, const QString& title);

}  // namespace talvero::transfer
