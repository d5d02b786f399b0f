/*
 * Keeps the simulated scales' state in SQLite through prepared statements on one connection,
 * opened by the constructor and closed with the object. Records, touch-screen elements, drawn
 * sales and the last cleared day have a table each. Storing replaces a row or leaves it alone by
 * the table's primary key, and the wildcards for department and scale are resolved in the SQL
 * itself. Grouping is left to the caller: outside begin and commit, each statement is a
 * transaction of its own.
 */
#include "ScaleMemory.h"

#include <QDir>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace talvero::scalesim {

namespace {
// One prepared statement, finalized on every way out.
class Statement final {
public:
    Statement(sqlite3* db, const char* sql) : db_(db)
    {
        // A failed prepare leaves stmt_ null, so throwing here, where the destructor will not run,
        // leaves nothing to finalize.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is gone when bind returns.
        // Parameter indexes count from 1, while the columns read by text and number count from 0.
        sqlite3_bind_text(stmt_, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int index, int value)
    {
        sqlite3_bind_int(stmt_, index, value);
        return *this;
    }
    // True while a row is ready to read, false once the statement has finished; a write therefore
    // gives false on success and throws on failure.
    bool step()
    {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db_));
        return false;
    }
    QString text(int column) const
    {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)));
    }
    int number(int column) const { return sqlite3_column_int(stmt_, column); }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};
}  // namespace

void ScaleMemory::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

