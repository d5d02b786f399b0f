#include "platform/ui/forms/GuardedApplication.h"

#include <cstdio>

namespace talvero::ui {

namespace {

GuardedApplication::FailureHandler& failureHandler()
{
    static GuardedApplication::FailureHandler handler;
    return handler;
}

QString receiverName(const QObject* receiver)
{
    if (!receiver)
        return QStringLiteral("?");
    const QString name = receiver->objectName();
    const QString kind = QString::fromLatin1(receiver->metaObject()->className());
    return name.isEmpty() ? kind : kind + QLatin1Char(' ') + name;
}

}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        const QString name = receiverName(receiver);
        try {
            if (failureHandler()) {
                failureHandler()(name, error);
            } else {
                std::fprintf(stderr, "Errore non gestito in %s\n", qPrintable(name));
            }
        } catch (...) {  // the handler's own failure ends here too
        }
        return false;
    }
}

void GuardedApplication::setFailureHandler(FailureHandler handler) { failureHandler() = std::move(handler); }

}  // namespace talvero::ui
