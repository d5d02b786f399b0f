#pragma once
#include <QString>

namespace talvero::reports {

// The operator, department and article ranges of SELDATE2, as its fields hold them.
struct OperatorRange {
    QString operFrom = QStringLiteral("00"), operTo = QStringLiteral("99");
    QString repFrom = QStringLiteral("0000"), repTo = QStringLiteral("9999");
    QString pluFrom = QStringLiteral("000000"), pluTo = QStringLiteral("999999");
};

// Rebuilds OPESISA: one row per sale line of DataInizio..DataFine within the ranges, with its
// list value, the amount charged, their deviation, the margin over cost and the cost share.
// False after a failure: it shows its description and keeps the rows written so far.
bool AnaOpe(const OperatorRange& range);
// Rebuilds OPESISAT: the same lines of the user's departments with the margin of their operator
// and article over the period, then the totals, the shares (0 of a total of 0) and their averages
// per department and article.
bool AnaOpeTot(const OperatorRange& range);

}  // namespace talvero::reports
