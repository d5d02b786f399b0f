#include "common/forms/Aspetta.h"

#include "common/forms/Twips.h"

#include <QLabel>

namespace talvero::common {

AspettaPanel::AspettaPanel(QWidget* window, int widthTwips, const QString& labelName) : QFrame(window)
{
    setObjectName(QStringLiteral("Aspetta"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    resize(Twips(widthTwips), Twips(2220));
    label_ = new QLabel(QStringLiteral("Attendere prego. Comunicazione con bilance in corso"), this);
    label_->setObjectName(labelName);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(27.75);
    label_->setFont(font);
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    label_->setGeometry(rect());
    // Where Arial is missing a wider face stands in: step the size down until the text fits.
    while (font.pointSizeF() > 8 && label_->heightForWidth(width()) > height()) {
        font.setPointSizeF(font.pointSizeF() - 1);
        label_->setFont(font);
    }
    hide();
}

void ShowAspetta(QWidget& window, bool visible)
{
    auto* panel = window.findChild<QWidget*>(QStringLiteral("Aspetta"), Qt::FindDirectChildrenOnly);
    if (!panel)
        return;
    panel->move(window.width() / 2 - panel->width() / 2, window.height() / 2 - panel->height() / 2);
    panel->setVisible(visible);
    if (visible)
        panel->raise();
    panel->repaint();
}

}  // namespace talvero::common
