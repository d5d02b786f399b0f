#include "common/forms/MaskEdBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionFrame>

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

// The toolkit's place for one of the mask's, every place optional so that a half-typed field
// still ends with Return; 0 for none (a literal).
char toolkitPlace(QChar place)
{
    switch (place.unicode()) {
    case '#':
    case '9': return '0';
    case '?': return 'a';
    case 'A':
    case 'a': return 'n';
    case '&':
    case 'C': return 'x';
    default: return 0;
    }
}

bool freeText(const QString& mask)
{
    for (QChar c : mask)
        if (c != u'&' && c != u'C')
            return false;
    return true;
}

}  // namespace

MaskEdBox::MaskEdBox(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        // After the program's write the caret waits at the first empty place, as on a click.
        if (!typing_)
            caretToFirstEmpty();
        emit Change();
    });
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
    applyMask();
}

void MaskEdBox::setPromptChar(QChar prompt)
{
    prompt_ = prompt;
    applyMask();
}

void MaskEdBox::applyMask()
{
    // A new mask tells a change only when it changed the text.
    const QString before = text();
    {
        const QSignalBlocker quiet(this);
        setToolkitMask();
    }
    caretToFirstEmpty();
    if (text() != before)
        emit textChanged(text());
}

void MaskEdBox::setToolkitMask()
{
    literal_.clear();
    if (mask_.isEmpty() || freeText(mask_)) {
        setInputMask(QString());
        if (!mask_.isEmpty())
            QLineEdit::setMaxLength(static_cast<int>(mask_.size()));
        update();
        return;
    }
    // The toolkit's mask: its own meta characters among the literals are escaped.
    static const QString kToolkitMeta = QStringLiteral("AaNnXx90Dd#HhBb<>!{}[];\\");
    QString toolkit;
    for (qsizetype i = 0; i < mask_.size(); ++i) {
        const QChar c = mask_.at(i);
        if (c == u'\\' && i + 1 < mask_.size()) {
            toolkit += u'\\' + QString(mask_.at(++i));
            literal_.push_back(true);
        } else if (c == u'>' || c == u'<') {
            toolkit += c;  // case conversion, no place of its own
        } else if (const char place = toolkitPlace(c)) {
            toolkit += QLatin1Char(place);
            literal_.push_back(false);
        } else {
            toolkit += kToolkitMeta.contains(c) ? u'\\' + QString(c) : QString(c);
            literal_.push_back(true);
        }
    }
    setInputMask(toolkit + u';' + prompt_);
}

QString MaskEdBox::Text() const { return placed() && promptsInText_ ? displayText() : text(); }

QString MaskEdBox::ClipText() const
{
    if (!placed())
        return text();
    const QString shown = displayText();
    QString clip;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if ((size_t(i) >= literal_.size() || !literal_[size_t(i)]) && shown.at(i) != prompt_)
            clip += shown.at(i);
    }
    return clip;
}

int MaskEdBox::firstEmptyPlace() const
{
    const QString shown = displayText();
    for (qsizetype i = 0; i < shown.size() && size_t(i) < literal_.size(); ++i)
        if (!literal_[size_t(i)] && shown.at(i) == prompt_)
            return int(i);
    return -1;
}

void MaskEdBox::caretToFirstEmpty()
{
    if (!placed())
        return;
    const int first = firstEmptyPlace();
    setCursorPosition(first >= 0 ? first : 0);
}

int MaskEdBox::endOfTyped() const
{
    const QString shown = displayText();
    int end = 0;
    for (qsizetype i = 0; i < shown.size() && size_t(i) < literal_.size(); ++i)
        if (!literal_[size_t(i)] && shown.at(i) != prompt_)
            end = int(i) + 1;
    return end;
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

void MaskEdBox::keyPressEvent(QKeyEvent* event)
{
    if (placed() && event->key() == Qt::Key_End && event->modifiers() == Qt::NoModifier) {
        deselect();
        setCursorPosition(endOfTyped());
        event->accept();
        return;
    }
    // A character typed with the caret past the last place (where a write of the program left
    // it) goes to the first empty place.
    if (placed() && !event->text().isEmpty() && event->text().at(0).isPrint() && !hasSelectedText()
        && cursorPosition() >= maxLength() && firstEmptyPlace() >= 0)
        caretToFirstEmpty();
    typing_ = true;
    QLineEdit::keyPressEvent(event);
    typing_ = false;
}

void MaskEdBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (!placed() || event->button() != Qt::LeftButton || hasSelectedText())
        return;
    if (const int first = firstEmptyPlace(); first >= 0 && first < cursorPosition())
        setCursorPosition(first);
}

void MaskEdBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    const qsizetype typed = text().size();
    if (placed() || mask_.isEmpty() || typed >= mask_.size() || echoMode() != QLineEdit::Normal
        || !(alignment() & Qt::AlignLeft))
        return;
    // A free-text field shows the prompt character in its empty places after the text.
    const QString rest(mask_.size() - typed, prompt_);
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
