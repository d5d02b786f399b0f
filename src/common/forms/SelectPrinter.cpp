#include "common/forms/SelectPrinter.h"

namespace talvero::common {

namespace {

bool& standIn()
{
    static bool chosen = false;
    return chosen;
}

}  // namespace

QPrinterInfo& ProgramPrinter()
{
    static QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return printer;
}

QString ProgramPrinterName() { return standIn() ? kPdfPrinterName : ProgramPrinter().printerName(); }

bool PdfPrinterChosen() { return standIn(); }

QStringList PrinterNames()
{
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    return installed.isEmpty() ? QStringList{kPdfPrinterName} : installed;
}

qsizetype FindPrinterName(const QStringList& names, const QString& deviceName)
{
    return names.indexOf(deviceName);  // exact comparison
}

bool SelectPrinter(const QString& deviceName)
{
    if (FindPrinterName(PrinterNames(), deviceName) < 0)
        return false;
    const QPrinterInfo printer = QPrinterInfo::printerInfo(deviceName);
    standIn() = printer.isNull();
    ProgramPrinter() = printer;
    return true;
}

void UseDefaultPrinter()
{
    standIn() = false;
    ProgramPrinter() = QPrinterInfo::defaultPrinter();
}

}  // namespace talvero::common
