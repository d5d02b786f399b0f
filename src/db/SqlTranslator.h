#pragma once
#include "db/ColumnType.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace talvero::db {

// A statement of the old dialect, read for SQLite. Row statements (SELECT, INSERT, UPDATE, DELETE)
// come back as SQLite text; definitions come back as what they ask for, since several of them
// (ALTER COLUMN, DROP INDEX ... ON, several columns in one ADD) have no single SQLite statement.
struct Translation {
    enum class Kind {
        Rows,  // `sql` is the SQLite statement
        CreateTable,  // table, columns
        AddColumns,  // table, columns (all or none)
        AlterColumn,  // table, columns[0]
        DropColumns,  // table, names
        CreateIndex,  // object (index), table, names (key columns with ASC/DESC), unique
        DropIndex,  // object, table
        DropTable,  // table (a view of that name is dropped too)
        CreateView,  // object (view), sql (the SQLite CREATE VIEW)
        DropView,  // object
    };
    Kind kind = Kind::Rows;
    QString sql;
    QString table;
    QString object;
    QList<ColumnSpec> columns;
    QStringList names;
    bool unique = false;
};

// Raises DbError (syntax) for text it cannot read.
Translation translate(const QString& statement);

// The stored SQLite name of an index: index names are per table in the old engine.
QString storedIndexName(const QString& table, const QString& index);

}  // namespace talvero::db
