// The start benchmark's floor: a bare Qt window program, its window shown.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Talvero"));
    window.showMaximized();
    return app.exec();
}
