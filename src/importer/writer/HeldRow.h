#pragma once
#include "importer/writer/DefaultRows.h"
#include "platform/basic/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace talvero::importer {

struct HeldLayout;

// One article row in hand: the stored row of a table for a department and article, read once by
// one bound statement, or a new row. PLU holds one row a key (its unique index); a table without
// such an index gives the first row the read finds, as a row set opened on the key does. The
// writer sets its columns in memory, compares them with the row as opened and stores it by one
// bound statement prepared once: an INSERT of the columns set, or an UPDATE of them by rowid. A
// row keeps the columns of its read, whatever definitions run after it.
class HeldRow final {
public:
    // The stored row, or a new row without values when there is none.
    static HeldRow read(const QString& table, int16_t department, int32_t plu);

    bool isNew() const { return rowid_ < 0; }
    // Null for an empty column; an unknown name raises error 3265, as a row set does.
    basic::Variant field(const QString& column) const;
    // The column as the row was opened (markOpened).
    basic::Variant openedField(const QString& column) const;
    void setField(const QString& column, const basic::Variant& value);
    void setFields(const QList<ColumnValue>& columns);
    // Every column of the other row (of the same table), counters and those named in `except`
    // (upper case) left out.
    void copyFrom(const HeldRow& model, const QStringList& except = {});
    // The columns as they stand are the row as opened, which toSave compares with.
    void markOpened();
    // The one save rule of the writers: a column other than the counters and IDINDEX differs from
    // the row as opened, or the row was opened marked deleted (a record that names a deleted row
    // brings it back, changed or not).
    bool toSave() const;
    // Writes the columns set: a new row is inserted (with the table's defaults alone when none was
    // set), a stored row updated (nothing when none was set). A row is stored once.
    void store();

private:
    int find(const QString& column) const;  // -1 for a name the row lacks
    int indexOf(const QString& column) const;
    std::shared_ptr<const HeldLayout> layout_;
    int64_t rowid_ = -1;
    std::vector<basic::Variant> values_;
    std::vector<basic::Variant> opened_;
    std::vector<bool> set_;
};

}  // namespace talvero::importer
