#include "common/forms/Controls.h"

#include "common/forms/MaskEdBox.h"
#include "common/forms/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace talvero::common {

QString ArrayName(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QLabel* BorderedBox(QWidget* parent, const QString& name, int minimumWidth)
{
    QLabel* box = NamedLabel(parent, name, QString());
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setMinimumWidth(minimumWidth);
    return box;
}

QCheckBox* NamedCheck(QWidget* parent, const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setLayoutDirection(Qt::RightToLeft);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A greyed box (a stored 2) becomes a plain two-state box once the user changes it.
    QObject::connect(box, &QCheckBox::stateChanged, box, [box](int state) {
        if (state != Qt::PartiallyChecked)
            box->setTristate(false);
    });
    return box;
}

QRadioButton* NamedOption(QWidget* parent, const QString& name, const QString& caption)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

void TurnOff(QRadioButton& option)
{
    option.setAutoExclusive(false);
    option.setChecked(false);
    option.setAutoExclusive(true);
}

QPushButton* NamedButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

MaskEdBox* NamedMaskField(QWidget* parent, const QString& name)
{
    auto* field = new MaskEdBox(parent);
    field->setObjectName(name);
    return field;
}

QLineEdit* NamedField(QWidget* parent, const QString& name, int maxLength)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    if (maxLength > 0)
        field->setMaxLength(maxLength);
    return field;
}

void FitDigits(QLineEdit& field, int digits)
{
    // The frame and the text margins of the field beside the digits themselves.
    constexpr int kFrame = 14;
    field.setFixedWidth(field.fontMetrics().horizontalAdvance(QString(digits + 1, QLatin1Char('0'))) + kFrame);
}

void PlaceTwips(QWidget& control, int left, int top, int width, int height)
{
    control.setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

void PlaceTwipsInTabPage(QWidget& control, int left, int top, int width, int height)
{
    PlaceTwips(control, left, top - kTabStripTwips, width, height);
}

void KeepInPage(QWidget& control, const QRect& page)
{
    QRect at = control.geometry();
    if (at.right() > page.right()) {
        at.moveRight(page.right());
        if (at.left() < page.left())
            at.setLeft(page.left());  // wider than the page: as wide as the page
    }
    if (at.top() > page.bottom()) {
        at.moveBottom(page.bottom());  // wholly below the foot: moved up, no taller than the page
        if (at.top() < page.top())
            at.setTop(page.top());
    } else if (at.bottom() > page.bottom()) {
        at.setBottom(page.bottom());
    }
    control.setGeometry(at);
}

MaskEdBox* DigitField(QWidget* parent, const QString& name, int digits)
{
    auto* field = NamedMaskField(parent, name);
    field->setMask(QString(digits, QLatin1Char('#')));
    FitDigits(*field, digits);
    return field;
}

}  // namespace talvero::common
