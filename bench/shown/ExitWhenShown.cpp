// Preloaded into a program started by the start benchmark: the program ends at once, with exit
// code 0, when its first window is shown, so the time from its start to its end is the time to
// its first window.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <unistd.h>

namespace {

class FirstWindow final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            ::_exit(0);
        return false;
    }
};

void watchWindows() { QCoreApplication::instance()->installEventFilter(new FirstWindow); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchWindows)
