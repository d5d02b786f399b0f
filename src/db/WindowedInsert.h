#pragma once
#include "db/Sql.h"

#include <functional>
#include <vector>

namespace talvero::db {

// Rows inserted a window at a time: one INSERT of many rows of the same columns in place of one a
// row, each statement costing about as much again as the row it writes. Rows of other columns (or
// with a value only the text form carries) first write the window. A window the database refuses
// goes again a row at a time through `alone` (InsertRow unless given: the first refusal raises,
// and the rows after it stay out), so each row fares as it would alone and the rows keep their
// order. The rows given before an error that ends the walk are still written when the object goes.
class WindowedInsert final {
public:
    using Alone = std::function<void(const SqlRow&)>;
    explicit WindowedInsert(Alone alone = {});
    ~WindowedInsert();
    WindowedInsert(const WindowedInsert&) = delete;
    WindowedInsert& operator=(const WindowedInsert&) = delete;

    void add(SqlRow row);
    void flush();
    bool empty() const { return rows_.empty(); }

private:
    static constexpr size_t kRows = 100;
    Alone alone_;
    QString sql_;
    qsizetype width_ = 0;
    QList<basic::Variant> values_;
    std::vector<SqlRow> rows_;
};

}  // namespace talvero::db
