#include "platform/ui/forms/Application.h"

#include "platform/clock/Clock.h"
#include "platform/ui/forms/AcceleratorKeys.h"
#include "platform/ui/forms/GuardedApplication.h"
#include "platform/ui/forms/QtUi.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QStringList>
#include <cstdio>

namespace talvero::ui {

QString CommandLineText(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args.join(QLatin1Char(' '));
}

bool PreparePlatform(bool interactive, const char* noDisplayMessage, bool unseenAllowed)
{
    if (interactive && !DisplayAvailable() && !unseenAllowed) {
        std::fputs(noDisplayMessage, stderr);
        std::fputc('\n', stderr);
        return false;
    }
    if (!interactive || !DisplayAvailable())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    clock::PinSystemTimeZone();
    return true;
}

bool DisplayAvailable()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

bool ScreenlessPlatform()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

bool LoadItalianTranslation(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

std::unique_ptr<QCoreApplication> CreateApplication(int& argc, char** argv, bool interactive,
                                                    const QString& programName)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    if (!interactive) {
        setUi(nullptr);
        return std::make_unique<QCoreApplication>(argc, argv);
    }
    auto app = std::make_unique<GuardedApplication>(argc, argv);
    ConfigureInteractive(*app, programName);
    return app;
}

void ConfigureInteractive(QApplication& app, const QString& programName)
{
    QtUi::setProgramTitle(programName);
    LoadItalianTranslation(app);
    KeepAcceleratorsOutOfFields(app);
    static QtUi dialogs;
    setUi(&dialogs);
    // No dialog without its application: back to the batch service when it ends.
    QObject::connect(&app, &QObject::destroyed, [] { setUi(nullptr); });
}

}  // namespace talvero::ui
