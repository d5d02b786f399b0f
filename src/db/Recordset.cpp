#include "db/Recordset.h"

#include "db/ColumnType.h"
#include "db/ConnectionImpl.h"
#include "db/ErrorMap.h"
#include "db/RowStatements.h"
#include "platform/basic/Conversions.h"

#include <algorithm>

namespace talvero::db {

using basic::Variant;

// --- Impl -----------------------------------------------------------------------------------

void Recordset::Impl::step()
{
    sqlite3_stmt* stmt = statement->stmt;
    ++rowNumber;  // the values read so far belong to the row left
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        eof = false;
        return;
    }
    eof = true;
    if (rc != SQLITE_DONE) {
        sqlite3* db = sqlite3_db_handle(stmt);
        const DbError error = errorFromSqlite(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)),
                                                sqlite3_system_errno(db));
        release();
        throw error;
    }
}

void Recordset::Impl::detach()
{
    if (!live)
        return;
    const int first = updatable ? 1 : 0;
    const int count = static_cast<int>(columns->size());
    while (!eof) {
        sqlite3_stmt* stmt = statement->stmt;
        std::vector<Variant> row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row.push_back(columnValue(stmt, i + first, (*columns)[i].info.type));
        if (updatable)
            rowids.push_back(sqlite3_column_int64(stmt, 0));
        rows.push_back(std::move(row));
        step();
    }
    release();
    live = false;
    position = 0;
    eof = rows.empty();
}

void Recordset::Impl::release()
{
    if (statement) {
        sqlite3_reset(statement->stmt);
        sqlite3_clear_bindings(statement->stmt);
        statement->bound.clear();
        statement->inUse = false;
        statement.reset();
    }
    live = false;
}

int Recordset::Impl::indexOf(const QString& name) const
{
    const auto sameText = [&name](const QString& held) {
        return held.constData() == name.constData() && held.size() == name.size();
    };
    if (!names)
        names = std::make_shared<FieldNames>();
    auto& [found, readOrder] = *names;
    if (readRow != rowNumber) {  // a row read anew reads the names from the first again
        readRow = rowNumber;
        nextRead = 0;
    }
    // The name expected next, or one a few places on: a row that reads a column only when another
    // holds a value skips names of the order.
    constexpr size_t kSkipped = 4;
    const size_t last = std::min(readOrder.size(), nextRead + kSkipped);
    for (size_t i = nextRead; i < last; ++i) {
        if (sameText(readOrder[i].first)) {
            nextRead = i + 1;
            return readOrder[i].second;
        }
    }
    int index;
    if (const auto hit = found.constFind(name); hit != found.constEnd()) {
        index = hit.value();
    } else {
        index = search(*columns, name);
        found.insert(name, index);
    }
    // The order is learnt from the first reads only; a name read out of it later is hashed.
    constexpr size_t kLearnt = 256;
    if (readOrder.size() < kLearnt && nextRead == readOrder.size()) {
        readOrder.emplace_back(name, index);
        nextRead = readOrder.size();
    }
    return index;
}

int Recordset::Impl::search(const std::vector<ColumnMeta>& cols, const QString& name)
{
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].name == name)
            return static_cast<int>(i);
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    // "TABLE.COLUMN", as a join names the columns that two tables share.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot > 0) {
        const QString table = name.left(dot), column = name.mid(dot + 1);
        for (size_t i = 0; i < cols.size(); ++i)
            if (cols[i].table.compare(table, Qt::CaseInsensitive) == 0
                && cols[i].origin.compare(column, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
    }
    return -1;
}

// --- Recordset ------------------------------------------------------------------------------

Recordset::Recordset() = default;
Recordset::Recordset(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Recordset::~Recordset() { close(); }
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&& other) noexcept
{
    if (this != &other) {
        close();
        impl_ = std::move(other.impl_);
    }
    return *this;
}

bool Recordset::isOpen() const { return impl_ && impl_->open; }

