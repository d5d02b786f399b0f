#pragma once
// Private to the database layer: the state behind Connection and Recordset.
#include "db/Connection.h"

#include <QHash>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace talvero::db {

struct ColumnMeta {
    QString name;
    FieldInfo info;
    QString table;  // the table the column comes from, empty for an expression
    QString origin;  // its name in that table
};

// Field names as callers spell them, with the column each found (or -1), held for every row set
// of one list of columns: a builder reads the same names at every row, and a walk opens a row
// set a row of the same statement.
struct FieldNames {
    QHash<QString, int> found;
    // The names in the order the rows read them, each held (so its text can neither go nor
    // change) with its column: a name with the same text buffer as the one expected next is
    // that name, found without hashing it.
    std::vector<std::pair<QString, int>> readOrder;
};

// How the shop's database file is opened: one thread at a time uses a connection, so SQLite need
// not lock the connection's mutex at every call on it (each column read of each row).
constexpr int kSharedFileFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
// The first read of a connection, which reads the schema: a file that is no database shows itself.
constexpr const char* kFirstRead = "SELECT count(*) FROM sqlite_master";

// A prepared statement, shared by the cache and the row set reading it.
struct PreparedStatement {
    sqlite3_stmt* stmt = nullptr;
    bool inUse = false;
    unsigned lastUse = 0;  // the connection's use clock when it was last taken
    std::shared_ptr<const std::vector<ColumnMeta>> columns;  // filled on first read
    std::shared_ptr<FieldNames> names;  // made with the columns
    // The values Connection::runBound bound last, which SQLite keeps across a reset: a value the
    // same as the one bound is not bound again. Emptied wherever the bindings are cleared or set
    // another way.
    std::vector<basic::Variant> bound;
    PreparedStatement() = default;
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;
    ~PreparedStatement() { sqlite3_finalize(stmt); }
};
using StatementPtr = std::shared_ptr<PreparedStatement>;

// The one way the layer runs SQLite text of its own: prepared into a statement that is finalized
// on every path; a failure raises the database's error.
void prepareInto(sqlite3* db, const QString& sqliteText, PreparedStatement& statement);
// One step: true on a row, false when the statement is done, the database's error otherwise.
bool stepRow(sqlite3_stmt* stmt);
[[noreturn]] void failOn(sqlite3* db);

struct Connection::Impl {
    sqlite3* db = nullptr;
    QString connectString;
    QHash<QString, StatementPtr> cache;  // by the statement's text in the old dialect
    std::vector<Recordset::Impl*> openSets;
    int level = 0;
    unsigned useClock = 0;
    int busyWaitMs = 0;  // how long a statement waits for another connection's lock
    // Tables changed by definitions inside the open transaction whose value triggers are yet to
    // be made: before a statement that writes them is prepared, and before the commit.
    QStringList pendingTriggers;
    // While holding (the set-up of a new shop), pending tables stay so past the commits: those
    // committed so far, which a rollback keeps pending.
    bool holdingTriggers = false;
    QStringList committedPending;
    // Pending tables an update was prepared for while they held no rows, since the outer
    // transaction began: a rollback may bring their rows back.
    QStringList passedEmpty;
    // The pending tables as each savepoint began: rolling back to it undoes the triggers made
    // since, so its tables wait again.
    QList<QStringList> pendingAtSavepoint;

