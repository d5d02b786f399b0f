#pragma once
#include "db/Connection.h"
#include "db/Recordset.h"
#include "platform/basic/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

// One way to run a statement: every procedure composes its statement in SqlText and runs it on
// the shared command's connection. Values reach the text only through the fillers below, so no
// outside value can change what a statement does.
//
//     Select(Sql("SELECT * FROM VELLAN WHERE CODTER = '%1'").text(code));
//     Execute(Sql("UPDATE PLU SET FLAG = 1 WHERE CODREP = %1").number(departmentText));
//     Transaction t;  ...  t.commit();           // rolled back when t dies uncommitted
//     ReplaceRow(SqlRow("TARA").key("CODREP", rep).number("CODTARA", tare).text("DESTAR", name, 20));
namespace talvero::db {

// The connection the shared command is bound to; DbConnection while it is bound to none.
Connection& SharedConnection();

// Puts the text in SqlText and runs it on the shared command's connection.
Recordset Select(const QString& text, const QList<basic::Variant>& values = {}, bool updatable = false);
long Execute(const QString& text, const QList<basic::Variant>& values = {});  // rows changed
// Sets the shared command's text and runs it, leaving SqlText as it is (for the procedures that
// give the command its text directly); error 3709 while the command has no open connection.
Recordset RunCommand(const QString& text);
// Runs statements in order on the shared command's connection (Connection::executeEach, the
// whole-number UPDATEs as `wholeNumbers` says), SqlText set to the last of them; gives per
// statement its error, null where it ran.
QList<std::exception_ptr> ExecuteEach(const QStringList& statements, WholeNumberUpdates wholeNumbers);
// The named field of the first row the statement gives; nullopt when it gives no row.
std::optional<basic::Variant> SelectField(const QString& text, const QString& field);

// A text between apostrophes, every apostrophe in it doubled.
QString QuotedText(const QString& text);

// A number given as text (blanks around, an optional sign, a decimal point) written back for a
// statement; raises error 13 when the text is no number.
QString NumberText(const QString& text);
// The value of that number, read without writing it back (all its digits); error 13 the same.
double NumberValue(const QString& text);

// A date literal of the dialect, #value#; raises error 13 when the text holds anything but
// digits, blanks and the separators / - : .
QString DateLiteral(const QString& value);

// What a key value is in its table: a number column or a text column.
enum class KeyKind { Number, Text };

// A statement as the code writes it, with %1, %2, ... where its values go; each filler gives the
// next place its value, so the statement reads as written and the values go in only as values.
// The text filler writes what stands between apostrophes (the statement keeps them: '%1'); the
// other fillers write a whole literal.
class Sql final {
public:
    explicit Sql(QString pattern);
    Sql(const char* pattern) : Sql(QString::fromUtf8(pattern)) {}

    Sql& text(const QString& value, int width = -1);  // cut to width, then apostrophes doubled
    Sql& number(const QString& value);  // parsed first, else error 13
    Sql& number(qint64 value);
    Sql& number(int value) { return number(qint64(value)); }
    Sql& number(double value);
    Sql& key(const QString& value, KeyKind kind, int width = -1);  // a number, or a quoted text
    Sql& date(const QString& value);  // #value#: digits and separators only
    Sql& identifier(const QString& table);  // a table of the database, as [name]
    Sql& part(const Sql& composed);  // a piece composed the same way

    // The statement; a place without its value or a value without its place is a fault of the
    // code and raises a syntax error before anything runs.
    QString sql() const;
    operator QString() const { return sql(); }

private:
    Sql& fill(QString literal);
    QString pattern_;
    QStringList values_;
};

// The values the fillers' literals bind as, for a statement written with "?" in their places
// (the same statement composed by Sql and read for its literals binds the same values): a number,
// and a date (nullopt for a text that is no date).
basic::Variant BoundNumber(double value);
basic::Variant BoundNumber(const QString& value);  // error 13 when no number, as Sql::number
std::optional<basic::Variant> BoundDate(const QString& value);

// A statement with "?" where its values go; the values are bound, never written into the text.
struct BoundStatement {
    QString sql;
    QList<basic::Variant> values;
};

// Column/value pairs of one row of one table, written through the same fillers: the INSERT, the
// UPDATE of the other columns and the WHERE of the key columns all come from one list.
class SqlRow final {
public:
    // `columns`: the columns the row will have, room made for them at once.
    explicit SqlRow(QString table, size_t columns = kColumnsReserved) : table_(std::move(table))
    {
        columns_.reserve(columns);
    }

    SqlRow& text(const QString& column, const QString& value, int width = -1);
    SqlRow& number(const QString& column, const QString& value);  // error 13 when no number
    SqlRow& number(const QString& column, qint64 value);
    SqlRow& number(const QString& column, int value) { return number(column, qint64(value)); }
    SqlRow& number(const QString& column, double value);
    SqlRow& null(const QString& column);
    SqlRow& date(const QString& column, const QString& value);  // #value#, as Sql::date
    // A key column: in the WHERE of update() and remove(), in the INSERT like the others.
    SqlRow& key(const QString& column, const QString& value, KeyKind kind, int width = -1);
    SqlRow& key(const QString& column, qint64 value);

