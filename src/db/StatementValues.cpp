// Values between SQLite and the layer's Variant, and the column descriptions of a statement.
#include "db/ConnectionImpl.h"
#include "db/ColumnType.h"
#include "db/DateText.h"

#include <cmath>

namespace talvero::db {

using basic::Variant;

namespace {

// The text as SQLite keeps it (UTF-8), converted once by Qt: asking SQLite for UTF-16 would
// convert it into a buffer of SQLite's own first, for every value read.
QString columnText(sqlite3_stmt* stmt, int index)
{
    // The text is asked for before its length: sqlite3_column_text may convert the value, and
    // sqlite3_column_bytes then counts the bytes of the converted text. fromUtf8 copies them,
    // since SQLite's buffer does not outlast the next step.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
    return QString::fromUtf8(p, sqlite3_column_bytes(stmt, index));
}

Variant dayNumber(double d)
{
    // floor rather than a cast keeps the part of the day between 0 and 1 before the base date too:
    // 1.5 gives 31 December 1899 12:00, and -0.25 splits into -1 and 0.75, which is 29 December
    // 18:00.
    const double days = std::floor(d);
    return Variant(QDateTime(QDate(1899, 12, 30), QTime(0, 0))
                       .addDays(static_cast<qint64>(days))
                       .addMSecs(std::llround((d - days) * 86400000.0)));
}

Variant textOrDate(const QString& text, bool guess)
{
    // With guess set, only a text of 19 characters, the length of 2024-01-31 08:30:00, is tried as
    // a date; without it a text of any length is. A text that does not parse comes back unchanged.
    if (guess && text.size() != 19)
        return Variant(text);
    if (const auto d = parseIsoDate(text))
        return Variant(*d);
    return Variant(text);
}

// Text bound in the database's own encoding: an empty text without a copy, a short
// text of ASCII letters copied as it is, any other given as UTF-16 for SQLite to convert. The
// letters are read where they are: utf16() makes a copy of a literal to end it with a zero.
void bindText(sqlite3_stmt* stmt, int index, const QString& text)
{
    if (text.isEmpty()) {
        // A null pointer would bind NULL instead of a text of length 0. The literal outlives the
        // statement, so SQLITE_STATIC holds.
        sqlite3_bind_text(stmt, index, "", 0, SQLITE_STATIC);
        return;
    }
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    constexpr qsizetype kShort = 64;
    if (text.size() <= kShort) {
        char bytes[kShort];
        qsizetype n = 0;
        while (n < text.size() && units[n] < 0x80) {
            bytes[n] = char(units[n]);
            ++n;
        }
        // n falls short of the size when the loop met a unit of 0x80 or above; the bytes copied so
        // far are then dropped. The array ends with this block, hence SQLITE_TRANSIENT, which
        // makes SQLite copy it.
        if (n == text.size()) {
            sqlite3_bind_text(stmt, index, bytes, int(n), SQLITE_TRANSIENT);
            return;
        }
    }
    // The length is in bytes, two for a UTF-16 unit: 70 units are 140 bytes.
    sqlite3_bind_text16(stmt, index, units, static_cast<int>(text.size() * 2), SQLITE_TRANSIENT);
}

}  // namespace

// The declared type picks the kind of Variant, but a SQLite column can hold values of another
// storage class, so that is looked at too: text in a number column comes back as text, where
// sqlite3_column_double would turn letters into 0. index counts from 0.
Variant columnValue(sqlite3_stmt* stmt, int index, FieldType type)
{
    // Read before the value itself, because SQLite leaves the type undefined once a column call
    // has converted the value.
    const int storage = sqlite3_column_type(stmt, index);
    if (storage == SQLITE_NULL)
        return Variant::null();
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo: return Variant(columnText(stmt, index));
    case FieldType::Single:
        if (storage == SQLITE_TEXT)
            return Variant(columnText(stmt, index));
        return Variant(static_cast<float>(sqlite3_column_double(stmt, index)));
    case FieldType::Double:
        if (storage == SQLITE_TEXT)
            return Variant(columnText(stmt, index));
        return Variant(sqlite3_column_double(stmt, index));
    case FieldType::YesNo:
        if (storage == SQLITE_TEXT)
            return Variant(columnText(stmt, index));
        // Anything but 0 is true, so 1 reads the same as the -1 that bindValue writes.
        return Variant(sqlite3_column_double(stmt, index) != 0);
    case FieldType::Date:
        if (storage == SQLITE_TEXT)
            return textOrDate(columnText(stmt, index), false);
        return dayNumber(sqlite3_column_double(stmt, index));
    case FieldType::Long:
    case FieldType::Integer:
    case FieldType::Counter:
    case FieldType::Unknown: break;
    }
    // Whole-number and undescribed columns go by storage: 2.5 kept in a Long column is read as a
    // double, not cut to 2.
    switch (storage) {
    case SQLITE_INTEGER: return Variant(static_cast<int64_t>(sqlite3_column_int64(stmt, index)));
    case SQLITE_FLOAT: return Variant(sqlite3_column_double(stmt, index));
    default: return textOrDate(columnText(stmt, index), type == FieldType::Unknown);
    }
}