ScaleMemory::ScaleMemory(const QString& folder)
{
    sqlite3* db = nullptr;
    const QByteArray file = QDir(folder).filePath(QStringLiteral("scalesim.db")).toUtf8();
    const int rc = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand back a handle even when opening fails. Owning it before the check closes it
    // on the throw too, and it is still there to supply the error text.
    db_.reset(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error(db ? sqlite3_errmsg(db) : "scalesim.db");
    // Waits up to 5000 ms for another connection's lock before failing; set ahead of the CREATE
    // statements so that they wait as well.
    sqlite3_busy_timeout(db, 5000);
    exec("CREATE TABLE IF NOT EXISTS MEMORIA (COMANDO INTEGER NOT NULL, REPARTO TEXT NOT NULL, "
         "BILANCIA TEXT NOT NULL, CHIAVE TEXT NOT NULL, RECORD TEXT NOT NULL, "
         "PRIMARY KEY (COMANDO, REPARTO, BILANCIA, CHIAVE))");
    // The department is not part of this key: storing the same element and key under another
    // department replaces the row instead of adding one.
    exec("CREATE TABLE IF NOT EXISTS MEMORIAXML (ELEMENTO TEXT NOT NULL, CHIAVE TEXT NOT NULL, "
         "REPARTO TEXT NOT NULL, FIGLI TEXT NOT NULL, PRIMARY KEY (ELEMENTO, CHIAVE))");
    exec("CREATE TABLE IF NOT EXISTS VENDITE (GIORNO TEXT NOT NULL PRIMARY KEY, SCONTRINI TEXT NOT NULL)");
    exec("CREATE TABLE IF NOT EXISTS AZZERAMENTO (FINO TEXT NOT NULL)");
}

ScaleMemory::~ScaleMemory() = default;

void ScaleMemory::exec(const char* sql) const
{
    char* message = nullptr;
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied first, because the message is SQLite's own memory and is freed before the throw.
        const std::string text = message ? message : "sqlite";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

void ScaleMemory::begin() { exec("BEGIN"); }
void ScaleMemory::commit() { exec("COMMIT"); }

void ScaleMemory::store(const StoredRecord& r)
{
    Statement(db_.get(), "INSERT OR REPLACE INTO MEMORIA VALUES (?, ?, ?, ?, ?)")
        .bind(1, r.command)
        .bind(2, r.department)
        .bind(3, r.scale)
        .bind(4, r.key)
        .bind(5, r.body)
        .step();
}

void ScaleMemory::remove(int command, const QString& department, const QString& scale, const QString& key)
{
    // The scale is bound twice, once to test for the wildcard and once to match. With "00" the key
    // goes for every scale; with "02" only the row stored under "02" goes, and one stored under
    // "00" stays.
    Statement(db_.get(),
              "DELETE FROM MEMORIA WHERE COMANDO = ? AND REPARTO = ? AND (? = '00' OR BILANCIA = ?) AND CHIAVE = ?")
        .bind(1, command)
        .bind(2, department)
        .bind(3, scale)
        .bind(4, scale)
        .bind(5, key)
        .step();
}

void ScaleMemory::removeAll(int command, const QString& department)
{
    Statement(db_.get(), "DELETE FROM MEMORIA WHERE COMANDO = ? AND (? = '0000' OR REPARTO = ?)")
        .bind(1, command)
        .bind(2, department)
        .bind(3, department)
        .step();
}

QList<StoredRecord> ScaleMemory::records(int command, const QString& department, const QString& scale) const
{
    // A key stored under both "00" and "02" comes back twice for a request from "02", the "00" row
    // first within the department, as scale sorts before key.
    Statement s(db_.get(),
                "SELECT COMANDO, REPARTO, BILANCIA, CHIAVE, RECORD FROM MEMORIA "
                "WHERE COMANDO = ? AND (? = '0000' OR REPARTO = ?) AND (? = '00' OR BILANCIA = ? OR BILANCIA = '00') "
                "ORDER BY REPARTO, BILANCIA, CHIAVE");
    s.bind(1, command).bind(2, department).bind(3, department).bind(4, scale).bind(5, scale);
    QList<StoredRecord> list;
    while (s.step())
        list.append({s.number(0), s.text(1), s.text(2), s.text(3), s.text(4)});
    return list;
}

// The children are kept as one text joined by line feeds, which elements splits again, so no child
// may contain a line feed. An empty list comes back as one empty child.
void ScaleMemory::storeElement(const QString& element, const QString& key, const QString& department,
                               const QStringList& children)
{
    Statement(db_.get(), "INSERT OR REPLACE INTO MEMORIAXML VALUES (?, ?, ?, ?)")
        .bind(1, element)
        .bind(2, key)
        .bind(3, department)
        .bind(4, children.join(QLatin1Char('\n')))
        .step();
}

void ScaleMemory::removeElement(const QString& element, const QString& key)
{
    Statement(db_.get(), "DELETE FROM MEMORIAXML WHERE ELEMENTO = ? AND CHIAVE = ?")
        .bind(1, element)
        .bind(2, key)
        .step();
}

void ScaleMemory::removeElements(const QString& element)
{
    Statement(db_.get(), "DELETE FROM MEMORIAXML WHERE ELEMENTO = ?").bind(1, element).step();
}

QList<QStringList> ScaleMemory::elements(const QString& element, const QString& department) const
{
    Statement s(db_.get(),
                "SELECT FIGLI FROM MEMORIAXML WHERE ELEMENTO = ? AND (? = '0' OR REPARTO = ?) ORDER BY CHIAVE");
    s.bind(1, element).bind(2, department).bind(3, department);
    QList<QStringList> list;
    while (s.step())
        list.append(s.text(0).split(QLatin1Char('\n')));
    return list;
}

QString ScaleMemory::daySales(const QString& day) const
{
    Statement s(db_.get(), "SELECT SCONTRINI FROM VENDITE WHERE GIORNO = ?");
    s.bind(1, day);
    return s.step() ? s.text(0) : QString();
}

// Can be const although it writes, since only the database behind db_ changes, not the member.
void ScaleMemory::keepDaySales(const QString& day, const QString& sales) const
{
    // A day already kept stays as it was (two programs of one network may draw it at once).
    Statement(db_.get(), "INSERT OR IGNORE INTO VENDITE VALUES (?, ?)").bind(1, day).bind(2, sales).step();
}

// Every kept day goes, whatever its date. The old mark is deleted before the new one is inserted,
// so the table holds a single row and salesClearedThrough can read the first it finds. The three
// statements take effect together only inside the caller's begin and commit.
void ScaleMemory::clearSales(const QDate& through)
{
    exec("DELETE FROM VENDITE");
    exec("DELETE FROM AZZERAMENTO");
    Statement(db_.get(), "INSERT INTO AZZERAMENTO VALUES (?)").bind(1, through.toString(Qt::ISODate)).step();
}

QDate ScaleMemory::salesClearedThrough() const
{
    Statement s(db_.get(), "SELECT FINO FROM AZZERAMENTO");
    return s.step() ? QDate::fromString(s.text(0), Qt::ISODate) : QDate();
}

}  // namespace talvero::scalesim
