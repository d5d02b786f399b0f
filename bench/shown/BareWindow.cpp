// The start benchmark's floor: a bare Qt window program, its window shown with the frame parts
// every program's main window has (a menu bar with a menu, a status bar with a text), so that it
// too lays out text, as any window a user reads does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Talvero"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Esci"));
    window.statusBar()->showMessage(QStringLiteral("Pronto"));
    window.showMaximized();
    return app.exec();
}
