#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

namespace talvero::scalesim {

class ScaleMemory;

// The body of a clock record (238: ddMMyyhhmmss) as the scales keep it: with the system's date of
// the setting after it, so the scales' day moves on with the days that pass.
QString KeptClockRecord(const QString& body);
// The children of a touch-screen clock element (date_time) as the scales keep them: the same mark.
QStringList KeptClockElement(QStringList children);

// The scales' day: the date their clock was last set to (238, or the touch-screen scales'
// date_time), moved on by the days passed since; the system's date when it was never set. Every
// sales answer (totals, receipts, weighings) is of this day.
QDate ScalesDay(const ScaleMemory& memory);

}  // namespace talvero::scalesim
