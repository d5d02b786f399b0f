#include "db/Sql.h"

#include "db/DateText.h"
#include "db/Database.h"
#include "db/ConnectionImpl.h"
#include "db/ErrorMap.h"
#include "db/RowStatements.h"
#include "db/SqlQuote.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace talvero::db {

using basic::Variant;

Connection& SharedConnection()
{
    Connection* bound = DbCommand().activeConnection();
    return bound ? *bound : DbConnection();
}

Recordset Select(const QString& text, const QList<Variant>& values, bool updatable)
{
    SqlText() = text;
    DbCommand().setCommandText(SqlText());
    return SharedConnection().openRecordset(SqlText(), updatable, values);
}

long Execute(const QString& text, const QList<Variant>& values)
{
    SqlText() = text;
    return SharedConnection().execute(SqlText(), values);
}

Recordset RunCommand(const QString& text)
{
    DbCommand().setCommandText(text);
    return DbCommand().execute();
}

QList<std::exception_ptr> ExecuteEach(const QStringList& statements, WholeNumberUpdates wholeNumbers)
{
    if (statements.isEmpty())
        return {};
    SqlText() = statements.last();
    return SharedConnection().executeEach(statements, wholeNumbers);
}

std::optional<Variant> SelectField(const QString& text, const QString& field)
{
    Recordset rows = Select(text);
    if (!rows.isOpen() || rows.eof())
        return std::nullopt;
    return rows.field(field);
}

QString QuotedText(const QString& text) { return QLatin1Char('\'') + QuoteSql(text) + QLatin1Char('\''); }

namespace {

// A trimmed text that is no whole number read as a plain decimal (no exponent, no thousands
// separator, no blanks inside) the way the C locale reads it; error 13 for any other text.
double decimalValue(const QString& trimmed)
{
    for (const QChar c : trimmed)
        if (!((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.'))
            basic::raiseError(basic::err::TypeMismatch);
    // Read as the C locale reads it, without a locale's cost: one sign, then digits with one point.
    const QByteArray latin = trimmed.toLatin1();
    const char* begin = latin.constData();
    const char* end = begin + latin.size();
    if (begin != end && *begin == '+')
        ++begin;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (begin == end || *begin == '+' || (*begin == '-' && latin.front() == '+') || error != std::errc() || stop != end)
        basic::raiseError(basic::err::TypeMismatch);
    return value;
}

QString doubleLiteral(double value) { return QString::number(value, 'g', 15); }

// The text as a whole number, as toLongLong reads it trimmed (and NumberText writes it); digits
// alone, most values of a record, are read without the trimming.
std::optional<qint64> wholeOf(const QString& text)
{
    if (const auto digits = basic::DigitsNumber(text))
        return digits;
    bool ok = false;
    const qint64 whole = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(whole) : std::nullopt;
}

}  // namespace

QString NumberText(const QString& text)
{
    if (const auto whole = wholeOf(text))
        return QString::number(*whole);
    return doubleLiteral(decimalValue(text.trimmed()));
}

double NumberValue(const QString& text)
{
    if (const auto whole = wholeOf(text))
        return double(*whole);
    return decimalValue(text.trimmed());
}

namespace {
// Error 13 unless the value has only the characters of a date or a time.
void requireDateCharacters(const QString& value)
{
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || u == u'/' || u == u'-' || u == u':' || u == u'.' || u == u' '))
            basic::raiseError(basic::err::TypeMismatch);
    }
}
QString wrapDate(const QString& value) { return QLatin1Char('#') + value + QLatin1Char('#'); }
}  // namespace

QString DateLiteral(const QString& value)
{
    requireDateCharacters(value);
    return wrapDate(value);
}

