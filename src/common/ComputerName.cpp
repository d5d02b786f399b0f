#include "common/ComputerName.h"

#include <QSysInfo>

namespace talvero::common {

QString ComputerName()
{
    const QString name = qEnvironmentVariable("COMPUTERNAME").trimmed();
    return name.isEmpty() ? QSysInfo::machineHostName() : name;
}

}  // namespace talvero::common