// A row set never set is error 91, as an object variable that was never set; a closed one 3704.
[[noreturn]] static void failNotOpen(const std::unique_ptr<Recordset::Impl>& impl)
{
    if (!impl)
        throw makeError(DbFault::ObjectNotSet);
    throw makeError(DbFault::ObjectClosed);
}

// Checked at every field read: the check inline, the error out of the way.
static inline void requireOpen(const std::unique_ptr<Recordset::Impl>& impl)
{
    if (!impl || !impl->open) [[unlikely]]
        failNotOpen(impl);
}

bool Recordset::eof() const
{
    requireOpen(impl_);
    return impl_->eof;
}

void Recordset::moveNext()
{
    requireOpen(impl_);
    if (impl_->eof)
        throw makeError(DbFault::NoCurrentRecord);
    if (impl_->edit != Impl::Edit::None)
        update();  // moving off a changed row saves it, as the old row sets did
    if (impl_->live) {
        impl_->step();
        return;
    }
    ++impl_->position;
    ++impl_->rowNumber;
    impl_->eof = impl_->position >= impl_->rows.size();
}

void Recordset::moveFirst()
{
    requireOpen(impl_);
    if (impl_->edit != Impl::Edit::None)
        update();
    if (impl_->live) {  // a forward-only set runs its statement again
        sqlite3_reset(impl_->statement->stmt);
        impl_->step();
        return;
    }
    impl_->position = 0;
    ++impl_->rowNumber;
    impl_->eof = impl_->rows.empty();
}

void Recordset::close()
{
    if (!impl_ || !impl_->open)
        return;
    impl_->release();
    if (impl_->connection)
        impl_->connection->forget(impl_.get());
    impl_->open = false;
    impl_->rows.clear();
}

Variant Recordset::Impl::value(int index) const
{
    if (index < 0 || index >= static_cast<int>(columns->size()))
        throw makeError(DbFault::ItemNotFound, QString::number(index));
    if (edit != Edit::None && changed[index])
        return editValues[index];
    if (edit == Edit::Adding)
        return Variant::null();
    if (eof)
        throw makeError(DbFault::NoCurrentRecord);
    if (live) {
        if (rowStamps.size() != columns->size()) {
            rowStamps.assign(columns->size(), 0);
            rowValues.assign(columns->size(), Variant());
        }
        const auto i = static_cast<size_t>(index);
        if (rowStamps[i] != rowNumber) {
            rowValues[i] = columnValue(statement->stmt, index, (*columns)[i].info.type);
            rowStamps[i] = rowNumber;
        }
        return rowValues[i];
    }
    return rows[position][index];
}

Variant Recordset::field(int index) const
{
    requireOpen(impl_);
    return impl_->value(index);
}

Variant Recordset::field(const QString& name) const
{
    requireOpen(impl_);
    const int index = impl_->indexOf(name);
    if (index < 0)
        throw makeError(DbFault::ItemNotFound, name);
    return impl_->value(index);
}

int Recordset::fieldCount() const
{
    requireOpen(impl_);
    return static_cast<int>(impl_->columns->size());
}

FieldInfo Recordset::fieldInfo(int index) const
{
    requireOpen(impl_);
    if (index < 0 || index >= fieldCount())
        throw makeError(DbFault::ItemNotFound, QString::number(index));
    return (*impl_->columns)[index].info;
}

std::shared_ptr<const void> Recordset::columnsKey() const
{
    requireOpen(impl_);
    return impl_->columns;
}

QStringList Recordset::fieldNames() const
{
    requireOpen(impl_);
    QStringList names;
    for (const ColumnMeta& c : *impl_->columns)
        names << c.name;
    return names;
}

static void requireUpdatable(const std::unique_ptr<Recordset::Impl>& impl)
{
    requireOpen(impl);
    if (!impl->updatable)
        throw makeError(DbFault::ReadOnly);
    if (!impl->connection)
        throw makeError(DbFault::ConnectionUnusable);
}

