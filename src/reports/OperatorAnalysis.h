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
// A failure shows its description and keeps the rows written so far.
void AnaOpe(const OperatorRange& range);
// Rebuilds OPESISAT: the same lines with the margin of their operator and article over the
// period, then the totals, the shares and their averages per department and article.
void AnaOpeTot(const OperatorRange& range);

}  // namespace talvero::reports