namespace {

QString cutQuoted(const QString& value, int width)
{
    return QuoteSqlCut(value, static_cast<int16_t>(width < 0 ? -1 : std::min(width, 32767)));
}

QString keyLiteral(const QString& value, KeyKind kind, int width)
{
    return kind == KeyKind::Number ? NumberText(value)
                                   : QLatin1Char('\'') + cutQuoted(value, width) + QLatin1Char('\'');
}

// The whole number the literal of `value` reads as, found without writing the literal: below
// 1e15, a number that is whole, or lies within a quarter of its fifteenth significant digit from a
// whole number, has that number's digits and no more. Nullopt where the literal may hold a
// fraction or an exponent: the literal is then written and read.
std::optional<qint64> wholeLiteral(double value)
{
    constexpr double kLimit = 1e15;
    if (!(std::fabs(value) < kLimit))  // NaN too
        return std::nullopt;
    const double whole = std::nearbyint(value);
    if (whole == value)
        return qint64(whole);
    if (whole == 0)  // a small fraction keeps its digits
        return std::nullopt;
    int exponent = std::fabs(value) < 1 ? -1 : 0;  // of the first significant digit; 0.5 at least here
    for (double ten = 10; ten <= std::fabs(value); ten *= 10)
        ++exponent;
    if (std::fabs(value - whole) < 0.25 * std::pow(10.0, exponent - 14))
        return qint64(whole);
    return std::nullopt;
}

}  // namespace

// --- Sql ------------------------------------------------------------------------------------

Sql::Sql(QString pattern) : pattern_(std::move(pattern)) {}

Sql& Sql::fill(QString literal)
{
    values_.append(std::move(literal));
    return *this;
}

Sql& Sql::text(const QString& value, int width) { return fill(cutQuoted(value, width)); }
Sql& Sql::number(const QString& value) { return fill(NumberText(value)); }
Sql& Sql::number(qint64 value) { return fill(QString::number(value)); }
Sql& Sql::number(double value) { return fill(doubleLiteral(value)); }
Sql& Sql::key(const QString& value, KeyKind kind, int width) { return fill(keyLiteral(value, kind, width)); }
Sql& Sql::date(const QString& value) { return fill(DateLiteral(value)); }
Sql& Sql::part(const Sql& composed) { return fill(composed.sql()); }

Sql& Sql::identifier(const QString& table)
{
    // The name as the database stores it, so the statement names exactly that table.
    for (const QString& stored : SharedConnection().tableNames())
        if (stored.compare(table.trimmed(), Qt::CaseInsensitive) == 0 && !stored.contains(QLatin1Char(']')))
            return fill(QLatin1Char('[') + stored + QLatin1Char(']'));
    throw makeError(DbFault::TableMissing, table);
}

QString Sql::sql() const
{
    QString out;
    out.reserve(pattern_.size() + 16 * values_.size());
    std::vector<bool> used(values_.size(), false);
    const qsizetype n = pattern_.size();
    qsizetype run = 0;  // start of the text not yet copied
    for (qsizetype i = 0; i < n; ++i) {
        if (pattern_[i] != QLatin1Char('%') || i + 1 >= n || !pattern_[i + 1].isDigit())
            continue;
        out.append(QStringView(pattern_).mid(run, i - run));
        int place = 0;
        while (i + 1 < n && pattern_[i + 1].isDigit())
            place = place * 10 + pattern_[++i].digitValue();
        if (place < 1 || place > values_.size())
            throw makeError(DbFault::Syntax, {}, QStringLiteral("valore %%1 mancante").arg(place));
        used[place - 1] = true;
        out += values_[place - 1];
        run = i + 1;
    }
    out.append(QStringView(pattern_).mid(run));
    for (size_t k = 0; k < used.size(); ++k)
        if (!used[k])
            throw makeError(DbFault::Syntax, {}, QStringLiteral("valore %1 senza posto").arg(k + 1));
    return out;
}

// --- SqlRow ---------------------------------------------------------------------------------

QString SqlRow::Column::text() const
{
    if (whole)
        return QString::number(*whole);
    if (decimal)
        return doubleLiteral(*decimal);
    if (quoted)
        return QLatin1Char('\'') + QuoteSql(literal) + QLatin1Char('\'');
    return date ? wrapDate(literal) : literal;
}

