#pragma once
#include <QFont>
#include <Qt>

class QWidget;

namespace talvero::common {

// The look the shared dialogs have: Arial 8.25, a fixed border with a title and no control box
// (no close, minimise or maximise button).
void ApplyDialogLook(QWidget& window);
// A font of the old forms' designs: family, size in points (fractions kept), bold and italic.
QFont DesignFont(const QString& family, qreal points, bool bold = false, bool italic = false);
inline constexpr Qt::WindowFlags NoControlBoxFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

}  // namespace talvero::common
