#pragma once
#include "db/Recordset.h"

#include <QString>

namespace talvero::db {

// One column as a definition of the old dialect gives it: the type word, the TEXT width and the
// few constraints the shop database uses.
struct ColumnSpec {
    QString name;
    QString type;  // canonical old word: LONG, INTEGER, SHORT, SINGLE, DOUBLE, TEXT, STRING, MEMO,
        // DATE, DATETIME, YESNO, COUNTER
    int width = 0;  // TEXT(n); 255 for STRING and a bare TEXT
    bool notNull = false;
    QString defaultSql;  // DEFAULT expression as SQLite text, empty for none
};

// The canonical word of an old type name, empty when the name is not a type of the dialect.
QString canonicalType(const QString& word);

// The SQLite column definition of a column. The declared type keeps the old word (so the layer can
// read it back) while giving SQLite the right affinity; text columns compare without regard to case
// and refuse values longer than their width, as the old engine did.
QString columnDefinition(const ColumnSpec& column);

// A column read back from SQLite's own description of a table (PRAGMA table_info).
ColumnSpec specFromDeclared(const QString& name, const QString& declaredType, bool notNull, const QString& defaultSql,
                            bool counter);

// Field description of a declared type; expressions have none and give FieldType::Unknown.
FieldInfo fieldInfoFromDeclared(const QString& name, const QString& declaredType, bool counter);

// The quoted SQLite form of an identifier.
QString quoteIdentifier(const QString& name);

}  // namespace talvero::db
