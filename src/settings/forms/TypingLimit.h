#pragma once

class QLineEdit;

namespace talvero::settings {

// Limits what the user types to `length` characters, leaving the program's own writes whole
// (QLineEdit::setMaxLength would cut a longer stored text as it is shown).
void LimitTyping(QLineEdit& field, int length);

}  // namespace talvero::settings
