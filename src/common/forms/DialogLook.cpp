/*
 * Sets a dialog's font and window flags. In Qt setWindowFlags hides a window already on screen, so
 * ApplyDialogLook belongs before the first show.
 */
#include "common/forms/DialogLook.h"

#include <QWidget>

namespace talvero::common {

void ApplyDialogLook(QWidget& window)
{
    window.setFont(DesignFont(QStringLiteral("Arial"), 8.25));
    window.setWindowFlags(NoControlBoxFlags);
}

QFont DesignFont(const QString& family, qreal points, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace talvero::common
