#include "common/forms/SelectPrinter.h"

namespace talvero::common {

QPrinterInfo& ProgramPrinter()
{
    static QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return printer;
}

qsizetype FindPrinterName(const QStringList& names, const QString& deviceName)
{
    return names.indexOf(deviceName);  // exact comparison
}

bool SelectPrinter(const QString& deviceName)
{
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    if (printers.isEmpty())
        return false;
    QStringList names;
    for (const QPrinterInfo& printer : printers)
        names << printer.printerName();
    const qsizetype found = FindPrinterName(names, deviceName);
    if (found < 0)
        return false;
    ProgramPrinter() = printers.at(found);
    return true;
}

}  // namespace talvero::common