SqlRow& SqlRow::add(const QString& column, QString literal, bool isKey)
{
    columns_.push_back({column, std::move(literal), isKey, std::nullopt, false});
    return *this;
}

SqlRow& SqlRow::addWhole(const QString& column, qint64 value, bool isKey)
{
    columns_.push_back({column, QString(), isKey, value, false});
    return *this;
}

SqlRow& SqlRow::text(const QString& column, const QString& value, int width)
{
    // Kept as it is bound: the bound form, which most rows take, neither doubles nor undoes apostrophes.
    columns_.push_back(
        {column, width < 0 ? value : value.left(std::min(width, 32767)), false, std::nullopt, false, std::nullopt, true});
    return *this;
}
SqlRow& SqlRow::number(const QString& column, const QString& value)
{
    if (const auto whole = wholeOf(value))
        return addWhole(column, *whole, false);
    const QString trimmed = value.trimmed();
    const double decimal = decimalValue(trimmed);
    // A decimal of up to 15 digits reads back from its literal (NumberText's) as it was read: the
    // literal is written only for a text form. A negative zero keeps its literal ("-0").
    const auto digits = std::count_if(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); });
    if (digits > 15 || (decimal == 0 && std::signbit(decimal)))
        return add(column, doubleLiteral(decimal), false);
    if (std::nearbyint(decimal) == decimal)
        return addWhole(column, qint64(decimal), false);
    columns_.push_back({column, QString(), false, std::nullopt, false, decimal});
    return *this;
}
SqlRow& SqlRow::number(const QString& column, qint64 value) { return addWhole(column, value, false); }
SqlRow& SqlRow::number(const QString& column, double value)
{
    if (const auto whole = wholeLiteral(value))
        return addWhole(column, *whole, false);
    return add(column, doubleLiteral(value), false);
}
SqlRow& SqlRow::null(const QString& column) { return add(column, QStringLiteral("Null"), false); }
SqlRow& SqlRow::date(const QString& column, const QString& value)
{
    requireDateCharacters(value);
    columns_.push_back({column, value, false, std::nullopt, true});
    return *this;
}

SqlRow& SqlRow::key(const QString& column, const QString& value, KeyKind kind, int width)
{
    if (kind == KeyKind::Number)
        if (const auto whole = wholeOf(value))
            return addWhole(column, *whole, true);
    return add(column, keyLiteral(value, kind, width), true);
}
SqlRow& SqlRow::key(const QString& column, qint64 value) { return addWhole(column, value, true); }

QString SqlRow::insert() const
{
    QStringList names, literals;
    for (const Column& c : columns_) {
        names << c.name;
        literals << c.text();
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table_, names.join(QLatin1Char(',')), literals.join(QLatin1Char(',')));
}

namespace {
// The stored text of the value of a date literal (between its #...#).
std::optional<Variant> boundDate(const QString& value)
{
    if (auto iso = writtenIsoText(value))
        return Variant(std::move(*iso));
    // The rows of one file mostly carry the same few dates: the last one read is kept.
    thread_local std::optional<std::pair<QString, std::optional<Variant>>> last;
    if (!last || last->first != value) {
        const auto date = parseDateLiteral(value);
        last.emplace(value, date ? std::optional<Variant>(Variant(isoDateText(*date))) : std::nullopt);
    }
    return last->second;
}

// A literal of the fillers as the value the statement binds, read the way the statement shape reads
// it from a text (StatementShape.cpp).
std::optional<Variant> boundValue(const QString& literal)
{
    const qsizetype n = literal.size();
    if (n >= 2 && literal.front() == QLatin1Char('\'') && literal.back() == QLatin1Char('\''))
        return Variant(literal.mid(1, n - 2).replace(QStringLiteral("''"), QStringLiteral("'")));
    if (n >= 2 && literal.front() == QLatin1Char('#') && literal.back() == QLatin1Char('#'))
        return boundDate(literal.mid(1, n - 2));
    if (literal == QLatin1String("Null"))
        return Variant::null();
    bool ok = false;
    if (literal.contains(QLatin1Char('.')) || literal.contains(QLatin1Char('e')) || literal.contains(QLatin1Char('E'))) {
        const double d = literal.toDouble(&ok);
        return ok ? std::optional<Variant>(Variant(d)) : std::nullopt;
    }
    const qint64 whole = literal.toLongLong(&ok);
    return ok ? std::optional<Variant>(Variant(int64_t(whole))) : std::nullopt;
}
}  // namespace

