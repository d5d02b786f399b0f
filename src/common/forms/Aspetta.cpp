#include "common/forms/Aspetta.h"

#include "common/forms/Twips.h"

#include <QLabel>

namespace talvero::common {

AspettaPanel::AspettaPanel(QWidget* window) : QFrame(window)
{
    setObjectName(QStringLiteral("Aspetta"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    resize(Twips(5325), Twips(2220));
    label_ = new QLabel(QStringLiteral("Attendere prego. Comunicazione con bilance in corso"), this);
    label_->setObjectName(QStringLiteral("NonAspetta"));
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    label_->setGeometry(rect());
    SetFittingArial(*label_, 27.75);
    hide();
}

void SetFittingArial(QLabel& label, qreal pointSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    label.setFont(font);
    while (font.pointSizeF() > 8 && label.heightForWidth(label.width()) > label.height()) {
        font.setPointSizeF(font.pointSizeF() - 1);
        label.setFont(font);
    }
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
