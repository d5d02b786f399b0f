#include "platform/serial/SerialPort.h"

#include "platform/files/ProgramFolder.h"
#include "platform/inifile/SettingsFile.h"

namespace talvero::serial {

QString ComPortDevice(int number)
{
    const QString key = QStringLiteral("COM") + QString::number(number);
    const auto configured =
        inifile::readValue(files::ProgramFile(QStringLiteral("TALVERO.INI")), QStringLiteral("PorteSeriali"), key);
    if (configured && !configured->trimmed().isEmpty())
        return configured->trimmed();
#ifdef Q_OS_WIN
    return key;
#else
    return QStringLiteral("/dev/ttyS") + QString::number(qMax(number - 1, 0));
#endif
}

}  // namespace talvero::serial