namespace {
// The text of a bound statement of a kind and the table and columns it was written for: rows of
// one file come one after another with the same columns (a record writes a few tables in turn),
// and comparing the names costs less than writing the statement again.
struct LastBoundText {
    QString table;
    QStringList names;
    std::vector<bool> keys;
    QString sql;
    QString where;  // the WHERE of the keys alone, made when first asked for
};
}  // namespace

Variant BoundNumber(double value)
{
    if (const auto whole = wholeLiteral(value))
        return Variant(int64_t(*whole));
    return boundValue(doubleLiteral(value)).value_or(Variant(value));
}

Variant BoundNumber(const QString& value)
{
    const QString literal = NumberText(value);
    return boundValue(literal).value_or(Variant(literal));
}

std::optional<Variant> BoundDate(const QString& value) { return boundDate(value); }

std::optional<Variant> SqlRow::Column::bound() const
{
    if (whole)
        return Variant(int64_t(*whole));
    if (decimal)
        return Variant(*decimal);
    if (quoted)
        return Variant(literal);
    return date ? boundDate(literal) : boundValue(literal);
}

std::optional<BoundStatement> SqlRow::bound(Shape shape, QString* where) const
{
    BoundStatement bound;
    bound.values.reserve(qsizetype(columns_.size()));
    // The INSERT binds every column in order; the UPDATE the other columns, then the keys; the
    // DELETE the keys alone.
    const auto take = [&](std::optional<bool> keys) {
        for (const Column& c : columns_) {
            if (keys && c.key != *keys)
                continue;
            auto value = c.bound();
            if (!value)
                return false;
            bound.values << std::move(*value);
        }
        return true;
    };
    const bool all = shape == Shape::Insert ? take(std::nullopt)
                                            : (shape == Shape::Remove || take(false)) && take(true);
    const auto keyed = [&] { return std::any_of(columns_.begin(), columns_.end(), [](const Column& c) { return c.key; }); };
    if (shape != Shape::Insert && !keyed())  // a row without a key would reach every row of its table
        throw makeError(DbFault::Syntax, {}, QStringLiteral("riga senza chiave: ") + table_);
    if (!all)
        return std::nullopt;
    // The last texts of each kind, a few tables' worth; a new one takes the place of the oldest.
    constexpr size_t kKept = 4;
    thread_local LastBoundText last[3][kKept];
    thread_local size_t oldest[3] = {};
    LastBoundText* kept = last[int(shape)];
    const auto sameColumns = [&](const LastBoundText& text) {
        if (text.table != table_ || text.names.size() != qsizetype(columns_.size()))
            return false;
        for (size_t i = 0; i < columns_.size(); ++i)
            if (text.names[qsizetype(i)] != columns_[i].name || text.keys[i] != columns_[i].key)
                return false;
        return true;
    };
    LastBoundText* found = std::find_if(kept, kept + kKept, sameColumns);
    if (found == kept + kKept) {
        found = &kept[oldest[int(shape)]];
        oldest[int(shape)] = (oldest[int(shape)] + 1) % kKept;
        LastBoundText& text = *found;
        text.table = table_;
        text.names.clear();
        text.keys.clear();
        QStringList others, keys;
        for (const Column& c : columns_) {
            text.names << c.name;
            text.keys.push_back(c.key);
            (c.key ? keys : others) << c.name;
        }
        text.where.clear();
        if (shape == Shape::Insert)
            text.sql = BoundInsertText(table_, text.names);
        else if (shape == Shape::Update)
            text.sql = BoundUpdateText(table_, others, keys);
        else
            text.sql = BoundDeleteText(table_, keys);
    }
    bound.sql = found->sql;
    if (where) {
        if (found->where.isEmpty()) {
            QStringList keys;
            for (const Column& c : columns_)
                if (c.key)
                    keys << c.name;
            found->where = BoundWhereText(keys);
        }
        *where = found->where;
    }
    return bound;
}

