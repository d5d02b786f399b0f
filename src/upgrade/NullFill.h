#pragma once
#include "db/Recordset.h"
#include "platform/basic/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvero::db::upgrade {

class UpgradeRun;

// A column whose Null values a fill replaces, and the SQL text of the value it writes.
struct NullFill {
    QString column;
    QString value;
};

// Walks the rows and, for each row where a fill's column is Null, runs on DbConnection
// "UPDATE <table> SET <column> = <value> WHERE <key1> = <v1> AND <key2> = <v2> ..." with the
// row's key values as plain numbers. The update goes by key, so it reaches every row that shares
// the key. A row whose key is Null or not a number gets no statement and keeps its Null. The rows
// are read before the first update, so no row set stays open while the table changes.
void FillNullsByKey(UpgradeRun& run, Recordset& rows, const QString& table, const QList<NullFill>& fills,
                    const QStringList& keys);
// The same over "SELECT * FROM <table>" run through DbCommand; skipped when that SELECT fails.
void FillNullsByKey(UpgradeRun& run, const QString& table, const QList<NullFill>& fills, const QStringList& keys);

// A field value written as a bare decimal number for SQL; none for Null, Empty or a text that
// is not a number, so nothing but a number reaches the statement.
std::optional<QString> SqlNumber(const basic::Variant& value);

}  // namespace talvero::db::upgrade
