#include "support/RawRows.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace talvero::test {

QList<QStringList> RawRows(sqlite3* handle, const QString& sql)
{
    QList<QStringList> result;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot prepare " << sql.toStdString() << ": " << sqlite3_errmsg(handle);
        return result;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            row.append(text ? QString::fromUtf8(text) : QStringLiteral("<null>"));
        }
        result.append(row);
    }
    sqlite3_finalize(statement);
    return result;
}

void RawExecUnchecked(sqlite3* handle, const QString& sql)
{
    sqlite3_exec(handle, "PRAGMA ignore_check_constraints=ON", nullptr, nullptr, nullptr);
    char* message = nullptr;
    if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK)
        ADD_FAILURE() << sql.toStdString() << ": " << (message ? message : "");
    sqlite3_free(message);
    sqlite3_exec(handle, "PRAGMA ignore_check_constraints=OFF", nullptr, nullptr, nullptr);
}

QStringList JoinedRows(sqlite3* handle, const QString& sql)
{
    QStringList out;
    for (const QStringList& row : RawRows(handle, sql))
        out << row.join(QLatin1Char('|'));
    return out;
}


QStringList TableContents(sqlite3* handle)
{
    QStringList out;
    for (const QStringList& table :
         RawRows(handle, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))) {
        QStringList rows = JoinedRows(handle, QStringLiteral("SELECT * FROM \"%1\"").arg(table[0]));
        rows.sort();
        if (!rows.isEmpty())
            out << table[0] + QStringLiteral(": ") + QString::number(rows.size()) << rows;
    }
    return out;
}

}  // namespace talvero::test