std::optional<BoundStatement> SqlRow::boundInsert() const { return bound(Shape::Insert); }
std::optional<BoundStatement> SqlRow::boundUpdate() const { return bound(Shape::Update); }
std::optional<BoundStatement> SqlRow::boundRemove() const { return bound(Shape::Remove); }

std::optional<BoundStatement> SqlRow::boundWhere() const
{
    QString text;
    std::optional<BoundStatement> where = bound(Shape::Remove, &text);  // the keys' values, in order
    if (where)
        where->sql = std::move(text);
    return where;
}

std::optional<BoundStatement> SqlRow::boundSelect(const QString& columns) const
{
    std::optional<BoundStatement> select = boundWhere();
    if (select)
        select->sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns, table_, select->sql);
    return select;
}

namespace {
// Runs a row's bound statement on the shared connection; SqlText gets the statement's text form
// when it fails.
template <typename Run>
auto runLogged(const BoundStatement& statement, const std::function<QString()>& textForm, Run run)
{
    try {
        return run(SharedConnection(), statement);
    } catch (...) {
        SqlText() = textForm();
        throw;
    }
}

long executeBound(Connection& connection, const BoundStatement& s) { return connection.executeBound(s.sql, s.values); }
}  // namespace

void InsertRow(const SqlRow& row)
{
    SqlText().clear();  // the text of the statement that fails, none before one runs
    if (const auto bound = row.boundInsert())
        runLogged(*bound, [&] { return row.insert(); }, executeBound);
    else
        Execute(row.insert());
}

bool InsertRowUnlessHeld(const SqlRow& row)
{
    SqlText().clear();
    const auto bound = row.boundInsert();
    if (!bound) {
        Execute(row.insert());
        return true;
    }
    return runLogged(*bound, [&] { return row.insert(); },
                     [](Connection& connection, const BoundStatement& s) { return connection.insertBound(s.sql, s.values); });
}

long UpdateRow(const SqlRow& row)
{
    SqlText().clear();
    if (const auto bound = row.boundUpdate())
        return runLogged(*bound, [&] { return row.update(); }, executeBound);
    return Execute(row.update());
}

QString SqlRow::where() const
{
    QStringList terms;
    for (const Column& c : columns_)
        if (c.key)
            terms << c.name + QStringLiteral(" = ") + c.text();
    if (terms.isEmpty())  // a row without a key would reach every row of its table
        throw makeError(DbFault::Syntax, {}, QStringLiteral("riga senza chiave: ") + table_);
    return terms.join(QStringLiteral(" AND "));
}

QString SqlRow::update() const
{
    QStringList sets;
    for (const Column& c : columns_)
        if (!c.key)
            sets << c.name + QStringLiteral(" = ") + c.text();
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table_, sets.join(QStringLiteral(", ")), where());
}

SqlRow SqlRow::changedSince(const SqlRow& before, const QStringList& always) const
{
    const auto find = [&](const Column& c) -> const Column* {
        for (const Column& b : before.columns_)
            if (b.key == c.key && b.name.compare(c.name, Qt::CaseInsensitive) == 0)
                return &b;
        return nullptr;
    };
    for (const Column& c : columns_)
        if (c.key) {
            const Column* b = find(c);
            if (!b || b->text() != c.text())
                return *this;
        }
    SqlRow changed(table_, columns_.size());
    for (const Column& c : columns_) {
        const Column* b = c.key ? nullptr : find(c);
        if (c.key || !b || b->text() != c.text() || always.contains(c.name, Qt::CaseInsensitive))
            changed.columns_.push_back(c);
    }
    return changed;
}

