#include "common/forms/MaskEdBox.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <QValidator>

namespace talvero::common {

namespace {

bool fitsPlace(QChar place, QChar c)
{
    switch (place.unicode()) {
    case '#':
    case '9': return c.isDigit();
    case '?': return c.isLetter();
    case 'A':
    case 'a': return c.isLetterOrNumber();
    case '&':
    case 'C': return true;
    default: return c == place;
    }
}

bool isPlaceholder(QChar place) { return QStringLiteral("#9?Aa&C").contains(place); }

// Refuses typing that does not fit the mask; the program's own writes bypass it, as in QLineEdit.
class MaskValidator final : public QValidator {
public:
    MaskValidator(const QString& mask, QObject* parent) : QValidator(parent), mask_(mask) {}
    State validate(QString& input, int&) const override
    {
        return MaskEdBox::fitsMask(mask_, input) ? Acceptable : Invalid;
    }

private:
    QString mask_;
};

}  // namespace

MaskEdBox::MaskEdBox(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &MaskEdBox::Change);
}

bool MaskEdBox::fitsMask(const QString& mask, const QString& text)
{
    if (mask.isEmpty())
        return true;
    if (text.size() > mask.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!fitsPlace(mask.at(i), text.at(i)))
            return false;
    }
    return true;
}

void MaskEdBox::setMask(const QString& mask)
{
    mask_ = mask;
    delete validator();
    if (mask.isEmpty()) {
        setValidator(nullptr);
        return;
    }
    setValidator(new MaskValidator(mask, this));
    QLineEdit::setMaxLength(static_cast<int>(mask.size()));
    update();
}

void MaskEdBox::setPromptChar(QChar prompt)
{
    prompt_ = prompt;
    update();
}

QString MaskEdBox::ClipText() const
{
    const QString typed = text();
    if (mask_.isEmpty())
        return typed;
    QString clip;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (i >= mask_.size() || isPlaceholder(mask_.at(i)))
            clip += typed.at(i);
    }
    return clip;
}

void MaskEdBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit GotFocus();
}

void MaskEdBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit LostFocus();
}

void MaskEdBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    const qsizetype typed = text().size();
    if (mask_.isEmpty() || typed >= mask_.size() || echoMode() != QLineEdit::Normal || !(alignment() & Qt::AlignLeft))
        return;
    // The empty places show the prompt character, or the mask's literal where it has one.
    QString rest;
    for (qsizetype i = typed; i < mask_.size(); ++i)
        rest += isPlaceholder(mask_.at(i)) ? prompt_ : mask_.at(i);
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    area = area.marginsRemoved(textMargins());
    constexpr int innerMargin = 2;  // QLineEdit's own gap before the first character
    const int x = area.left() + innerMargin + fontMetrics().horizontalAdvance(text());
    if (x >= area.right())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(QRect(x, area.top(), area.right() - x, area.height()), Qt::AlignLeft | Qt::AlignVCenter, rest);
}

}  // namespace talvero::common
