#pragma once
#include "common/lists/ListTable.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace talvero::db {
class Recordset;
}

namespace talvero::common::lists {

// What a list fill does with the mouse pointer: hourglass while it runs and the arrow at the end,
// the arrow at the end only, or nothing.
enum class ListPointer { Hourglass, Arrow, Untouched };

// One cell of a row: how its text comes from the current record.
struct ListCell {
    std::function<QString(const db::Recordset&)> text;
};

// One list fill: its captions, its statement (empty: no statement runs and the list shows its
// captions alone) and how a record becomes a row: the item's text first, then the sub-items.
// A query with addRow builds the rows itself (grids that gather several records on one line).
struct ListQuery {
    QStringList captions{};
    QString sql{};
    QList<ListCell> cells{};
    std::function<void(const db::Recordset&, ListTable&)> addRow{};
    ListPointer pointer = ListPointer::Untouched;
    bool hideWhileSizing = true;
    bool filterIcons = false;  // article lists: a "Filter" icon on the first two headers
};

// Runs the query's statement through SqlText on the shared command and reads every record once,
// in order. An error ends the fill: the rows before it are kept, the row being filled keeps the
// cells it has, and the table tells the error.
ListTable RunListQuery(const ListQuery& query);

// Cell rules shared by the fills.
ListCell FieldCell(const QString& field);  // the value as text; Null shows empty

// A code passed as text (digits, an optional sign, blanks around) as a number; nullopt when the
// text is not a whole number, so that no typed text reaches a statement.
std::optional<long> CodeNumber(const QString& text);
// The same code written back in decimal digits for a statement.
std::optional<QString> CodeText(const QString& text);

}  // namespace talvero::common::lists
