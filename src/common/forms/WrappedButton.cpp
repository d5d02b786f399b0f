#include "common/forms/WrappedButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace talvero::common {

namespace {
constexpr qreal kSmallestPoints = 6.0;
}  // namespace

WrappedButton::WrappedButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setProperty("wrapsCaption", true);
}

void WrappedButton::setCaption(const QString& caption)
{
    setText(caption);
    fitCaption();
}

void WrappedButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    fitCaption();
}

void WrappedButton::fitCaption()
{
    // The designed font is the window's; only as much smaller as the widest word and the lines need.
    QFont font = parentWidget() ? parentWidget()->font() : this->font();
    const QString caption = QString(text()).remove(u'&');
    const QRect inside = rect().adjusted(3, 3, -3, -3);
    const auto fits = [&](const QFont& f) {
        const QFontMetrics metrics(f);
        for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > inside.width())
                return false;
        return metrics.boundingRect(inside, Qt::AlignCenter | Qt::TextWordWrap, caption).height() <= inside.height();
    };
    while (!fits(font) && font.pointSizeF() > kSmallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    if (font != this->font())
        setFont(font);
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
