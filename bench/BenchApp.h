#pragma once
// The one application object of a talvero_bench run, made by the first benchmark that needs it.
// Its arguments live as long as the program; a QApplication on the offscreen platform, since
// the report benchmarks draw text into PDFs and the window benchmarks show windows.
#include <QApplication>
#include <QCoreApplication>

namespace bench {

inline void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "talvero_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}

}  // namespace bench
