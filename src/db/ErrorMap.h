#pragma once
#include "db/DbError.h"
#include "platform/basic/BasicError.h"

#include <QString>

namespace talvero::db {

// The old engine's error numbers and texts, in one place. The numbers are those the system's
// procedures test (duplicate key, missing object, object states); the texts are the Italian ones
// the users and technicians knew.
namespace err {
inline constexpr long CommandError = -2147217900;  // refused statement, duplicate key, object exists
inline constexpr long ObjectNotFound = -2147217865;  // table or query missing
inline constexpr long MissingParameter = -2147217904;  // unknown column name in a statement
inline constexpr long DataTypeMismatch = -2147217913;  // text that is no number put into a number column
inline constexpr long Unspecified = -2147467259;  // any other failure of the engine
inline constexpr long NoCurrentRecord = 3021;
inline constexpr long ItemNotFound = 3265;
inline constexpr long ObjectClosed = 3704;
inline constexpr long ObjectInvalid = 3420;
inline constexpr long ObjectOpen = 3705;
inline constexpr long ConnectionUnusable = 3709;
inline constexpr long ReadOnly = 3251;
inline constexpr long NoTransaction = -2147168242;
// The run-time's own numbers, declared once with the value rules.
using basic::err::InvalidUseOfNull;
using basic::err::ObjectNotSet;
}  // namespace err

// What went wrong, independent of how the engine words it.
enum class DbFault {
    DuplicateKey,
    TooLong,  // a TEXT(n) value longer than n
    DataTypeMismatch,
    TableExists,
    IndexExists,
    ColumnExists,
    TableMissing,
    IndexMissing,
    ColumnMissing,  // in ALTER TABLE or an index definition
    UnknownName,  // a column a statement names that no table has
    Syntax,
    NoCurrentRecord,
    ItemNotFound,
    ObjectClosed,
    ObjectOpen,
    ObjectInvalid,
    ConnectionUnusable,
    ReadOnly,
    DataSourceMissing,
    DatabaseUnreadable,
    InvalidUseOfNull,
    ObjectNotSet,
    ColumnIndexed,  // DROP COLUMN of a column an index uses
    TwoCounters,
    NoTransaction,
    DiskFull,  // the engine or the system says the disk is full
    Other,
};

// The error of a fault; `name` fills the object name of the text, `detail` is appended for the
// technician (the engine's own message, a file path).
DbError makeError(DbFault fault, const QString& name = {}, const QString& detail = {}, int sqliteCode = 0);

// A database held by another user (busy or locked past the wait), read-only, or failing on the
// disk (I/O, full): errors that say nothing about the statement and everything about the moment.
bool IsLockOrDiskError(const basic::BasicError& error);
// Only the first of those: another connection holds the database (busy or locked past the wait).
bool IsBusyError(const basic::BasicError& error);
// What every window and job says of such an error, in place of the database's own message.
QString BusyArchiveText();

// Turns a failed SQLite call into the old engine's error, by its result code and message; the
// system's error number (sqlite3_system_errno) tells a full disk behind an I/O error.
DbError errorFromSqlite(int code, const QString& message, int systemErrno = 0);
// A row refused because a unique index or the primary key holds it already (an extended code).
bool isDuplicateKeyCode(int code);

}  // namespace talvero::db