// index counts from 1 here, as SQLite's parameters do. Dates are bound as text, which columnValue
// reads back through textOrDate.
void bindValue(sqlite3_stmt* stmt, int index, const Variant& value)
{
    const Variant::Storage& s = value.storage();
    switch (value.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null: sqlite3_bind_null(stmt, index); return;
    case Variant::Type::Boolean: sqlite3_bind_int(stmt, index, std::get<bool>(s) ? -1 : 0); return;
    case Variant::Type::Integer: sqlite3_bind_int(stmt, index, std::get<int16_t>(s)); return;
    case Variant::Type::Long: sqlite3_bind_int(stmt, index, std::get<int32_t>(s)); return;
    case Variant::Type::Single:  // through its 7 significant digits, so 0.1 stays 0.1
        // Widened directly, the float 0.1 would be bound as about 0.10000000149 and would not
        // equal a stored 0.1.
        sqlite3_bind_double(stmt, index, QString::number(std::get<float>(s), 'g', 7).toDouble());
        return;
    case Variant::Type::Double: sqlite3_bind_double(stmt, index, std::get<double>(s)); return;
    case Variant::Type::Date: bindText(stmt, index, isoDateText(std::get<QDateTime>(s))); return;
    case Variant::Type::String: bindText(stmt, index, std::get<QString>(s)); return;
    }
}

// Describes the result columns at the first call and keeps the list in the statement for later
// calls. The reference holds as long as statement.columns keeps that list. db must be the
// connection the statement was prepared on.
const std::vector<ColumnMeta>& columnsOf(sqlite3* db, PreparedStatement& statement)
{
    if (statement.columns)
        return *statement.columns;
    auto columns = std::make_shared<std::vector<ColumnMeta>>();
    sqlite3_stmt* stmt = statement.stmt;
    const int count = sqlite3_column_count(stmt);
    columns->reserve(count);
    for (int i = 0; i < count; ++i) {
        ColumnMeta meta;
        meta.name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        const char* table = sqlite3_column_table_name(stmt, i);
        const char* origin = sqlite3_column_origin_name(stmt, i);
        const char* decl = sqlite3_column_decltype(stmt, i);
        bool counter = false;
        // Both names are null for an expression such as A + 1; table and origin then stay unset
        // and the column is no counter.
        if (table && origin) {
            meta.table = QString::fromUtf8(table);
            meta.origin = QString::fromUtf8(origin);
            int primaryKey = 0, autoinc = 0;
            if (sqlite3_table_column_metadata(db, sqlite3_column_database_name(stmt, i), table, origin, nullptr,
                                              nullptr, nullptr, &primaryKey, &autoinc)
                == SQLITE_OK)
                counter = primaryKey && autoinc;
        }
        meta.info = fieldInfoFromDeclared(meta.name, decl ? QString::fromUtf8(decl) : QString(), counter);
        columns->push_back(std::move(meta));
    }
    // Stored only after the loop, so an exception on the way leaves no half-filled list for the
    // next call to return.
    statement.columns = columns;
    statement.names = std::make_shared<FieldNames>();
    return *statement.columns;
}

}  // namespace talvero::db