    [[noreturn]] void fail(int rc) const;
    void check(int rc) const
    {
        if (rc != SQLITE_OK)
            fail(rc);
    }
    void requireOpen() const;
    void makePendingTriggers();
    // After a rollback: makes the triggers of the pending tables in passedEmpty.
    void makePassedEmpty();
    // After a rollback to the schema of `restored`: those tables wait again (with `replace`, only
    // those); when the rollback undid triggers made meanwhile, cached statements are prepared
    // again, so that a write checks them.
    void restorePending(const QStringList& restored, bool replace);
    // Where a definition notes its tables' value triggers: inside a transaction only, so that a
    // definition outside one commits with its triggers.
    QStringList* triggersDeferral() { return sqlite3_get_autocommit(db) ? nullptr : &pendingTriggers; }
    void exec(const QString& sql) const;  // SQLite text, no translation
    // SAVEPOINT (or with `release`, RELEASE) of a level: a batch runs them at each of its lines,
    // so their statements are kept by level apart from the cache's texts.
    void stepSavepoint(int level, bool release);
    std::vector<StatementPtr> savepoints;  // two a level, the SAVEPOINT first
    // A prepared statement for a row statement of the old dialect, or nullptr when the text is a
    // definition (which `runDefinition` has then run).
    StatementPtr prepare(const QString& statement, bool& wasDefinition);
    // A statement the cache holds under its own text: it has no literal to take out (a text run
    // again and again with bound values needs no scan for them).
    bool preparedAsItStands(const QString& statement) const;
    StatementPtr prepareSqlite(const QString& sqliteText, bool cacheIt, const QString& key);
    // SQLite text of the layer's own (keyset write-backs and reads), prepared once and kept with
    // the other statements; the caller marks it in use while it runs.
    StatementPtr cachedSqlite(const QString& sqliteText);
    void bind(sqlite3_stmt* stmt, const QList<basic::Variant>& params) const;
    // The same, binding only the values that differ from those the statement holds.
    void bindChanged(PreparedStatement& statement, const QList<basic::Variant>& params) const;
    void detachAll();  // open row sets read their remaining rows, releasing their statements
    void clearCache();
    void trimCache();
    void forget(Recordset::Impl* set);
};

// Takes a cached statement for one run: in use while the lease lives, then reset and its values
// cleared on every way out.
class StatementLease final {
public:
    explicit StatementLease(StatementPtr statement) : statement_(std::move(statement)) { statement_->inUse = true; }
    ~StatementLease()
    {
        sqlite3_reset(statement_->stmt);
        sqlite3_clear_bindings(statement_->stmt);
        statement_->bound.clear();
        statement_->inUse = false;
    }
    StatementLease(const StatementLease&) = delete;
    StatementLease& operator=(const StatementLease&) = delete;
    sqlite3_stmt* stmt() const { return statement_->stmt; }

private:
    StatementPtr statement_;
};

const std::vector<ColumnMeta>& columnsOf(sqlite3* db, PreparedStatement& statement);
basic::Variant columnValue(sqlite3_stmt* stmt, int index, FieldType type);
void bindValue(sqlite3_stmt* stmt, int index, const basic::Variant& value);

struct Recordset::Impl {
    Connection::Impl* connection = nullptr;
    StatementPtr statement;  // while reading live
    std::shared_ptr<const std::vector<ColumnMeta>> columns;
    std::vector<std::vector<basic::Variant>> rows;  // once detached or for updatable sets
    std::vector<sqlite3_int64> rowids;  // updatable sets: the keyset
    size_t position = 0;
    bool live = false;
    bool eof = true;
    bool open = false;
    bool updatable = false;
    QString table;
    enum class Edit { None, Adding, Changing } edit = Edit::None;
    std::vector<basic::Variant> editValues;
    std::vector<bool> changed;
    // The names read so far, those of the statement's columns (updatable sets have their own).
    mutable std::shared_ptr<FieldNames> names;
    mutable size_t nextRead = 0;  // in names->readOrder
    mutable unsigned readRow = 0;  // the rowNumber nextRead belongs to
    // The live row's values, each decoded once a row: a builder reads a column for its record
    // and again for its element. A value is the current row's while its stamp is rowNumber, which
    // every move of the set changes.
    mutable std::vector<basic::Variant> rowValues;
    mutable std::vector<unsigned> rowStamps;
    unsigned rowNumber = 1;

    void step();
    // The current row's value of a column (or the one being written), the set known to be open.
    basic::Variant value(int index) const;
    void detach();
    void release();
    int indexOf(const QString& name) const;
    static int search(const std::vector<ColumnMeta>& cols, const QString& name);
};

}  // namespace talvero::db
