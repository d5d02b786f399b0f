#pragma once
#include "db/Recordset.h"
#include "platform/basic/Variant.h"

#include <QList>
#include <QStringList>
#include <exception>
#include <QString>
#include <memory>

struct sqlite3;

namespace talvero::db {

// SQLite's own settings for the whole process, which it takes only before it starts: a program
// calls this first, before any thread opens a database.
void ConfigureSqlite();

// What Connection::executeEach does with a whole-number UPDATE: runs it with the table's triggers,
// or, for work that writes defaults over whole tables, with them all off when the table's only
// triggers are its value triggers (TriggersSkipped, ChangeLog::Kept: a table with change-log
// triggers keeps every trigger it has).
enum class WholeNumberUpdates { WithTriggers, ValueTriggersSkipped };

// One connection to a shop database. Statements are written in the old engine's dialect and
// translated for SQLite (see SqlTranslator.h). Errors raise DbError.
//
//     SqlText() = "UPDATE PLU SET FLAG = 1 WHERE CODREP = " + QString::number(rep);
//     DbConnection().execute(SqlText());                        // rows changed
//     Recordset rs = DbConnection().openRecordset("SELECT * FROM REPARTI ORDER BY CODREP");
//     for (; !rs.eof(); rs.moveNext()) use(rs["DESREP"]);      // Null-aware Variant
//     Recordset edit = DbConnection().openRecordset("SELECT * FROM TARA", true);  // updatable
//     edit.addNew(); edit.setField("CODREP", 1); edit.update();
//
// Prepared statements are kept by their shape: the values written in a statement's text are bound
// as parameters (StatementShape.h), so statements that differ only in their values, or that are
// run again with bound values, are translated and prepared once.
class Connection final {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // "DSN=name;UID=...;PWD=..." : the name is looked up in the odbc.ini files (DataSources.h).
    // The text cannot change while the connection is open (error 3705); opening an open
    // connection fails the same way. UID and PWD are accepted and not used by SQLite.
    void setConnectionString(const QString& connectString);
    void open();  // with the text set before
    void open(const QString& connectString);
    void openFile(const QString& sqliteFile);  // opens a database file directly (set-up, tests)
    void close();
    bool isOpen() const;
    QString connectionString() const;

    // Runs a statement that returns no rows; returns the number of rows it changed.
    long execute(const QString& sql, const QList<basic::Variant>& params = {});
    // The same for a text whose values are all bound ("?"): no literal is looked for in it.
    long executeBound(const QString& sql, const QList<basic::Variant>& params);
    // The same for an INSERT: false, with nothing raised, when a unique index or the primary key
    // already holds its row (a receipt read again refuses each line so).
    bool insertBound(const QString& sql, const QList<basic::Variant>& params);
    // Runs statements in their order, each as execute() would; consecutive definitions that add,
    // change or drop columns of one table are applied by one rebuild of it, each checked as if it
    // ran alone. A whole-number UPDATE runs as `wholeNumbers` says. Gives per statement its error,
    // null where it ran.
    QList<std::exception_ptr> executeEach(const QStringList& statements, WholeNumberUpdates wholeNumbers);
    // The table (as stored) that the statement, adding columns, makes anew to add them; empty for
    // any other statement. Consecutive such statements on one table cost executeEach one rebuild.
    QString rebuiltByAdding(const QString& statement) const;
    // Runs a SELECT; updatable row sets can add and change rows of their one table.
    Recordset openRecordset(const QString& sql, bool updatable = false, const QList<basic::Variant>& params = {});

    void beginTrans();
    // beginTrans for work that writes: at the outer level "BEGIN IMMEDIATE" takes the write lock
    // at once, so another connection's lock of any kind is waited for as the busy wait says. A
    // deferred transaction that has read is refused the write lock at once while another holds it.
    void beginWriteTrans();
    void commitTrans();
    void rollbackTrans();
    int transactionLevel() const;
    // A transaction is open here but SQLite ended it itself (a full disk, an I/O error): only a
    // rollback is left to do.
    bool transactionLost() const;
    // For the set-up of a new shop (isNewShop), which nobody else uses yet: from now on the value
    // triggers of tables changed by definitions wait past the commits too, noted in the database,
    // and are made before a statement that needs them; those noted before (by the base database,
    // by a set-up that stopped) wait here too. releaseValueTriggers makes them all and ends the
    // hold, the set-up's mark going with it; it runs in the caller's transaction.
    void holdValueTriggers();
    void releaseValueTriggers();
    // Rows inserted, changed or deleted on this connection since it opened (the difference
    // around a statement is what it changed, whatever kind of statement it was).
    long totalChanges() const;
    // Rows the last INSERT, UPDATE or DELETE itself changed, without those its triggers wrote.
    long lastChanges() const;

    QStringList tableNames() const;  // the database's own tables (and views), as stored
    bool tableExists(const QString& name) const;
    QList<FieldInfo> columns(const QString& table) const;

    // How long a statement waits for another connection's lock before it fails as busy (5 s unless
    // set; tests shorten it).
    void setBusyWait(int milliseconds);

    sqlite3* handle() const;

    struct Impl;

private:
    // Runs a bound statement; SQLite's result code, the statement reset.
    int runBound(const QString& sql, const QList<basic::Variant>& params, long& changes);
    void openDatabaseFile(const QString& file, bool create);
    void begin(const QString& outer);
    std::unique_ptr<Impl> impl_;
};

}  // namespace talvero::db
