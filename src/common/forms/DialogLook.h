#pragma once
#include <Qt>

class QWidget;

namespace talvero::common {

// The look the shared dialogs have: Arial 8.25, a fixed border with a title and no control box
// (no close, minimise or maximise button).
void ApplyDialogLook(QWidget& window);
inline constexpr Qt::WindowFlags NoControlBoxFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

}  // namespace talvero::common
