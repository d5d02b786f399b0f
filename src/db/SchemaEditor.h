#pragma once
#include "db/ColumnType.h"
#include "db/SqlTranslator.h"

#include <QList>
#include <exception>

struct sqlite3;

namespace talvero::db {

// One column as SQLite stores it.
struct StoredColumn {
    ColumnSpec spec;
    bool counter = false;
};

// The object a name stands for: "table", "view" or "" (none), and its stored name.
QString objectType(sqlite3* db, const QString& name, QString* storedName = nullptr);
QList<StoredColumn> tableColumns(sqlite3* db, const QString& table);

// Brings a table made by an earlier version of this layer to its definitions of today: its number
// columns refuse text and its triggers use SQLite's own functions only. A table without the
// checks is rebuilt; rows that would fail them are kept and listed in the log.
void refreshTableChecks(sqlite3* db, const QString& table);

// The table in which the triggers note a write by another SQLite client (one row when it wrote).
const QString& reindexMarkerTable();

// A shop database being set up, which nobody else uses yet, holds this table until its set-up
// ends: the tables whose value triggers wait past the commit that changed them are noted in it,
// in that commit, so that the set-up's next start, which holds them again, makes them.
const QString& waitingTriggersTable();
void markNewShop(sqlite3* db);
bool isNewShop(sqlite3* db);
void noteWaitingTriggers(sqlite3* db, const QStringList& tables);
// The tables noted as waiting; none when the database holds no mark.
QStringList waitingTriggers(sqlite3* db);

// Brings the whole database to this layer's definitions, once (the layer's format number is kept
// in SQLite's user_version): every table gets its checks and triggers of today, and the indexes
// on text are ordered anew by the NOCASE that folds every letter. At every call after that, the
// text indexes are ordered anew when another SQLite client has written rows. Runs in the
// caller's transaction; true when it changed anything.
bool refreshLayerSchema(sqlite3* db);
// Whether refreshLayerSchema has anything to change; only reads.
bool layerSchemaNeedsRefresh(sqlite3* db);
// A database whose every table this layer made: it needs no refresh.
void markLayerFormat(sqlite3* db);

// Runs a definition of the old dialect. Each runs whole or not at all; creating what exists and
// dropping or altering what is missing fail with the old engine's errors.
// With `pending`, the value triggers of the tables it changes are not made at once: their names
// are added to it, for makePendingValueTriggers. A transaction running many definitions makes
// each table's triggers once, where each definition alone would make them all again.
void runDefinition(sqlite3* db, const Translation& definition, QStringList* pending = nullptr);
// Makes the value triggers of the tables named in `pending` that still exist, and empties it.
void makePendingValueTriggers(sqlite3* db, QStringList& pending);
// Makes those that a statement of SQLite text needs before it runs: the triggers of the tables it
// inserts into or updates (an update only when the table holds rows), through the triggers it
// fires too; all of them when it reads or changes the schema. The pending tables an update was
// let through for are added to `passedEmpty`: a rollback that brings rows back makes them.
void makeValueTriggersNeededBy(sqlite3* db, QStringList& pending, const QString& sqliteText,
                               QStringList& passedEmpty);

// The table that a definition adding columns makes anew to add them (a table of few rows, or a
// counter added); empty for any other definition.
QString rebuiltByAdding(sqlite3* db, const Translation& definition);
// Whether a definition adds, changes or drops columns of a table.
bool changesColumns(const Translation& definition);
// Runs definitions that each add, change or drop columns of one table, each checked as if it ran
// alone, by one rebuild of the table; gives per definition its error (null when it applied). When
// the rebuild fails, every definition that applied gives its error. Definitions that all add
// columns each of which would be added in place alone (rebuiltByAdding empty) are so added, one
// after the other: the rebuild would copy every row for nothing.
QList<std::exception_ptr> runColumnDefinitions(sqlite3* db, const QList<Translation>& definitions,
                                               QStringList* pending = nullptr);

}  // namespace talvero::db
