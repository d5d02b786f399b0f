#include "platform/ui/forms/AcceleratorKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace talvero::ui {

namespace {

bool takesText(const QObject* target)
{
    return qobject_cast<const QLineEdit*>(target) || qobject_cast<const QPlainTextEdit*>(target)
        || qobject_cast<const QTextEdit*>(target) || qobject_cast<const QAbstractSpinBox*>(target)
        || qobject_cast<const QComboBox*>(target);
}

class AcceleratorKeys final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        if (!(mods & Qt::AltModifier) || (mods & Qt::ControlModifier) || key->text().isEmpty()
            || !key->text().at(0).isPrint())
            return false;
        // Widgets inside a text widget (its viewport) pass the key to it: look at the chain.
        bool field = false;
        for (const QObject* o = target; o && !field; o = o->parent())
            field = takesText(o);
        if (!field)
            return false;
        // The key goes on without its character: the window's own key handling still sees it. The
        // send already walks it up the parents, so the key with its character goes no further.
        QKeyEvent bare(QEvent::KeyPress, key->key(), mods, key->nativeScanCode(), key->nativeVirtualKey(),
                       key->nativeModifiers(), QString(), key->isAutoRepeat(), ushort(key->count()));
        QCoreApplication::sendEvent(target, &bare);
        event->accept();
        return true;
    }
};

}  // namespace

void KeepAcceleratorsOutOfFields(QApplication& app) { app.installEventFilter(new AcceleratorKeys(&app)); }

}  // namespace talvero::ui
