#include "common/forms/DialogLook.h"

#include <QFont>
#include <QWidget>

namespace talvero::common {

void ApplyDialogLook(QWidget& window)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    window.setFont(font);
    window.setWindowFlags(NoControlBoxFlags);
}

}  // namespace talvero::common