    const QString& table() const { return table_; }
    QString insert() const;  // INSERT INTO t (a,b) VALUES (1,'x')
    // The same INSERT with its values bound (INSERT INTO t (a,b) VALUES (?,?)): one statement for
    // every row of the same columns. Nullopt for a value only the text form can carry.
    std::optional<BoundStatement> boundInsert() const;
    QString update() const;  // UPDATE t SET b = 'x' WHERE a = 1
    // The same UPDATE and DELETE with their values bound (the other columns', then the keys').
    std::optional<BoundStatement> boundUpdate() const;
    std::optional<BoundStatement> boundRemove() const;
    // SELECT <columns> FROM t WHERE a = ? AND c = ?: the row's stored columns read by its keys.
    std::optional<BoundStatement> boundSelect(const QString& columns) const;
    // a = ? AND c = ?: the WHERE of the keys, their values bound.
    std::optional<BoundStatement> boundWhere() const;
    QString where() const;  // a = 1 AND c = 'y'
    QString remove() const;  // DELETE FROM t WHERE a = 1
    // What changed since `before` (the same table's row composed when its values were loaded): the
    // keys, the columns whose value differs or that `before` lacks, and those named in `always`. A
    // `before` of other keys changes the whole row.
    SqlRow changedSince(const SqlRow& before, const QStringList& always = {}) const;
    bool hasValues() const;  // any column besides the keys: an update has something to set

private:
    static constexpr size_t kColumnsReserved = 32;  // a row of the widest sales table, one allocation
    enum class Shape { Update, Remove, Insert };
    // `where`, when given, gets the WHERE of the keys, kept with the statement's text.
    std::optional<BoundStatement> bound(Shape shape, QString* where = nullptr) const;
    SqlRow& add(const QString& column, QString literal, bool isKey);
    SqlRow& addWhole(const QString& column, qint64 value, bool isKey);
    struct Column {
        QString name;
        QString literal;  // empty for a whole number; a date's value without its #...#; a text as it is bound
        bool key;
        std::optional<qint64> whole;  // written only when a text form is asked for
        bool date;  // the literal is the value of a date literal
        std::optional<double> decimal = std::nullopt;  // as `whole`, a number read from a text
        bool quoted = false;  // the literal is the text itself, quoted only in the text form
        QString text() const;
        std::optional<basic::Variant> bound() const;  // none for a value only the text can carry
    };
    QString table_;
    std::vector<Column> columns_;
};

// A transaction on a connection: begun by the constructor, ended by commit(); one that is not
// committed is rolled back when the scope ends, whatever way it ends. It takes the write lock as
// it begins (waiting for another writer as long as a statement would), so a read before its first
// write never leaves that write refused at once.
class Transaction final {
public:
    explicit Transaction(Connection& connection = SharedConnection());
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection& connection_;
    bool open_ = true;
};

// A walk over many rows in a bounded memory: the rowids that `keys` gives (a SELECT of the rowid
// alone, in the walk's order), then the named columns (those the table has; all for none) of each
// row of `table` in its turn. Memory holds the keys and a window of rows: the rows are read a few
// hundred at a time, in the keys' order, and each is given alone (the row set stands on it; its
// other rows are not the walk's to read). So the work on a row must neither delete rows of the
// table nor change the columns the walk reads; a row gone before its window is read is passed over.
void WalkByRowid(const QString& keys, const QString& table, const QStringList& columns,
                 const std::function<void(const Recordset&, qint64)>& perRow);

// An index over one column (or several, in that order) for the time of a walk that looks its rows
// up one by one by them, so the walk stays linear; dropped again when the scope ends, so the table keeps the
// layout the schema gives it. Runs beside SqlText; when it cannot be made the walk only runs slower.
class WalkIndex final {
public:
    // Whether an index the table has, that begins with the columns in their order (a unique key
    // over them, say), serves the walk: then none is made (each write would maintain both).
    enum class Existing { Ignored, Serves };
    WalkIndex(QString table, const QString& column);
    WalkIndex(QString table, const QStringList& columns, Existing existing = Existing::Ignored);
    ~WalkIndex();
    WalkIndex(const WalkIndex&) = delete;
    WalkIndex& operator=(const WalkIndex&) = delete;

private:
    QString table_;
    bool made_ = false;
};

// Inserts the row through its bound INSERT, prepared once for all rows of the same columns (the
// text form when a value needs it). SqlText gets the text form of the statement that fails; it is
// left empty when the row fails before a statement runs, and after a bound statement that ran.
void InsertRow(const SqlRow& row);
// The same; false, with nothing raised, when a unique index or the primary key already holds the
// row through the bound INSERT (the text form raises the refusal as InsertRow does).
bool InsertRowUnlessHeld(const SqlRow& row);
// Updates the row through its bound UPDATE, the same way; the rows changed.
long UpdateRow(const SqlRow& row);

// Replaces a row: the DELETE and the INSERT run in one transaction, so when the INSERT fails the
// old row is still there and the error reaches the caller. Values are checked while the row is
// composed, before anything is deleted. Both run bound, as InsertRow runs.
void ReplaceRow(const SqlRow& row);
void ReplaceRow(const QString& deleteStatement, const QString& insertStatement);
// The same on a connection of the caller's own (the importer's), each statement put in SqlText.
void ReplaceRow(Connection& connection, const SqlRow& row);

// Replaces rows with bound statements (the deletes of the old rows, then the inserts of the new
// ones) in one transaction: when one fails nothing of them stays and the error reaches the
// caller. `before` runs first inside the same transaction (a table emptied for a receive).
void ReplaceRow(const QList<BoundStatement>& statements, const std::function<void()>& before = {});

}  // namespace talvero::db
