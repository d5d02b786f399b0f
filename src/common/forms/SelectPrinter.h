#pragma once
#include "common/LinePrinter.h"

#include <QPrinterInfo>
#include <QString>
#include <QStringList>

namespace talvero::common {

// The program's printer: the system's default until SelectPrinter chooses another (a null one
// while the stand-in is chosen).
QPrinterInfo& ProgramPrinter();
// The device name of the program's printer, the stand-in's when that is chosen.
QString ProgramPrinterName();
// True while the stand-in is the program's printer.
bool PdfPrinterChosen();
// The printers one can choose: the installed ones, or the stand-in alone when none is.
QStringList PrinterNames();
// Makes the printer with exactly this device name (same letter case) the program's printer;
// false, leaving the printer as it was, when there is none of that name.
bool SelectPrinter(const QString& deviceName);
// The system's default printer becomes the program's printer again.
void UseDefaultPrinter();
// The position of the first name equal to deviceName, letter case included; -1 when none is.
qsizetype FindPrinterName(const QStringList& names, const QString& deviceName);

}  // namespace talvero::common
