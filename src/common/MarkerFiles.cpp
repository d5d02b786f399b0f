#include "common/MarkerFiles.h"

#include <QFile>

namespace talvero::common {

void WriteBlankFile(const QString& path)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(" \r\n", 3);
}

}  // namespace talvero::common
