#pragma once
#include <QPrinterInfo>
#include <QString>
#include <QStringList>

namespace talvero::common {

// The program's printer: the system's default until SelectPrinter chooses another.
QPrinterInfo& ProgramPrinter();
// Makes the installed printer with exactly this device name (same letter case) the program's
// printer; false, leaving the printer as it was, when there is none of that name.
bool SelectPrinter(const QString& deviceName);
// The position of the first name equal to deviceName, letter case included; -1 when none is.
qsizetype FindPrinterName(const QStringList& names, const QString& deviceName);

}  // namespace talvero::common
