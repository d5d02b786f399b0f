#pragma once
// The raw SQLite side shared by the layer-against-raw benchmarks.
#include <QString>
#include <sqlite3.h>

namespace bench {

inline QString nameOf(int i) { return QStringLiteral("Articolo %1").arg(i); }

// Inserts rows 0..rows-1 into RAW (ID, NAME, QTY) in one transaction, prepared once, values bound.
inline void rawInsert(sqlite3* db, int rows)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO RAW (ID, NAME, QTY) VALUES (?, ?, ?)", -1, &ins, nullptr);
    for (int i = 0; i < rows; ++i) {
        const QString name = nameOf(i);
        sqlite3_bind_int(ins, 1, i);
        sqlite3_bind_text16(ins, 2, name.utf16(), static_cast<int>(name.size() * 2), SQLITE_TRANSIENT);
        sqlite3_bind_double(ins, 3, i * 0.5);
        sqlite3_step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

inline QString columnText(sqlite3_stmt* stmt, int column)
{
    return QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_text16(stmt, column)),
                              sqlite3_column_bytes16(stmt, column) / 2);
}

}  // namespace bench
