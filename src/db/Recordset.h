#pragma once
#include "platform/basic/Variant.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace talvero::db {

class Connection;

// Column type of a field as the old engine's definitions name them.
enum class FieldType { Long, Integer, Single, Double, Text, Memo, Date, YesNo, Counter, Unknown };

struct FieldInfo {
    QString name;
    FieldType type = FieldType::Unknown;
    int definedSize = 0;  // TEXT(n) width; 0 where the type has none
    bool isCounter = false;  // COUNTER / AUTOINCREMENT

    // The old data objects' type number: 3 integer, 4 single, 5 double, 7 date, 11 yes/no,
    // 202 text, 203 memo, 12 anything else.
    int adoType() const;
};

// The value a field of the type takes for `value`: a date put into a text field is written as its
// text, as the old engine did ("21/12/2026"); any other value as it is.
basic::Variant WrittenValue(FieldType type, const basic::Variant& value);

// A row set in the manner of the old data objects: forward reading by column name (names are
// matched without regard to case), EOF, MoveNext; an updatable row set also adds and changes rows
// through SQLite's rowid. Move-only; the statement is finalized when the row set closes or dies.
class Recordset final {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool isOpen() const;
    bool eof() const;
    void moveNext();
    void moveFirst();  // back to the first row (the rows are kept from then on)
    void close();

    // Current row: Null for an empty field; an unknown name raises error 3265.
    basic::Variant field(const QString& name) const;
    basic::Variant field(int index) const;
    basic::Variant operator[](const QString& name) const { return field(name); }
    int fieldCount() const;
    FieldInfo fieldInfo(int index) const;
    QStringList fieldNames() const;
    // Stands for the columns: the same object for every row set of one prepared statement, another
    // once the statement is prepared anew (its table may have changed). What a caller derives from
    // the columns, kept with this key, holds while the key compares equal.
    std::shared_ptr<const void> columnsKey() const;

    // Updatable row sets (opened with Connection::openRecordset(sql, true)).
    void addNew();  // starts a new row
    void setField(const QString& name, const basic::Variant& value);  // on the new or current row
    void update();  // writes the new or changed row
    void cancelUpdate();

    struct Impl;

private:
    explicit Recordset(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    friend class Connection;
};

}  // namespace talvero::db
