#pragma once
// The raw floor of an import: the end state it leaves, written into a fresh copy of the database
// it started from by raw SQLite, one statement of each kind prepared once, values bound, one
// transaction: the inserts of its new rows and the updates by rowid of the rows it changed. The
// rows are taken from the database the import left, packed in memory before the timing starts.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstring>
#include <sqlite3.h>
#include <vector>

namespace bench {

// The rows of one table that an import added or changed, each packed as its columns' values.
class TableEnd final {
public:
    // The rows of `table` in `after` that `before` lacks (by rowid) or holds otherwise.
    TableEnd(sqlite3* before, sqlite3* after, const QString& table) : table_(table)
    {
        sqlite3_stmt* info = prepare(after, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
        while (sqlite3_step(info) == SQLITE_ROW)
            columns_ << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)));
        sqlite3_finalize(info);
        const QString select = QStringLiteral("SELECT rowid, \"%1\" FROM \"%2\" ORDER BY rowid")
                                   .arg(columns_.join(QStringLiteral("\", \"")), table);
        sqlite3_stmt* old = prepare(before, select);
        sqlite3_stmt* now = prepare(after, select);
        bool oldRow = sqlite3_step(old) == SQLITE_ROW;
        while (sqlite3_step(now) == SQLITE_ROW) {
            const qint64 rowid = sqlite3_column_int64(now, 0);
            while (oldRow && sqlite3_column_int64(old, 0) < rowid)
                oldRow = sqlite3_step(old) == SQLITE_ROW;
            const bool held = oldRow && sqlite3_column_int64(old, 0) == rowid;
            if (held && pack(old) == pack(now))
                continue;
            (held ? changed_ : added_).push_back(pack(now));
        }
        sqlite3_finalize(old);
        sqlite3_finalize(now);
    }

    qsizetype added() const { return qsizetype(added_.size()); }

    // Writes the rows on `db` inside the caller's transaction.
    void write(sqlite3* db) const
    {
        QStringList marks, sets;
        for (const QString& column : columns_) {
            marks << QStringLiteral("?");
            sets << QStringLiteral("\"%1\" = ?").arg(column);
        }
        sqlite3_stmt* insert = prepare(db, QStringLiteral("INSERT INTO \"%1\" (rowid, \"%2\") VALUES (?, %3)")
                                               .arg(table_, columns_.join(QStringLiteral("\", \"")),
                                                    marks.join(QStringLiteral(", "))));
        for (const QByteArray& row : added_)
            run(insert, row, 1);
        sqlite3_finalize(insert);
        sqlite3_stmt* update = prepare(db, QStringLiteral("UPDATE \"%1\" SET %2 WHERE rowid = ?%3")
                                               .arg(table_, sets.join(QStringLiteral(", ")))
                                               .arg(columns_.size() + 1));
        for (const QByteArray& row : changed_)
            run(update, row, int(columns_.size()) + 1);
        sqlite3_finalize(update);
    }

private:
    static sqlite3_stmt* prepare(sqlite3* db, const QString& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr);
        return stmt;
    }

    // The row's rowid, then per column a type byte and its value.
    static QByteArray pack(sqlite3_stmt* stmt)
    {
        QByteArray out;
        const auto put = [&out](const void* data, qsizetype size) { out.append(static_cast<const char*>(data), size); };
        const qint64 rowid = sqlite3_column_int64(stmt, 0);
        put(&rowid, sizeof rowid);
        for (int c = 1; c < sqlite3_column_count(stmt); ++c) {
            const char type = char(sqlite3_column_type(stmt, c));
            out.append(type);
            if (type == SQLITE_INTEGER) {
                const qint64 v = sqlite3_column_int64(stmt, c);
                put(&v, sizeof v);
            } else if (type == SQLITE_FLOAT) {
                const double v = sqlite3_column_double(stmt, c);
                put(&v, sizeof v);
            } else if (type != SQLITE_NULL) {
                const void* data = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(stmt, c))
                                                       : sqlite3_column_blob(stmt, c);
                const int size = sqlite3_column_bytes(stmt, c);
                put(&size, sizeof size);
                put(data, size);
            }
        }
        return out;
    }

    // Binds the packed columns from place `first` on and the rowid at the other end, then steps.
    static void run(sqlite3_stmt* stmt, const QByteArray& row, int rowidAt)
    {
        const char* p = row.constData();
        qint64 rowid = 0;
        std::memcpy(&rowid, p, sizeof rowid);
        p += sizeof rowid;
        const int first = rowidAt == 1 ? 2 : 1;
        sqlite3_bind_int64(stmt, rowidAt, rowid);
        for (int at = first; p < row.constData() + row.size(); ++at) {
            const char type = *p++;
            if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
                qint64 bits = 0;
                std::memcpy(&bits, p, sizeof bits);
                p += sizeof bits;
                if (type == SQLITE_INTEGER) {
                    sqlite3_bind_int64(stmt, at, bits);
                } else {
                    double v = 0;
                    std::memcpy(&v, &bits, sizeof v);
                    sqlite3_bind_double(stmt, at, v);
                }
            } else if (type == SQLITE_NULL) {
                sqlite3_bind_null(stmt, at);
            } else {
                int size = 0;
                std::memcpy(&size, p, sizeof size);
                p += sizeof size;
                if (type == SQLITE_TEXT)
                    sqlite3_bind_text(stmt, at, p, size, SQLITE_STATIC);
                else
                    sqlite3_bind_blob(stmt, at, p, size, SQLITE_STATIC);
                p += size;
            }
        }
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }

    QString table_;
    QStringList columns_;
    std::vector<QByteArray> added_, changed_;
};

// The end state of the import in the tables named: taken from the database `after` left against
// the starting copy `before`, and written (timed) into a fresh copy of `before`.
class EndStateFloor final {
public:
    EndStateFloor(const QString& before, const QString& after, const QStringList& tables)
    {
        sqlite3 *old = nullptr, *now = nullptr;
        sqlite3_open_v2(before.toUtf8().constData(), &old, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_open_v2(after.toUtf8().constData(), &now, SQLITE_OPEN_READONLY, nullptr);
        for (const QString& table : tables)
            tables_.emplace_back(old, now, table);
        sqlite3_close(old);
        sqlite3_close(now);
    }

    qsizetype added() const
    {
        qsizetype n = 0;
        for (const TableEnd& t : tables_)
            n += t.added();
        return n;
    }

    // Copies `before` to `copy` and writes the end state into it: the milliseconds of the writing,
    // from the first statement to the commit.
    double writeInto(const QString& before, const QString& copy) const
    {
        QFile::remove(copy);
        QFile::copy(before, copy);
        sqlite3* db = nullptr;
        sqlite3_open_v2(copy.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        const auto start = std::chrono::steady_clock::now();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const TableEnd& t : tables_)
            t.write(db);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        sqlite3_close(db);
        return ms;
    }

private:
    std::vector<TableEnd> tables_;
};

}  // namespace bench
