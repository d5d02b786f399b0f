#include "db/ChangeLog.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/ErrorMap.h"
#include "platform/basic/Conversions.h"

#include <QSet>
#include <algorithm>
#include <iterator>
#include <sqlite3.h>
#include <utility>

namespace talvero::db {

namespace {

const QString kLog = QStringLiteral("talvero$changelog");

// A noted row's key: its table's place in ChangeLogTables (from 1) times 2^40, plus its rowid. A
// whole-number key costs a write a fraction of what a key of the table's name and the rowid does.
qint64 tableBase(const QString& table)
{
    const qsizetype place = ChangeLogTables().indexOf(table.toUpper());
    return place < 0 ? 0 : (static_cast<qint64>(place) + 1) << 40;
}

QString triggerName(const QString& table, const char* event)
{
    return kLog + QLatin1Char('$') + table + QLatin1Char('$') + QLatin1String(event);
}

// The names of the objects sqlite_master holds, lower-cased (names match without regard to case).
QSet<QString> storedNames(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master", -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw errorFromSqlite(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
    }
    QSet<QString> names;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        names.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))).toLower());
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        throw errorFromSqlite(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
    return names;
}

void exec(sqlite3* db, const QString& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        throw errorFromSqlite(sqlite3_extended_errcode(db), text);
    }
}

bool hasFlag(const Connection& connection, const QString& table)
{
    for (const FieldInfo& field : connection.columns(table))
        if (field.name.compare(QLatin1String("FLAG"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The statements still missing: the log, its index, three triggers a table.
QStringList missing(Connection& connection)
{
    // One read of the names at every start: the log and its triggers are there, and only a table
    // that lacks one is read further.
    const QSet<QString> names = storedNames(connection.handle());
    const auto stored = [&](const QString& name) { return names.contains(name.toLower()); };
    QStringList out;
    if (!stored(kLog))
        out << QStringLiteral("CREATE TABLE %1 (K INTEGER PRIMARY KEY, N INTEGER NOT NULL)").arg(kLog)
            << QStringLiteral("CREATE INDEX %1$n ON %1 (N)").arg(kLog);
    // A written row is noted; a deleted row's note goes with it, so the log holds no more keys
    // than the tables hold rows. The counter never goes back: the highest note, when its row goes,
    // leaves its number to the key 0, which is no row's.
    const QString note = QStringLiteral("INSERT OR REPLACE INTO %1 (K, N) VALUES (%2 + NEW.rowid, "
                                        "(SELECT IFNULL(MAX(N), 0) + 1 FROM %1));");
    const QString forget = QStringLiteral("INSERT OR REPLACE INTO %1 (K, N) SELECT 0, N FROM %1 WHERE K = %2 + OLD.rowid "
                                          "AND N = (SELECT MAX(N) FROM %1); DELETE FROM %1 WHERE K = %2 + OLD.rowid;");
    const std::pair<const char*, const QString*> events[] = {{"INSERT", &note}, {"UPDATE", &note}, {"DELETE", &forget}};
    for (const QString& table : ChangeLogTables()) {
        const bool complete = std::all_of(std::begin(events), std::end(events),
                                          [&](const auto& e) { return stored(triggerName(table, e.first)); });
        if (complete || !connection.tableExists(table) || !hasFlag(connection, table))
            continue;
        const QString base = QString::number(tableBase(table));
        for (const auto& [event, body] : events) {
            const QString name = triggerName(table, event);
            if (stored(name))
                continue;
            out << QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 BEGIN %4 END")
                       .arg(name, QLatin1String(event), table, body->arg(kLog, base));
            // A log of before the delete trigger keeps the notes of rows deleted since: they go once.
            if (body == &forget)
                out << QStringLiteral("INSERT OR REPLACE INTO %1 (K, N) SELECT 0, MAX(N) FROM %1 HAVING COUNT(*) > 0")
                           .arg(kLog)
                    << QStringLiteral("DELETE FROM %1 WHERE K >= %2 AND K < %2 + %3 AND K - %2 NOT IN "
                                      "(SELECT rowid FROM %4)")
                           .arg(kLog, base, QString::number(qint64(1) << 40), table);
        }
    }
    return out;
}

}  // namespace

const QStringList& ChangeLogTables()
{
    static const QStringList tables{
        QStringLiteral("PLU"),     QStringLiteral("INGREDIENTI"), QStringLiteral("ETIPLU"),    QStringLiteral("SHCODE"),
        QStringLiteral("RTRC"),    QStringLiteral("GMERCE"),      QStringLiteral("TARA"),      QStringLiteral("REPARTI"),
        QStringLiteral("ETIREP"),  QStringLiteral("PKEY"),        QStringLiteral("OPER"),      QStringLiteral("DATETXT"),
        QStringLiteral("TDESC"),   QStringLiteral("PLUTRC"),      QStringLiteral("SHCODEREP"), QStringLiteral("TXTDIR")};
    return tables;
}

void EnsureChangeLog(Connection& connection)
{
    if (!connection.isOpen() || missing(connection).isEmpty())
        return;
    // One write transaction: the log and every trigger, or nothing.
    const bool outer = connection.transactionLevel() == 0;
    if (outer)
        connection.beginWriteTrans();
    try {
        for (const QString& sql : missing(connection))
            exec(connection.handle(), sql);
        if (outer)
            connection.commitTrans();
    } catch (...) {
        if (outer)
            connection.rollbackTrans();
        throw;
    }
}

qint64 ChangeMark()
{
    Connection& connection = DbConnection();
    EnsureChangeLog(connection);
    sqlite3* db = connection.handle();
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = QStringLiteral("SELECT IFNULL(MAX(N), 0) FROM %1").arg(kLog).toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throw errorFromSqlite(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
    }
    const int rc = sqlite3_step(stmt);
    const qint64 mark = rc == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW)
        throw errorFromSqlite(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
    return mark;
}

QString UnchangedSince(const QString& table, qint64 mark, const QString& alias)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 WHERE K = %2 + %3.rowid AND N > %4)")
        .arg(kLog, QString::number(tableBase(table)), alias.isEmpty() ? table : alias, QString::number(mark));
}

}  // namespace talvero::db
