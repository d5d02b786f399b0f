#pragma once

class QApplication;

namespace talvero::ui {

// An Alt+letter that no accelerator took never types into a field (a line, a text box, an
// editable list): the old toolkit kept accelerators out of the text. Alt together with Ctrl
// (AltGr on some keyboards) still types.
void KeepAcceleratorsOutOfFields(QApplication& app);

}  // namespace talvero::ui
