#include "db/TriggersSkipped.h"

#include "db/Connection.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace talvero::db {

namespace {

// "UPDATE <table> SET <column> = <whole number>[, ...]", then a WHERE or nothing.
QString tableOfWholeNumberUpdate(const QString& sql)
{
    static const QRegularExpression shape(
        QStringLiteral(R"(^\s*UPDATE\s+(\w+)\s+SET\s+\w+\s*=\s*-?\d+(?:\s*,\s*\w+\s*=\s*-?\d+)*(?:\s+WHERE\s|\s*;?\s*$))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = shape.match(sql);
    return match.hasMatch() ? match.captured(1) : QString();
}

// Whether every trigger of the table is one of its value triggers ("<table>$values$...") or, with
// `changeLogToo`, of the change log's ("talvero$changelog$<table>$..."): a flag set in step needs no
// note of its own, a row written so is in step with the scales. A table without triggers has none
// to skip (turning them off would only make every prepared statement be prepared again).
bool onlyValueTriggers(sqlite3* db, const QString& table, bool changeLogToo, bool noneToo = false)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE",
                           -1, &stmt, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return false;
    }
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(stmt, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    const QString prefix = table + QStringLiteral("$values$");
    const QString changes = QStringLiteral("talvero$changelog$") + table + QLatin1Char('$');
    bool only = true, any = false;
    int rc;
    while (only && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        any = true;
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        only = name.startsWith(prefix, Qt::CaseInsensitive)
            || (changeLogToo && name.startsWith(changes, Qt::CaseInsensitive));
    }
    if (only && rc != SQLITE_DONE)
        only = false;
    sqlite3_finalize(stmt);
    return only && (any || noneToo);
}

}  // namespace

TriggersSkipped::TriggersSkipped(Connection& connection, const QString& sql, ChangeLog changeLog)
{
    skip(connection, {tableOfWholeNumberUpdate(sql)}, changeLog, false);
}

TriggersSkipped::TriggersSkipped(Connection& connection, const Table& written, ChangeLog changeLog)
{
    skip(connection, {written.name}, changeLog, true);
}

TriggersSkipped::TriggersSkipped(Connection& connection, const QList<Table>& written, ChangeLog changeLog)
{
    QStringList tables;
    for (const Table& table : written)
        tables << table.name;
    skip(connection, tables, changeLog, true);
}

void TriggersSkipped::skip(Connection& connection, const QStringList& tables, ChangeLog changeLog, bool noneYet)
{
    sqlite3* db = connection.isOpen() ? connection.handle() : nullptr;
    if (tables.isEmpty() || !db)
        return;
    for (const QString& table : tables)
        if (table.isEmpty() || !onlyValueTriggers(db, table, changeLog == ChangeLog::Skipped, noneYet))
            return;
    int on = 0;
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, -1, &on);
    if (!on)
        return;  // off already: nothing to give back
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &on);
    db_ = db;
}

TriggersSkipped::~TriggersSkipped()
{
    if (db_)
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 1, nullptr);
}

}  // namespace talvero::db
