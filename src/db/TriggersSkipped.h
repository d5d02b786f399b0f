#pragma once
#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace talvero::db {

class Connection;

// While it lives, SQLite's triggers are off for one statement that needs none of them: an UPDATE
// whose SET writes whole-number literals only ("UPDATE PLU SET FLAG = 0 WHERE ...") on a table
// whose only triggers are its value triggers and the change log's. The first round a fraction
// written into a whole-number column; a whole number has none, yet SQLite enters each trigger for
// every row changed. The change log needs no note of a flag set in step with the scales. For any
// other statement, or a table with a trigger of another kind, nothing changes. `ChangeLog::Kept`:
// a table with change log triggers keeps all its triggers (a value written that is no flag in
// step, such as the upgrade's defaults, is noted as any other change).
class TriggersSkipped final {
public:
    enum class ChangeLog { Skipped, Kept };
    TriggersSkipped(Connection& connection, const QString& sql, ChangeLog changeLog = ChangeLog::Skipped);
    // The same for a statement on `table` that the caller knows to write whole numbers only, or
    // values the row holds already, of a shape the rule above does not read; also where the table
    // has no trigger yet, since its value triggers may wait to be made by that very statement.
    struct Table {
        QString name;
    };
    TriggersSkipped(Connection& connection, const Table& table, ChangeLog changeLog);
    // The same for a run of such statements on several tables (a walk writing two): off only
    // where every one of them has value triggers only, since the switch is the connection's.
    TriggersSkipped(Connection& connection, const QList<Table>& tables, ChangeLog changeLog);
    ~TriggersSkipped();
    TriggersSkipped(const TriggersSkipped&) = delete;
    TriggersSkipped& operator=(const TriggersSkipped&) = delete;
    bool skipped() const { return db_ != nullptr; }

private:
    void skip(Connection& connection, const QStringList& tables, ChangeLog changeLog, bool noneYet);

    sqlite3* db_ = nullptr;  // set while the triggers are off
};

}  // namespace talvero::db
