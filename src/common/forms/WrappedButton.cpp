#include "common/forms/WrappedButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace talvero::common {

WrappedButton::WrappedButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setProperty("wrapsCaption", true);
}

void WrappedButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}

}  // namespace talvero::common
