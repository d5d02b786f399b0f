#pragma once
#include <QDate>
#include <QString>

namespace talvero::reports {

// Rebuilds REPFAS: per time slot of `day` (from the hour of `fromHour` to that of `toHour`, one
// hour or half an hour long) and department of the range, the weight, pieces, takings, margin,
// cost, net takings, the slot's share of the department's day, the receipts and the sale lines.
// False when it stopped on an error (rows written so far stay; a bad hour leaves REPFAS as it was).
bool RepFas(const QDate& day, const QString& fromHour, const QString& toHour, bool halfHours, const QString& repDa,
            const QString& repA);

}  // namespace talvero::reports
