#pragma once
#include <QApplication>
#include <exception>
#include <functional>

namespace talvero::ui {

// The program's QApplication: an exception a handler lets through stops at the dispatch of its
// event and goes to the failure handler (the receiver's class and name, the exception), so no
// error of a window ends the program. Without a handler it is written on standard error.
class GuardedApplication final : public QApplication {
public:
    using FailureHandler = std::function<void(const QString& receiver, std::exception_ptr error)>;
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
    static void setFailureHandler(FailureHandler handler);
};

}  // namespace talvero::ui