bool SqlRow::hasValues() const
{
    return std::any_of(columns_.begin(), columns_.end(), [](const Column& c) { return !c.key; });
}

QString SqlRow::remove() const { return QStringLiteral("DELETE FROM %1 WHERE %2").arg(table_, where()); }

// --- Transaction ----------------------------------------------------------------------------

// A write transaction from its first statement: another connection's lock is waited for as every
// statement waits, where a deferred one that has read is refused its first write at once.
Transaction::Transaction(Connection& connection) : connection_(connection) { connection_.beginWriteTrans(); }

Transaction::~Transaction()
{
    if (!open_)
        return;
    try {
        connection_.rollbackTrans();
    } catch (...) {  // nothing may leave a destructor; the connection reports the state itself
    }
}

void Transaction::commit()
{
    connection_.commitTrans();
    open_ = false;
}

namespace {

const QString kWalkIndex = QStringLiteral("TALVEROWALK");
constexpr qsizetype kWalkWindow = 500;  // rows a walk reads at once
const QString kWalkRowid = QStringLiteral("talvero$rowid");

std::vector<qint64> walkKeys(const QString& keys)
{
    std::vector<qint64> rowids;
    Recordset found = Select(keys);
    for (; !found.eof(); found.moveNext())
        rowids.push_back(static_cast<qint64>(basic::CDbl(found.field(0))));
    found.close();
    return rowids;
}

// Only the named columns the table has: reading one it lacks raises as it does with them all.
QStringList heldColumns(const QString& table, const QStringList& columns)
{
    QStringList held;
    if (!columns.isEmpty())
        for (const FieldInfo& column : SharedConnection().columns(table))
            if (columns.contains(column.name, Qt::CaseInsensitive))
                held << column.name;
    return held;
}

}  // namespace

void WalkByRowid(const QString& keys, const QString& table, const QStringList& columns,
                 const std::function<void(const Recordset&, qint64)>& perRow)
{
    const std::vector<qint64> rowids = walkKeys(keys);
    QStringList read;
    for (const QString& column : heldColumns(table, columns))
        read << QStringLiteral("[%1].[%2] AS [%2]").arg(table, column);
    if (read.isEmpty())
        read << QStringLiteral("[%1].*").arg(table);
    read << QStringLiteral("[%1].rowid AS [%2]").arg(table, kWalkRowid);
    // The window's keys with their places, so the rows come in the walk's order.
    const auto windowSql = [&](qsizetype n) {
        return QStringLiteral("SELECT %1 FROM (VALUES %2) AS k JOIN %3 ON %3.rowid = k.column1 ORDER BY k.column2")
            .arg(read.join(QLatin1Char(',')), QStringList(n, QStringLiteral("(?,?)")).join(QLatin1Char(',')), table);
    };
    const QString full = windowSql(kWalkWindow);
    for (size_t first = 0; first < rowids.size(); first += kWalkWindow) {
        const qsizetype n = qsizetype(std::min(rowids.size() - first, size_t(kWalkWindow)));
        QList<basic::Variant> bound;
        bound.reserve(2 * n);
        for (qsizetype i = 0; i < n; ++i)
            bound << basic::Variant(int64_t(rowids[first + i])) << basic::Variant(int64_t(i));
        for (Recordset rows = Select(n == kWalkWindow ? full : windowSql(n), bound); !rows.eof(); rows.moveNext())
            perRow(rows, static_cast<qint64>(basic::CDbl(rows.field(kWalkRowid))));
    }
}

WalkIndex::WalkIndex(QString table, const QString& column) : WalkIndex(std::move(table), QStringList{column}) {}