void Recordset::addNew()
{
    requireUpdatable(impl_);
    if (impl_->edit != Impl::Edit::None)
        update();
    const size_t count = impl_->columns->size();
    impl_->edit = Impl::Edit::Adding;
    impl_->editValues.assign(count, Variant::null());
    impl_->changed.assign(count, false);
}

Variant WrittenValue(FieldType type, const Variant& value)
{
    const bool textField = type == FieldType::Text || type == FieldType::Memo;
    return textField && value.type() == Variant::Type::Date ? Variant(basic::CStr(value)) : value;
}

void Recordset::setField(const QString& name, const Variant& value)
{
    requireUpdatable(impl_);
    const int index = impl_->indexOf(name);
    if (index < 0)
        throw makeError(DbFault::ItemNotFound, name);
    if (impl_->edit == Impl::Edit::None) {
        if (impl_->eof)
            throw makeError(DbFault::NoCurrentRecord);
        impl_->edit = Impl::Edit::Changing;
        impl_->editValues = impl_->rows[impl_->position];
        impl_->changed.assign(impl_->columns->size(), false);
    }
    impl_->editValues[index] = WrittenValue((*impl_->columns)[index].info.type, value);
    impl_->changed[index] = true;
}

namespace {

// Runs one statement with bound values on the row set's connection.
void runBound(Connection::Impl& connection, const QString& sql, const std::vector<Variant>& values)
{
    const StatementLease statement(connection.cachedSqlite(sql));
    for (size_t i = 0; i < values.size(); ++i)
        bindValue(statement.stmt(), static_cast<int>(i + 1), values[i]);
    while (stepRow(statement.stmt())) {}
}

// Reads the stored row back (defaults, counters and the stored forms of the values).
std::vector<Variant> readRow(Connection::Impl& connection, const QString& table, const std::vector<ColumnMeta>& columns,
                             sqlite3_int64 rowid)
{
    QStringList names;
    for (const ColumnMeta& c : columns)
        names << quoteIdentifier(c.origin);
    const StatementLease statement(connection.cachedSqlite(
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?").arg(names.join(QLatin1Char(',')), quoteIdentifier(table))));
    sqlite3_bind_int64(statement.stmt(), 1, rowid);
    std::vector<Variant> row;
    if (stepRow(statement.stmt()))
        for (size_t i = 0; i < columns.size(); ++i)
            row.push_back(columnValue(statement.stmt(), static_cast<int>(i), columns[i].info.type));
    row.resize(columns.size(), Variant::null());
    return row;
}

}  // namespace

void Recordset::update()
{
    requireUpdatable(impl_);
    Impl& s = *impl_;
    if (s.edit == Impl::Edit::None)
        return;
    Connection::Impl& connection = *s.connection;
    sqlite3* db = connection.db;
    connection.detachAll();
    const std::vector<ColumnMeta>& cols = *s.columns;
    QStringList names;
    std::vector<Variant> values;
    for (size_t i = 0; i < cols.size(); ++i) {
        if (!s.changed[i])
            continue;
        names << quoteIdentifier(cols[i].origin);
        values.push_back(s.editValues[i]);
    }
    if (s.edit == Impl::Edit::Adding) {
        const QString sql = BoundInsertText(quoteIdentifier(s.table), names);
        runBound(connection, sql, values);
        const sqlite3_int64 rowid = sqlite3_last_insert_rowid(db);
        s.rows.push_back(readRow(connection, s.table, cols, rowid));
        s.rowids.push_back(rowid);
        s.position = s.rows.size() - 1;  // the new row becomes the current one
        s.eof = false;
    } else if (!names.isEmpty()) {
        const sqlite3_int64 rowid = s.rowids[s.position];
        values.push_back(Variant(static_cast<int64_t>(rowid)));
        runBound(connection, BoundUpdateText(quoteIdentifier(s.table), names, {QStringLiteral("rowid")}), values);
        s.rows[s.position] = readRow(connection, s.table, cols, rowid);
    }
    s.edit = Impl::Edit::None;
}

void Recordset::cancelUpdate()
{
    requireOpen(impl_);
    impl_->edit = Impl::Edit::None;
}

}  // namespace talvero::db
