#pragma once
#include <QDate>
#include <QString>

namespace talvero::reports {

// Rebuilds REPFAS: per time slot of `day` (from the hour of `fromHour` to that of `toHour`, one
// hour or half an hour long) and department of the range, the weight, pieces, takings, margin,
// cost, net takings, the slot's share of the department's day, the receipts and the sale lines.
// Half-hour steps split the last hour too. False when it stopped on an error, kept for
// LastBuildError() (rows written so far stay; a bad hour or department leaves REPFAS as it was).
bool RepFas(const QDate& day, const QString& fromHour, const QString& toHour, bool halfHours, const QString& repDa,
            const QString& repA);

// Rebuilds OPEFAS: per hour of `day` and operator, the same sums over the departments of the
// range, the share of the operator's day; pieces are those of miscellaneous lines (PESOPEZZO 1).
bool OpeFas(const QDate& day, const QString& fromHour, const QString& toHour, const QString& repDa, const QString& repA);

}  // namespace talvero::reports