namespace {

// How the table's indexes serve a walk by the columns: one of them (not partial, not a walk's
// own) begins with the columns in their order; a walk's own was left by a process killed.
struct WalkIndexes {
    bool served = false;
    bool leftOver = false;
};

WalkIndexes walkIndexes(const QString& table, const QStringList& columns)
{
    WalkIndexes found;
    Connection& connection = SharedConnection();
    if (!connection.isOpen())
        return found;
    const QString own = table + QLatin1Char('$') + kWalkIndex;  // as the table's indexes are stored
    const QString wanted = columns.join(QLatin1Char(','));
    try {
        PreparedStatement list;
        prepareInto(connection.handle(),
                    QStringLiteral("SELECT il.name, (SELECT group_concat(IFNULL(ii.name, '?'), ',') FROM (SELECT name "
                                   "FROM pragma_index_info(il.name) ORDER BY seqno) ii) FROM pragma_index_list(%1) il "
                                   "WHERE il.partial = 0")
                        .arg(QuotedText(table)),
                    list);
        while (stepRow(list.stmt)) {
            const auto text = [&](int i) {
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list.stmt, i)));
            };
            const QString name = text(0), keys = text(1);
            if (name.compare(own, Qt::CaseInsensitive) == 0)
                found.leftOver = true;
            else if (keys.compare(wanted, Qt::CaseInsensitive) == 0
                     || keys.startsWith(wanted + QLatin1Char(','), Qt::CaseInsensitive))
                found.served = true;
        }
    } catch (const basic::BasicError&) {  // the index is then made as it would be
    }
    return found;
}

}  // namespace

WalkIndex::WalkIndex(QString table, const QStringList& columns, Existing existing) : table_(std::move(table))
{
    // One left by a killed walk goes at the end, as the walk's own would.
    if (const WalkIndexes indexes = existing == Existing::Serves ? walkIndexes(table_, columns) : WalkIndexes{};
        indexes.served) {
        if (indexes.leftOver)
            made_ = true;
        return;
    }
    const QString create =
        QStringLiteral("CREATE INDEX %1 ON [%2] ([%3])").arg(kWalkIndex, table_, columns.join(QStringLiteral("],[")));
    try {
        SharedConnection().execute(create);
        made_ = true;
    } catch (const basic::BasicError&) {
        // One left by a walk whose process was killed is made anew, so that it goes at the end;
        // a missing table or column: the walk fails on its own.
        try {
            SharedConnection().execute(QStringLiteral("DROP INDEX %1 ON [%2]").arg(kWalkIndex, table_));
            SharedConnection().execute(create);
            made_ = true;
        } catch (const basic::BasicError&) {
        }
    }
}

WalkIndex::~WalkIndex()
{
    if (!made_)
        return;
    try {
        SharedConnection().execute(QStringLiteral("DROP INDEX %1 ON [%2]").arg(kWalkIndex, table_));
    } catch (...) {  // nothing may leave a destructor; the index only speeds look-ups up
    }
}

void ReplaceRow(const QString& deleteStatement, const QString& insertStatement)
{
    Transaction transaction;
    Execute(deleteStatement);
    Execute(insertStatement);
    transaction.commit();
}

void ReplaceRow(const QList<BoundStatement>& statements, const std::function<void()>& before)
{
    Transaction transaction;
    if (before)
        before();
    for (const BoundStatement& s : statements)
        Execute(s.sql, s.values);
    transaction.commit();
}

void ReplaceRow(Connection& connection, const SqlRow& row)
{
    const QString remove = row.remove();
    const QString insert = row.insert();
    Transaction transaction(connection);
    for (const QString& statement : {remove, insert}) {
        SqlText() = statement;
        connection.execute(statement);
    }
    transaction.commit();
}

void ReplaceRow(const SqlRow& row)
{
    SqlText().clear();
    // Composed first: a row without a key deletes nothing.
    const auto remove = row.boundRemove();
    const auto insert = row.boundInsert();
    if (!remove || !insert) {
        ReplaceRow(row.remove(), row.insert());
        return;
    }
    Transaction transaction;
    runLogged(*remove, [&] { return row.remove(); }, executeBound);
    runLogged(*insert, [&] { return row.insert(); }, executeBound);
    transaction.commit();
}

}  // namespace talvero::db
