#pragma once
#include "platform/basic/Variant.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

namespace talvero::reports {

// A record-selection formula of the report control, turned into a WHERE clause whose values are
// bound: {TABLE.COL} columns, Date(y,m,d), 'texts' ('' inside is one apostrophe), numbers,
// = <> < > <= >=, IN (...), AND, OR, NOT and parentheses. No text of the formula reaches SQL.
struct Where {
    QString sql;  // empty for a blank formula: every row
    QList<basic::Variant> values;  // one per "?" in sql, in order
};

// The report's column a {TABLE.COL} names, as SQL (already checked against the report's
// tables); nullopt when the report has no such column.
using ColumnResolver = std::function<std::optional<QString>(const QString& table, const QString& column)>;

// What is wrong with a formula, in Italian, for the print's last error text.
class FormulaError final : public std::runtime_error {
public:
    explicit FormulaError(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

// Raises FormulaError on a syntax error or an unknown column.
Where ParseSelectionFormula(const QString& formula, const ColumnResolver& columns);

// A sort field "+{TABLE.COL}" or "-{TABLE.COL}": the resolved column and its direction.
struct SortField {
    QString column;
    bool ascending = true;
};
SortField ParseSortField(const QString& text, const ColumnResolver& columns);

}  // namespace talvero::reports
