#include "FormsTestKit.h"

#include "platform/ui/forms/WholeTitle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace talvero::test {

void SaveScreenImage(const QImage& picture, const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    QDir().mkpath(folder);
    picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void SaveScreen(QWidget& window, const QString& name)
{
    // Pending layouts (a page just switched to, a list just filled) are done before the picture.
    QCoreApplication::sendPostedEvents();
    SaveScreenImage(window.grab().toImage(), name);
}

namespace {
// The width the control's caption needs (0 for a control without one, or one that wraps).
int captionWidth(QWidget& control)
{
    if (auto* push = qobject_cast<QPushButton*>(&control)) {
        const QString caption = QString(push->text()).remove(u'&');
        if (!push->property("wrapsCaption").toBool())
            return push->fontMetrics().horizontalAdvance(caption) + 6;
        // A wrapping caption needs its widest word, and room for its lines.
        const QRect lines = push->fontMetrics().boundingRect(push->rect().adjusted(3, 3, -3, -3),
                                                             Qt::AlignCenter | Qt::TextWordWrap, caption);
        int widest = 0;
        for (const QString& word : caption.split(u' ', Qt::SkipEmptyParts))
            widest = std::max(widest, push->fontMetrics().horizontalAdvance(word) + 6);
        return lines.height() > push->height() - 6 ? push->width() + 1 : widest;
    }
    if (qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control))
        return control.sizeHint().width();
    if (auto* label = qobject_cast<QLabel*>(&control))
        return label->wordWrap() || label->text().isEmpty() ? 0 : label->minimumSizeHint().width();
    return 0;
}
// The field beside a label that its caption runs under (none when the caption stays clear).
const QWidget* fieldUnderCaption(QWidget& control)
{
    auto* label = qobject_cast<QLabel*>(&control);
    if (!label || label->wordWrap() || label->text().trimmed().isEmpty() || !label->parentWidget())
        return nullptr;
    const int needed = std::min(label->width(), label->minimumSizeHint().width());
    QRect caption = label->geometry();
    if (label->alignment() & Qt::AlignRight)
        caption.setLeft(caption.right() - needed + 1);
    else if (label->alignment() & Qt::AlignHCenter)
        caption = QRect(caption.center().x() - needed / 2, caption.y(), needed, caption.height());
    else
        caption.setWidth(needed);
    for (QWidget* sibling : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling != label && sibling->isVisible()
            && (qobject_cast<QLineEdit*>(sibling) || qobject_cast<QComboBox*>(sibling))
            && sibling->x() > label->x() && sibling->geometry().intersected(caption).width() > 3)
            // (a field after the caption's start; a shared border is no overlap)
            return sibling;
    return nullptr;
}
}  // namespace

QStringList ControlsOutOfSight(QWidget& window)
{
    QStringList faults;
    const QImage picture = window.grab().toImage();
    bool oneColour = true;
    for (int y = 0; y < picture.height() && oneColour; y += 3)
        for (int x = 0; x < picture.width() && oneColour; x += 3)
            oneColour = picture.pixel(x, y) == picture.pixel(0, 0);
    if (oneColour)
        faults << window.objectName() + QStringLiteral(": drawn in one colour");
    const QRect inside = window.rect();
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || !control->isVisible()
            || !(qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control)
                 || qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)))
            continue;
        const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                             : control->objectName();
        const QRect at(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (at.isEmpty())
            faults << name + QStringLiteral(": no size");
        else if (!inside.contains(at))
            faults << name + QStringLiteral(": outside the window");
        if (control->width() < captionWidth(*control))
            faults << name + QStringLiteral(": caption cut short");
        if (const QWidget* under = fieldUnderCaption(*control))
            faults << name + QStringLiteral(": caption under ") + under->objectName();
    }
    return faults;
}

QStringList OffTheScreen(QWidget& window, const QSize& screen)
{
    QStringList faults = ControlsOutOfSight(window);
    const QRect shown(QPoint(0, 0), screen);
    // Where the window stands is the window manager's: what counts is that it fits from the
    // screen's corner.
    const QPoint origin;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || !(qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)
                                       || qobject_cast<QComboBox*>(control)))
            continue;
        const QString name = control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                                             : control->objectName();
        const QRect at(origin + control->mapTo(&window, QPoint(0, 0)), control->size());
        if (!shown.contains(at))
            faults << name + QStringLiteral(": off the screen at %1,%2 %3x%4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height());
        // Cut by the frame or page it stands in (a list scrolls its own).
        const QWidget* holder = control->parentWidget();
        if (holder && holder != &window && !qobject_cast<const QAbstractScrollArea*>(holder->parentWidget())
            && !holder->rect().contains(control->geometry()))
            faults << name + QStringLiteral(": cut by %1").arg(holder->objectName().isEmpty()
                                                                   ? QString::fromLatin1(holder->metaObject()->className())
                                                                   : holder->objectName());
    }
    // A list's column headings whole, as far as the list shows them.
    for (QHeaderView* header : window.findChildren<QHeaderView*>()) {
        if (!header->isVisible() || header->orientation() != Qt::Horizontal)
            continue;
        for (int section = 0; section < header->count(); ++section) {
            const QString caption = header->model()->headerData(section, Qt::Horizontal).toString().trimmed();
            const int left = header->sectionViewportPosition(section);
            if (caption.isEmpty() || header->isSectionHidden(section) || left < 0
                || left + header->sectionSize(section) > header->viewport()->width())
                continue;
            if (header->sectionSize(section) < header->fontMetrics().horizontalAdvance(caption) + 4)
                faults << caption + QStringLiteral(": heading cut short");
        }
    }
    if (window.width() < ui::TitleBarWidth(window))
        faults << window.objectName() + QStringLiteral(": title cut");
    // A window without a title shows the program file's name; a title that ends in its dash lost
    // what follows it.
    const QString title = window.windowTitle().trimmed();
    if (title.isEmpty() || title.endsWith(u'-'))
        faults << window.objectName() + QStringLiteral(": title \"") + window.windowTitle() + QLatin1Char('"');
    return faults;
}

void TypeText(QWidget& widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &release);
    }
}

void PressKey(QWidget& widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

void ClickAt(QWidget& widget, const QPoint& position, bool doubleClick)
{
    const QPointF local(position);
    const QPointF global(widget.mapToGlobal(position));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
    if (doubleClick) {
        QMouseEvent twice(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &twice);
        QMouseEvent again(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &again);
    }
}

}  // namespace talvero::test
