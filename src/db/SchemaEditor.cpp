#include "db/SchemaEditor.h"

#include "db/ConnectionImpl.h"
#include "db/ConnectionSetting.h"
#include "db/ErrorMap.h"
#include "platform/files/TransferLog.h"

#include <QHash>
#include <QStringList>
#include <sqlite3.h>

#include <algorithm>

namespace talvero::db {

namespace {

[[noreturn]] void fail(sqlite3* db, int) { failOn(db); }

void exec(sqlite3* db, const QString& sql)
{
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        fail(db, rc);
}

// Runs `body` in a savepoint: all of it or nothing.
template <typename Body>
void atomically(sqlite3* db, Body body)
{
    exec(db, QStringLiteral("SAVEPOINT talvero_ddl"));
    try {
        body();
        exec(db, QStringLiteral("RELEASE talvero_ddl"));
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK TO talvero_ddl; RELEASE talvero_ddl", nullptr, nullptr, nullptr);
        throw;
    }
}

// Rows of a query on the schema, as text.
QList<QStringList> query(sqlite3* db, const QString& sql, const QStringList& params = {})
{
    PreparedStatement statement;
    prepareInto(db, sql, statement);
    for (int i = 0; i < params.size(); ++i)
        sqlite3_bind_text16(statement.stmt, i + 1, params[i].utf16(), static_cast<int>(params[i].size() * 2),
                            SQLITE_TRANSIENT);
    QList<QStringList> rows;
    while (stepRow(statement.stmt)) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(statement.stmt); ++c) {
            const void* p = sqlite3_column_text16(statement.stmt, c);
            row << (p ? QString::fromUtf16(static_cast<const char16_t*>(p),
                                           sqlite3_column_bytes16(statement.stmt, c) / 2)
                      : QString());
        }
        rows << row;
    }
    return rows;
}

QString requireTable(sqlite3* db, const QString& table)
{
    QString stored;
    if (objectType(db, table, &stored) != QLatin1String("table"))
        throw makeError(DbFault::TableMissing, table);
    return stored;
}

qsizetype findColumn(const QList<StoredColumn>& columns, const QString& name)
{
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns[i].spec.name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool indexExists(sqlite3* db, const QString& stored)
{
    return !query(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='index' AND name=? COLLATE NOCASE"),
                  {stored})
                .isEmpty();
}

QStringList indexColumns(sqlite3* db, const QString& index)
{
    QStringList names;
    for (const QStringList& row : query(db, QStringLiteral("SELECT name FROM pragma_index_info(?)"), {index}))
        names << row[0];
    return names;
}

void checkCounters(const QList<ColumnSpec>& columns, const QString& table)
{
    int counters = 0;
    for (const ColumnSpec& c : columns)
        counters += c.type == QLatin1String("COUNTER");
    if (counters > 1)
        throw makeError(DbFault::TwoCounters, table);
}

bool isDateType(const QString& type) { return type == QLatin1String("DATE") || type == QLatin1String("DATETIME"); }

bool isWholeType(const QString& type)
{
    return type == QLatin1String("LONG") || type == QLatin1String("INTEGER") || type == QLatin1String("SHORT");
}

bool isNumericType(const QString& type)
{
    return isWholeType(type) || type == QLatin1String("SINGLE") || type == QLatin1String("DOUBLE")
        || type == QLatin1String("YESNO");
}

// A date written as text that is not yet in the stored form (which starts with the year and ends
// with the seconds).
// The shape of a date stored as "YYYY-MM-DD HH:MM:SS".
constexpr QLatin1StringView kStoredDatePattern("[0-9][0-9][0-9][0-9]-*:[0-9][0-9]");

QString textDateCondition(const QString& value)
{
    return QStringLiteral("(typeof(%1)='text' AND %1 NOT GLOB '%2')").arg(value, kStoredDatePattern);
}

// The stored form "YYYY-MM-DD HH:MM:SS" of a date written as text ("21/12/2026", "7.3.24 10:30",
// "2024-03-07"); the value as it was when it is no date. SQLite's own functions only: the schema
// must stay usable by any SQLite client.
QString textDateValue(const QString& value)
{
    // Every separator becomes '/'; each level then takes off one part: day, month, year (or year,
    // month, day), hour, minute, second; a missing part reads 0.
    QString level =
        QStringLiteral("SELECT replace(replace(replace(replace(trim(%1),'.','/'),'-','/'),' ','/'),':','/')||'/' r")
            .arg(value);
    QString parts;
    for (const char* part : {"a", "b", "c", "h", "n", "s"}) {
        level = QStringLiteral("SELECT %1substr(r,1,instr(r,'/')-1)+0 %2,substr(r,instr(r,'/')+1) r FROM (%3)")
                    .arg(parts, QLatin1String(part), level);
        parts += QLatin1String(part) + QLatin1Char(',');
    }
    // Two-digit years as the regional rule reads them; an impossible day gives no date.
    // (Put together without arg(): the printf pattern holds %0n.)
    return QStringLiteral(
               "coalesce((SELECT v FROM (SELECT printf('%04d-%02d-%02d %02d:%02d:%02d',y,b,d,h,n,s) v,y FROM (SELECT "
               "CASE WHEN a>99 THEN a WHEN c<30 THEN 2000+c WHEN c<100 THEN 1900+c ELSE c END y,"
               "CASE WHEN a>99 THEN c ELSE a END d,b,h,n,s FROM (")
        + level + QStringLiteral("))) WHERE y>=100 AND datetime(julianday(v))=v),") + value + QLatin1Char(')');
}

// A fraction rounded to the even neighbour (2.5 to 2, 3.5 to 4), a whole number kept; the column's
// affinity stores the result as an integer.
QString evenRoundValue(const QString& value)
{
    return QStringLiteral("round(%1)-(abs(%1-round(%1))=.5)*(round(%1)%2)").arg(value);
}

}  // namespace

const QString& reindexMarkerTable()
{
    static const QString name = QStringLiteral("talvero$reindex");
    return name;
}

const QString& waitingTriggersTable()
{
    static const QString name = QStringLiteral("talvero$triggers");
    return name;
}

void markNewShop(sqlite3* db)
{
    exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (name TEXT PRIMARY KEY COLLATE NOCASE)")
                 .arg(quoteIdentifier(waitingTriggersTable())));
}

bool isNewShop(sqlite3* db) { return !objectType(db, waitingTriggersTable()).isEmpty(); }

void noteWaitingTriggers(sqlite3* db, const QStringList& tables)
{
    // Each commit of a set-up notes every table changed so far: one statement, bound per table.
    if (tables.isEmpty())
        return;
    PreparedStatement insert;
    prepareInto(db, QStringLiteral("INSERT OR IGNORE INTO %1 VALUES (?)").arg(quoteIdentifier(waitingTriggersTable())),
                insert);
    for (const QString& table : tables) {
        sqlite3_bind_text16(insert.stmt, 1, table.utf16(), static_cast<int>(table.size() * 2), SQLITE_TRANSIENT);
        while (stepRow(insert.stmt)) {}
        sqlite3_reset(insert.stmt);
    }
}

QStringList waitingTriggers(sqlite3* db)
{
    QStringList tables;
    if (isNewShop(db))
        for (const QStringList& row :
             query(db, QStringLiteral("SELECT name FROM %1").arg(quoteIdentifier(waitingTriggersTable()))))
            tables << row[0];
    return tables;
}

namespace {

// The columns that indexes of the table order as text (by NOCASE); an empty name stands for an
// indexed expression.
QStringList textKeyColumns(sqlite3* db, const QString& table)
{
    QStringList out;
    for (const QStringList& row :
         query(db,
               QStringLiteral("SELECT DISTINCT coalesce(x.name,'') FROM pragma_index_list(?) l, "
                              "pragma_index_xinfo(l.name) x WHERE x.key=1 AND x.coll='NOCASE'"),
               {table}))
        out << row[0];
    return out;
}

// One column whose written values a trigger stores in the old engine's form.
struct ValuedColumn {
    QString name;        // quoted
    QString stored;      // as stored
    QString condition;   // on NEW: the value needs storing anew
    QString assignment;  // column=its stored form
    bool whole;          // a whole-number column (else a date)
};

QList<ValuedColumn> valuedColumns(sqlite3* db, const QString& table)
{
    QList<ValuedColumn> out;
    for (const StoredColumn& c : tableColumns(db, table)) {
        const QString col = quoteIdentifier(c.spec.name);
        const QString written = QStringLiteral("NEW.") + col;
        if (isDateType(c.spec.type))
            out.append(
                {col, c.spec.name, textDateCondition(written), col + QLatin1Char('=') + textDateValue(col), false});
        else if (isWholeType(c.spec.type) && !c.counter)
            out.append({col, c.spec.name, QStringLiteral("typeof(%1)='real'").arg(written),
                        col + QLatin1Char('=') + evenRoundValue(col), true});
    }
    return out;
}

// The WHEN of the INSERT trigger: true whenever a column's own condition is, and cheap when none
// is, since SQLite evaluates it for every row. One sum stands for the whole-number columns: it is
// a real as soon as one of them holds a real (an integer overflow makes it one too, and a sum of
// infinities of both signs Null; both only run the trigger for nothing). A date needs storing anew
// only when its text is not of the stored form, which a number or Null never is by this test
// either.
QStringList insertConditions(const QList<ValuedColumn>& columns)
{
    QStringList terms, wholes;
    for (const ValuedColumn& c : columns) {
        if (c.whole)
            wholes << QStringLiteral("coalesce(NEW.%1,0)").arg(c.name);
        else
            terms << QStringLiteral("NEW.%1 NOT GLOB '%2'").arg(c.name, kStoredDatePattern);
    }
    if (!wholes.isEmpty())
        terms.prepend(QStringLiteral("typeof(%1) IN ('real','null')").arg(wholes.join(QLatin1Char('+'))));
    return terms;
}

// Values are stored the way the old engine stored them: a date written as text ("21/12/2026",
// which it accepted) in the ISO form, so that dates compare and sort as dates; a fraction put
// into a whole-number column rounded to the even neighbour. Triggers do it, made anew whenever
// the table's columns change: one per such column on UPDATE OF that column (SQLite codes and runs
// only those of the columns an UPDATE writes, so most writes pay nothing), and one on INSERT that
// writes the new row's valued columns back onto themselves, so that their own triggers store them.
// SQLite enters a trigger's program for every row, whatever its WHEN says, at a cost that grows
// with the program (a frame of all its registers, a whole row of the table for an UPDATE of it):
// the INSERT one stays one short UPDATE, and a date's conversion waits behind a view of its own
// (dateStoreView), whose INSTEAD OF trigger runs only for a text to convert, so that writing a
// stored date pays for a short program. They also note a write by another SQLite client, whose
// NOCASE folds ASCII only, into a text key, so that the program reindexes them.
// While a definition runs inside a connection's transaction: the tables whose triggers wait to be
// made by makePendingValueTriggers.
thread_local QStringList* pendingTriggers = nullptr;

// The view a date column's conversion waits behind: an INSERT of a rowid into it stores that row's
// date. Named for the layer, so that the program's lists of tables leave it out.
constexpr QLatin1StringView kDateStoreViews("talvero$values$");
QString dateStoreView(const QString& table, const QString& column)
{
    return kDateStoreViews + table + QLatin1Char('$') + column;
}
bool isDateStoreView(const QString& name) { return name.startsWith(kDateStoreViews, Qt::CaseInsensitive); }

// The layer's own triggers (name, statement) of each of the given stored tables, by the table's
// name folded as NOCASE folds it, with its date store views (name, the view's statement and its
// trigger's, as made). One scan of sqlite_master for them all: each reads every object.
using StoredTriggers = QHash<QString, QHash<QString, QString>>;
QString nocaseKey(const QString& name)
{
    QString key = name;
    for (QChar& c : key)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return key;
}
StoredTriggers storedTriggers(sqlite3* db, const QStringList& tables)
{
    StoredTriggers out;
    QStringList marks;
    for (const QString& table : tables) {
        out.insert(nocaseKey(table), {});
        marks << QStringLiteral("?");
    }
    for (const QStringList& t :
         query(db,
               QStringLiteral("SELECT tbl_name, name, sql FROM sqlite_master WHERE type='trigger' AND "
                              "tbl_name COLLATE NOCASE IN (%1)")
                   .arg(marks.join(QLatin1Char(','))),
               tables)) {
        const auto table = out.find(nocaseKey(t[0]));
        if (table != out.end() && t[1].startsWith(t[0] + QLatin1Char('$'), Qt::CaseInsensitive))
            table->insert(t[1], t[2]);
    }
    const QList<QStringList> views =
        query(db,
              QStringLiteral("SELECT v.name, v.sql||';'||char(10)||coalesce(t.sql,'') FROM sqlite_master v "
                             "LEFT JOIN sqlite_master t ON t.type='trigger' AND t.tbl_name=v.name "
                             "WHERE v.type='view' AND substr(v.name,1,%1)=?")
                  .arg(kDateStoreViews.size()),
              {kDateStoreViews});
    for (const QStringList& v : views)
        for (const QString& table : tables)
            if (v[0].startsWith(dateStoreView(table, QString()), Qt::CaseInsensitive))
                out[nocaseKey(table)].insert(v[0], v[1]);
    return out;
}

// `known`, when given, holds the table's stored triggers (storedTriggers).
void refreshValueTriggers(sqlite3* db, const QString& table, const QHash<QString, QString>* known = nullptr)
{
    if (pendingTriggers) {
        if (!pendingTriggers->contains(table, Qt::CaseInsensitive))
            pendingTriggers->append(table);
        return;
    }
    const QString qt = quoteIdentifier(table);
    QList<std::pair<QString, QString>> wanted;  // name, statements, in the order they are made
    const auto trigger = [&](const QString& suffix, const QString& event, const QString& when, const QString& body) {
        const QString name = table + QStringLiteral("$values$") + suffix;
        wanted.append({name, QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 WHEN %4 BEGIN %5 END")
                                 .arg(quoteIdentifier(name), event, qt, when, body)});
    };
    const auto storeRow = [&](const QString& assignments, const QString& rowid = QStringLiteral("NEW.rowid")) {
        return QStringLiteral("UPDATE %1 SET %2 WHERE rowid=%3;").arg(qt, assignments, rowid);
    };
    QStringList rewrites, body;
    const QList<ValuedColumn> columns = valuedColumns(db, table);
    QStringList conditions = insertConditions(columns);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const ValuedColumn& c = columns[i];
        QString store = storeRow(c.assignment);
        if (!c.whole) {
            const QString view = dateStoreView(table, c.stored), qv = quoteIdentifier(view);
            wanted.append({view,
                           QStringLiteral("CREATE VIEW %1 AS SELECT NULL AS r WHERE 0;\n"
                                          "CREATE TRIGGER %2 INSTEAD OF INSERT ON %1 BEGIN %3 END")
                               .arg(qv, quoteIdentifier(view + QStringLiteral("$store")),
                                    storeRow(c.assignment, QStringLiteral("NEW.r")))});
            store = QStringLiteral("INSERT INTO %1 VALUES (NEW.rowid);").arg(qv);
        }
        trigger(QStringLiteral("upd$%1").arg(i), QStringLiteral("UPDATE OF ") + c.name, c.condition, store);
        rewrites << c.name + QLatin1Char('=') + c.name;
    }
    if (!rewrites.isEmpty())
        body << storeRow(rewrites.join(QLatin1Char(',')));
    const QStringList keys = textKeyColumns(db, table);
    if (!keys.isEmpty()) {
        const QString marker = quoteIdentifier(reindexMarkerTable());
        const QString foreign = QStringLiteral("NOT ('\u00c8'='\u00e8' COLLATE NOCASE)");
        const QString note = QStringLiteral("INSERT OR IGNORE INTO %1 SELECT 1 WHERE %2;").arg(marker, foreign);
        exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (done INTEGER PRIMARY KEY)").arg(marker));
        QStringList quoted;
        for (const QString& k : keys)
            quoted << quoteIdentifier(k);
        // An indexed expression may read any column.
        trigger(QStringLiteral("key"),
                keys.contains(QString()) ? QStringLiteral("UPDATE") : QStringLiteral("UPDATE OF ") + quoted.join(QLatin1Char(',')),
                foreign, note);
        conditions << foreign;
        body << note;
    }
    if (!conditions.isEmpty())
        trigger(QStringLiteral("ins"), QStringLiteral("INSERT"), conditions.join(QStringLiteral(" OR ")),
                body.join(QLatin1Char(' ')));
    // Most schema changes leave most of a table's triggers as they are: only those that differ
    // are made anew, since each trigger made or dropped is a change of the schema.
    const QHash<QString, QString> stored = known ? *known : storedTriggers(db, {table}).value(nocaseKey(table));
    QHash<QString, QString> kept;
    for (const auto& [name, sql] : wanted)
        if (stored.value(name) == sql)
            kept.insert(name, sql);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        if (!kept.contains(it.key()))
            exec(db,
                 QStringLiteral("DROP %1 %2")
                     .arg(isDateStoreView(it.key()) ? QStringLiteral("VIEW") : QStringLiteral("TRIGGER"),
                          quoteIdentifier(it.key())));
    for (const auto& [name, sql] : wanted)
        if (!kept.contains(name))
            exec(db, sql);
}

// A dropped table's date store views.
void dropDateStoreViews(sqlite3* db, const QString& table)
{
    const QHash<QString, QString> stored = storedTriggers(db, {table}).value(nocaseKey(table));
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        if (isDateStoreView(it.key()))
            exec(db, QStringLiteral("DROP VIEW %1").arg(quoteIdentifier(it.key())));
}

QString definitions(const QList<ColumnSpec>& columns)
{
    QStringList defs;
    for (const ColumnSpec& c : columns)
        defs << columnDefinition(c);
    return defs.join(QStringLiteral(", "));
}

constexpr int kFewRows = 256;  // rows of a table whose rebuild makes them wait in a temporary table

// Lists in the log the rows of a rebuilt table whose number columns hold text, column by column
// and row by row. One scan finds them: a scan per column reads the whole table as many times.
void logTextInNumbers(sqlite3* db, const QString& table, const QString& rebuilt, const QList<ColumnSpec>& columns)
{
    QStringList names, reads{QStringLiteral("rowid")}, kinds;
    for (const ColumnSpec& c : columns) {
        if (!isNumericType(c.type))
            continue;
        const QString col = quoteIdentifier(c.name);
        names << c.name;
        reads << col << QStringLiteral("typeof(%1)").arg(col);
        kinds << QStringLiteral("typeof(%1)").arg(col);
    }
    if (names.isEmpty())
        return;
    const QList<QStringList> found =
        query(db, QStringLiteral("SELECT %1 FROM %2 WHERE 'text' IN (%3)")
                      .arg(reads.join(QLatin1Char(',')), rebuilt, kinds.join(QLatin1Char(','))));
    for (qsizetype i = 0; i < names.size(); ++i)
        for (const QStringList& row : found)
            if (row[2 * i + 2] == QLatin1String("text"))
                files::AppendTransferLog(
                    QStringLiteral("Tabella %1, riga %2: il campo %3 contiene '%4', che non è un numero")
                        .arg(table, row[0], names[i], row[2 * i + 1]));
}

// A new table of the given columns in place of the old one, keeping rows (rowids included, so a
// counter keeps its values) and indexes. `sources` gives, per new column, the SQL that reads its
// value from the old row, or an empty text for a new column.
void rebuild(sqlite3* db, const QString& table, const QList<ColumnSpec>& columns, const QStringList& sources)
{
    checkCounters(columns, table);
    // Its indexes and the triggers other than the layer's own (a database may have its own) go
    // with the table too; one scan of sqlite_master finds both, each in the order it was made.
    QStringList indexes, triggers;
    for (const QStringList& o :
         query(db,
               QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE type IN ('index','trigger') AND "
                              "tbl_name=? COLLATE NOCASE AND sql IS NOT NULL"),
               {table})) {
        if (o[0] == QLatin1String("index"))
            indexes << o[2];
        else if (!o[1].startsWith(table + QLatin1Char('$'), Qt::CaseInsensitive))
            triggers << o[2];
    }
    QStringList targets{QStringLiteral("rowid")}, reads{QStringLiteral("rowid")};
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].type == QLatin1String("COUNTER") || sources[i].isEmpty())
            continue;  // a counter is the rowid itself
        targets << quoteIdentifier(columns[i].name);
        reads << sources[i];
    }
    const QString qt = quoteIdentifier(table);
    const int rows =
        query(db, QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 LIMIT %2)").arg(qt).arg(kFewRows + 1))[0][0]
            .toInt();
    const QString defined = definitions(columns);
    if (rows == 0) {
        // Nothing to keep: the table is made anew at once. The copy back of no rows would still
        // have started the counter's sequence at 0.
        exec(db, QStringLiteral("DROP TABLE %1").arg(qt));  // views naming the table stay as they are
        exec(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(qt, defined));
        for (const ColumnSpec& c : columns)
            if (c.type == QLatin1String("COUNTER"))
                exec(db, QStringLiteral("INSERT INTO %1 (rowid) SELECT NULL WHERE 0").arg(qt));
    } else {
        // The rows go over converted (and new columns defaulted) as the new columns convert
        // them; rows stored before the number columns refused text are kept as they are, and
        // listed. Many rows go over once, into the new table made under a passing name that
        // then takes the table's: in SQLite's legacy form the rename rewrites no other object
        // (those naming the table name it already) and checks none (a view naming a missing
        // table stays as it is). A few rows wait in a temporary table of columns without a
        // type while the table is made anew under its own name: cheaper than a rename, which
        // reads the whole schema twice.
        const QString into = targets.join(QLatin1Char(',')), read = reads.join(QLatin1Char(','));
        const ConnectionSetting unchecked(db, "ignore_check_constraints", "ON", false);
        if (rows > kFewRows) {
            const QString passing = quoteIdentifier(table + QStringLiteral("$rebuild"));
            exec(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(passing, defined));
            exec(db, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4").arg(passing, into, read, qt));
            exec(db, QStringLiteral("DROP TABLE %1").arg(qt));
            const ConnectionSetting legacy(db, "legacy_alter_table", "ON", false);
            exec(db, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(passing, qt));
        } else {
            const QString temp = QStringLiteral("temp.") + quoteIdentifier(table + QStringLiteral("$rebuild"));
            QStringList typeless;
            for (qsizetype i = 0; i < reads.size(); ++i)
                typeless << QStringLiteral("c%1").arg(i);
            exec(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(temp, typeless.join(QLatin1Char(','))));
            exec(db, QStringLiteral("INSERT INTO %1 SELECT %2 FROM %3").arg(temp, read, qt));
            exec(db, QStringLiteral("DROP TABLE %1").arg(qt));
            exec(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(qt, defined));
            exec(db, QStringLiteral("INSERT INTO %1 (%2) SELECT * FROM %3").arg(qt, into, temp));
            exec(db, QStringLiteral("DROP TABLE %1").arg(temp));
        }
        logTextInNumbers(db, table, qt, columns);
    }
    for (const QString& index : std::as_const(indexes))
        exec(db, index);
    for (const QString& trigger : std::as_const(triggers))
        exec(db, trigger);
    refreshValueTriggers(db, table);
}

QList<ColumnSpec> specs(const QList<StoredColumn>& columns)
{
    QList<ColumnSpec> out;
    for (const StoredColumn& c : columns)
        out << c.spec;
    return out;
}

QStringList sameColumns(const QList<StoredColumn>& columns)
{
    QStringList out;
    for (const StoredColumn& c : columns)
        out << quoteIdentifier(c.spec.name);
    return out;
}

void createTable(sqlite3* db, const Translation& d)
{
    if (!objectType(db, d.table).isEmpty())
        throw makeError(DbFault::TableExists, d.table);
    checkCounters(d.columns, d.table);
    QStringList seen;
    for (const ColumnSpec& c : d.columns) {
        if (seen.contains(c.name, Qt::CaseInsensitive))
            throw makeError(DbFault::ColumnExists, c.name);
        seen << c.name;
    }
    atomically(db, [&] {
        exec(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(d.table), definitions(d.columns)));
        refreshValueTriggers(db, d.table);
    });
}

// SQLite adds a column by reading the whole schema again, and, for a column with a check, by
// reading every row; a table of few rows is cheaper to make anew.
bool fewRows(sqlite3* db, const QString& table)
{
    constexpr int kFew = 2000;
    return query(db, QStringLiteral("SELECT 1 FROM %1 LIMIT 1 OFFSET %2").arg(quoteIdentifier(table)).arg(kFew))
        .isEmpty();
}

// Whether adding the definition's columns to the stored table makes the table anew. SQLite adds
// no counter to a table: it is rebuilt, numbering the rows.
bool addsByRebuild(sqlite3* db, const QString& table, const Translation& d)
{
    bool counter = false;
    bool required = false;  // a NOT NULL column without a default, which SQLite refuses to add
    for (const ColumnSpec& c : d.columns) {
        counter = counter || c.type == QLatin1String("COUNTER");
        required = required || (c.notNull && c.defaultSql.isEmpty());
    }
    return counter || (!required && fewRows(db, table));
}

void addColumns(sqlite3* db, const Translation& d)
{
    const QString table = requireTable(db, d.table);
    const QList<StoredColumn> existing = tableColumns(db, table);
    QStringList seen;
    for (const ColumnSpec& c : d.columns) {
        if (findColumn(existing, c.name) >= 0 || seen.contains(c.name, Qt::CaseInsensitive))
            throw makeError(DbFault::ColumnExists, c.name);
        seen << c.name;
    }
    atomically(db, [&] {
        if (addsByRebuild(db, table, d)) {
            QList<ColumnSpec> columns = specs(existing);
            QStringList sources = sameColumns(existing);
            for (const ColumnSpec& c : d.columns) {
                columns << c;
                sources << QString();
            }
            rebuild(db, table, columns, sources);
            return;
        }
        // SQLite checks every stored row against all the table's checks when it adds a column with
        // one: the new column holds Null or its default, which pass it, and the others' values were
        // checked as they were written (a row kept from before the checks stays, as a rebuild keeps it).
        {
            const ConnectionSetting unchecked(db, "ignore_check_constraints", "ON", false);
            for (const ColumnSpec& c : d.columns)
                exec(db,
                     QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteIdentifier(table), columnDefinition(c)));
        }
        refreshValueTriggers(db, table);
    });
}

void alterColumn(sqlite3* db, const Translation& d)
{
    const QString table = requireTable(db, d.table);
    const QList<StoredColumn> existing = tableColumns(db, table);
    const ColumnSpec& changed = d.columns.first();
    const qsizetype at = findColumn(existing, changed.name);
    if (at < 0)
        throw makeError(DbFault::ColumnMissing, changed.name);
    QList<ColumnSpec> columns = specs(existing);
    QStringList sources = sameColumns(existing);
    ColumnSpec replacement = changed;
    replacement.name = existing[at].spec.name;
    columns[at] = replacement;
    const bool toDate = isDateType(changed.type);
    if (toDate)
        sources[at] = QStringLiteral("jet_todate(%1)").arg(sources[at]);
    else if (isWholeType(changed.type))
        sources[at] = QStringLiteral("CASE WHEN typeof(%1)='real' THEN jet_clng(%1) ELSE %1 END").arg(sources[at]);
    if (existing[at].counter && changed.type != QLatin1String("COUNTER"))
        sources[at] = QStringLiteral("rowid");
    atomically(db, [&] { rebuild(db, table, columns, sources); });
}

void dropColumns(sqlite3* db, const Translation& d)
{
    const QString table = requireTable(db, d.table);
    QList<StoredColumn> remaining = tableColumns(db, table);
    const QList<QStringList> indexes = query(
        db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name=? COLLATE NOCASE"), {table});
    for (const QString& name : d.names) {
        const qsizetype at = findColumn(remaining, name);
        if (at < 0)
            throw makeError(DbFault::ColumnMissing, name);
        for (const QStringList& index : indexes)
            if (indexColumns(db, index[0]).contains(name, Qt::CaseInsensitive))
                throw makeError(DbFault::ColumnIndexed, name);
        remaining.removeAt(at);
    }
    if (remaining.isEmpty())
        throw makeError(DbFault::ColumnIndexed, d.names.join(QLatin1Char(',')));
    atomically(db, [&] { rebuild(db, table, specs(remaining), sameColumns(remaining)); });
}

// A table's columns as a run of column definitions leaves them, before the one rebuild.
struct TablePlan {
    QList<StoredColumn> columns;
    QStringList sources;  // per column: how its value reads from the stored row, empty for a new one
    QList<QStringList> indexColumns;

    void apply(const Translation& d)
    {
        using K = Translation::Kind;
        if (d.kind == K::AddColumns) {
            QStringList seen;
            for (const ColumnSpec& c : d.columns) {
                if (findColumn(columns, c.name) >= 0 || seen.contains(c.name, Qt::CaseInsensitive))
                    throw makeError(DbFault::ColumnExists, c.name);
                seen << c.name;
            }
            for (const ColumnSpec& c : d.columns) {
                columns << StoredColumn{c, false};
                sources << QString();
            }
        } else if (d.kind == K::AlterColumn) {
            const ColumnSpec& changed = d.columns.first();
            const qsizetype at = findColumn(columns, changed.name);
            if (at < 0)
                throw makeError(DbFault::ColumnMissing, changed.name);
            ColumnSpec replacement = changed;
            replacement.name = columns[at].spec.name;
            QString& source = sources[at];
            if (!source.isEmpty() && isDateType(changed.type))
                source = QStringLiteral("jet_todate(%1)").arg(source);
            else if (!source.isEmpty() && isWholeType(changed.type))
                source = QStringLiteral("CASE WHEN typeof(%1)='real' THEN jet_clng(%1) ELSE %1 END").arg(source);
            if (columns[at].counter && changed.type != QLatin1String("COUNTER"))
                source = QStringLiteral("rowid");
            columns[at] = StoredColumn{replacement, false};
        } else {
            QList<StoredColumn> remaining = columns;
            QStringList kept = sources;
            for (const QString& name : d.names) {
                const qsizetype at = findColumn(remaining, name);
                if (at < 0)
                    throw makeError(DbFault::ColumnMissing, name);
                for (const QStringList& index : indexColumns)
                    if (index.contains(name, Qt::CaseInsensitive))
                        throw makeError(DbFault::ColumnIndexed, name);
                remaining.removeAt(at);
                kept.removeAt(at);
            }
            if (remaining.isEmpty())
                throw makeError(DbFault::ColumnIndexed, d.names.join(QLatin1Char(',')));
            columns = remaining;
            sources = kept;
        }
        checkCounters(specs(columns), QString());
    }
};

void createIndex(sqlite3* db, const Translation& d)
{
    const QString table = requireTable(db, d.table);
    const QString stored = storedIndexName(table, d.object);
    if (indexExists(db, stored))
        throw makeError(DbFault::IndexExists, d.object);
    const QList<StoredColumn> existing = tableColumns(db, table);
    for (const QString& key : d.names) {
        const QString column = key.section(QLatin1Char('"'), 1, -2).replace(QLatin1String("\"\""), QLatin1String("\""));
        if (findColumn(existing, column) < 0)
            throw makeError(DbFault::ColumnMissing, column);
    }
    atomically(db, [&] {
        exec(db,
             QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                 .arg(d.unique ? QStringLiteral("UNIQUE ") : QString(), quoteIdentifier(stored), quoteIdentifier(table),
                      d.names.join(QLatin1Char(','))));
        refreshValueTriggers(db, table);  // a text key may be new
    });
}

void dropIndex(sqlite3* db, const Translation& d)
{
    const QString table = requireTable(db, d.table);
    const QString stored = storedIndexName(table, d.object);
    if (!indexExists(db, stored))
        throw makeError(DbFault::IndexMissing, d.object);
    atomically(db, [&] {
        exec(db, QStringLiteral("DROP INDEX %1").arg(quoteIdentifier(stored)));
        refreshValueTriggers(db, table);
    });
}

void dropTable(sqlite3* db, const Translation& d)
{
    QString stored;
    const QString type = objectType(db, d.table, &stored);
    if (type.isEmpty())
        throw makeError(DbFault::TableMissing, d.table);
    const bool view = type == QLatin1String("view");
    atomically(db, [&] {
        exec(db,
             QStringLiteral("DROP %1 %2")
                 .arg(view ? QStringLiteral("VIEW") : QStringLiteral("TABLE"), quoteIdentifier(stored)));
        if (!view)
            dropDateStoreViews(db, stored);
    });
}

void createView(sqlite3* db, const Translation& d)
{
    if (!objectType(db, d.object).isEmpty())
        throw makeError(DbFault::TableExists, d.object);
    exec(db, d.sql);
}

void dropView(sqlite3* db, const Translation& d)
{
    QString stored;
    if (objectType(db, d.object, &stored) != QLatin1String("view"))
        throw makeError(DbFault::TableMissing, d.object);
    exec(db, QStringLiteral("DROP VIEW %1").arg(quoteIdentifier(stored)));
}

}  // namespace

QString objectType(sqlite3* db, const QString& name, QString* storedName)
{
    // The schema SQLite holds in memory, looked up by name: a scan of sqlite_master reads every
    // object's row, at a cost that grows with the schema. The PRAGMA itself, not its table
    // pragma_table_list, which prepares the PRAGMA once more at every look-up.
    for (const QStringList& row : query(db, QStringLiteral("PRAGMA main.table_list(%1)").arg(quoteIdentifier(name)))) {
        if (row[1] == QLatin1String("sqlite_schema"))
            continue;
        if (storedName)
            *storedName = row[1];
        return row[2] == QLatin1String("view") ? QStringLiteral("view") : QStringLiteral("table");
    }
    return {};
}

namespace {
// An INTEGER PRIMARY KEY declared AUTOINCREMENT, as SQLite's schema in memory knows it.
bool isAutoIncrement(sqlite3* db, const QString& table, const QString& column)
{
    int autoincrement = 0;
    return sqlite3_table_column_metadata(db, "main", table.toUtf8().constData(), column.toUtf8().constData(), nullptr,
                                         nullptr, nullptr, nullptr, &autoincrement)
            == SQLITE_OK
        && autoincrement;
}
}  // namespace

QList<StoredColumn> tableColumns(sqlite3* db, const QString& table)
{
    QList<StoredColumn> out;
    // The PRAGMA itself (cid, name, type, notnull, dflt_value, pk), as in objectType.
    for (const QStringList& row : query(db, QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(table)))) {
        StoredColumn c;
        c.counter = row[5] == QLatin1String("1") && row[2].compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0
            && isAutoIncrement(db, table, row[1]);
        c.spec = specFromDeclared(row[1], row[2], row[3] == QLatin1String("1"), row[4], c.counter);
        out << c;
    }
    return out;
}

void refreshTableChecks(sqlite3* db, const QString& table)
{
    const QString stored = requireTable(db, table);
    const QList<StoredColumn> columns = tableColumns(db, stored);
    const QString sql =
        query(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE name=? COLLATE NOCASE"), {stored})[0][0];
    bool unchecked = false;
    for (const StoredColumn& c : columns)
        unchecked = unchecked || (isNumericType(c.spec.type) && !c.counter);
    unchecked = unchecked && !sql.contains(QLatin1String("typeof("));
    atomically(db, [&] {
        if (unchecked)
            rebuild(db, stored, specs(columns), sameColumns(columns));
        else
            refreshValueTriggers(db, stored);
    });
}

namespace {
constexpr int kLayerFormat = 1;  // 1: number columns refuse text, triggers of SQLite's own functions, Unicode NOCASE

bool layerFormatCurrent(sqlite3* db)
{
    return query(db, QStringLiteral("PRAGMA user_version"))[0][0].toInt() >= kLayerFormat;
}
// Value triggers of an earlier form: one per table on every UPDATE, whatever it wrote, an INSERT
// one that stores every value itself (rounding and reading dates in its own program) or tests
// each column's type in its WHEN, or a date column's UPDATE one that reads the date in its own.
bool earlierTriggers(sqlite3* db)
{
    return !query(db,
                  // instr over lower(): SQLite's own functions, ASCII case folding as its LIKE, not the
                  // program's Unicode LIKE, which costs milliseconds at every start over the triggers' texts.
                  QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='trigger' AND (name GLOB '*$values$upd' "
                                 "OR (name GLOB '*$values$ins' AND (instr(lower(sql), 'round(') OR instr(lower(sql), 'printf(') "
                                 "OR instr(lower(sql), 'typeof(new.'))) OR (name GLOB '*$values$upd$*' AND "
                                 "tbl_name NOT GLOB 'talvero$*' AND instr(lower(sql), 'printf('))) LIMIT 1"))
                .isEmpty();
}
QList<QStringList> layerTables(sqlite3* db)
{
    return query(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name "
                                    "NOT GLOB 'sqlite_*' AND name NOT GLOB 'talvero$*'"));
}
bool holdsRows(sqlite3* db, const QString& table)
{
    return !objectType(db, table).isEmpty()
        && !query(db, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(quoteIdentifier(table))).isEmpty();
}
bool markerHoldsWrites(sqlite3* db) { return holdsRows(db, reindexMarkerTable()); }
}  // namespace

bool layerSchemaNeedsRefresh(sqlite3* db)
{
    return !layerFormatCurrent(db) || markerHoldsWrites(db) || earlierTriggers(db);
}

bool refreshLayerSchema(sqlite3* db)
{
    if (layerFormatCurrent(db)) {
        const bool triggers = earlierTriggers(db), marked = markerHoldsWrites(db);
        if (triggers)
            for (const QStringList& table : layerTables(db))
                refreshValueTriggers(db, table[0]);
        if (marked) {
            exec(db, QStringLiteral("REINDEX NOCASE"));
            exec(db, QStringLiteral("DELETE FROM %1").arg(quoteIdentifier(reindexMarkerTable())));
        }
        return triggers || marked;
    }
    for (const QStringList& table : layerTables(db))
        refreshTableChecks(db, table[0]);
    // Indexes made before were ordered by ASCII folding.
    exec(db, QStringLiteral("REINDEX NOCASE"));
    if (!objectType(db, reindexMarkerTable()).isEmpty())
        exec(db, QStringLiteral("DELETE FROM %1").arg(quoteIdentifier(reindexMarkerTable())));
    markLayerFormat(db);
    return true;
}

void markLayerFormat(sqlite3* db) { exec(db, QStringLiteral("PRAGMA user_version=%1").arg(kLayerFormat)); }

QString rebuiltByAdding(sqlite3* db, const Translation& d)
{
    QString table;
    if (d.kind != Translation::Kind::AddColumns || objectType(db, d.table, &table) != QLatin1String("table"))
        return {};
    return addsByRebuild(db, table, d) ? table : QString();
}

bool changesColumns(const Translation& d)
{
    using K = Translation::Kind;
    return d.kind == K::AddColumns || d.kind == K::AlterColumn || d.kind == K::DropColumns;
}

namespace {
// Notes in `pending` (when given) the tables whose value triggers are to be made, for as long as it lives.
class DeferredTriggers final {
public:
    explicit DeferredTriggers(QStringList* pending) : outer_(pendingTriggers) { pendingTriggers = pending; }
    ~DeferredTriggers() { pendingTriggers = outer_; }
    DeferredTriggers(const DeferredTriggers&) = delete;
    DeferredTriggers& operator=(const DeferredTriggers&) = delete;

private:
    QStringList* outer_;
};
}  // namespace

void makePendingValueTriggers(sqlite3* db, QStringList& pending)
{
    const DeferredTriggers now(nullptr);
    QStringList tables;  // stored names, per pending name; empty for one that is no table
    for (const QString& name : std::as_const(pending)) {
        QString stored;
        tables << (objectType(db, name, &stored) == QLatin1String("table") ? stored : QString());
    }
    QStringList existing = tables;
    existing.removeAll(QString());
    const StoredTriggers triggers = existing.isEmpty() ? StoredTriggers() : storedTriggers(db, existing);
    for (const QString& table : std::as_const(tables)) {
        if (!table.isEmpty()) {
            const QHash<QString, QString> known = triggers.value(nocaseKey(table));
            refreshValueTriggers(db, table, &known);
        }
        pending.removeFirst();
    }
}

namespace {
// What a statement asks of the waiting triggers, as SQLite's authorizer reports it while preparing
// the statement (the programs of the triggers it fires included).
// The value triggers fire after an insert or an update only: a delete needs none.
struct TriggerNeeds {
    QStringList inserted;  // tables it inserts into
    QStringList updated;   // tables it updates
    bool all = false;      // it reads or changes the schema
};

int noteNeeds(void* out, int action, const char* first, const char*, const char*, const char*)
{
    auto& needs = *static_cast<TriggerNeeds*>(out);
    const QLatin1StringView name(first ? first : "");
    switch (action) {
    case SQLITE_INSERT: needs.inserted << QString(name); break;
    case SQLITE_UPDATE: needs.updated << QString(name); break;
    case SQLITE_DELETE: break;
    case SQLITE_READ:
        needs.all = needs.all || name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
        break;
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT: break;
    default: needs.all = true;
    }
    return SQLITE_OK;
}
}  // namespace

void makeValueTriggersNeededBy(sqlite3* db, QStringList& pending, const QString& sqliteText, QStringList& passedEmpty)
{
    TriggerNeeds needs;
    sqlite3_stmt* probe = nullptr;
    sqlite3_set_authorizer(db, noteNeeds, &needs);
    const int rc = sqlite3_prepare_v2(db, sqliteText.toUtf8().constData(), -1, &probe, nullptr);
    sqlite3_set_authorizer(db, nullptr, nullptr);
    sqlite3_finalize(probe);
    if (rc != SQLITE_OK)
        return;  // it will not run: it stores nothing
    if (needs.all) {
        makePendingValueTriggers(db, pending);
        return;
    }
    // An update of a table without rows stores nothing: rows can come only from an insert, which
    // makes the triggers first, or from a rollback, which makes those passed by here.
    QStringList now;
    for (const QString& table : std::as_const(pending)) {
        if (needs.inserted.contains(table, Qt::CaseInsensitive))
            now << table;
        else if (needs.updated.contains(table, Qt::CaseInsensitive)) {
            if (holdsRows(db, table))
                now << table;
            else if (!passedEmpty.contains(table, Qt::CaseInsensitive))
                passedEmpty << table;
        }
    }
    if (now.isEmpty())
        return;
    for (const QString& table : std::as_const(now)) {
        pending.removeIf([&](const QString& p) { return p.compare(table, Qt::CaseInsensitive) == 0; });
        passedEmpty.removeIf([&](const QString& p) { return p.compare(table, Qt::CaseInsensitive) == 0; });
    }
    makePendingValueTriggers(db, now);
}

QList<std::exception_ptr> runColumnDefinitions(sqlite3* db, const QList<Translation>& definitions,
                                               QStringList* pending)
{
    const DeferredTriggers deferred(pending);
    QList<std::exception_ptr> errors(definitions.size());
    QString table;
    try {
        table = requireTable(db, definitions.first().table);
    } catch (...) {
        errors.fill(std::current_exception());
        return errors;
    }
    const bool inPlace = std::all_of(definitions.cbegin(), definitions.cend(), [&](const Translation& d) {
        return d.kind == Translation::Kind::AddColumns && !addsByRebuild(db, table, d);
    });
    if (inPlace) {
        for (qsizetype i = 0; i < definitions.size(); ++i) {
            try {
                addColumns(db, definitions[i]);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
        return errors;
    }
    TablePlan plan;
    plan.columns = tableColumns(db, table);
    plan.sources = sameColumns(plan.columns);
    for (const QStringList& index :
         query(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name=? COLLATE NOCASE"),
               {table}))
        plan.indexColumns << indexColumns(db, index[0]);
    bool applied = false;
    for (qsizetype i = 0; i < definitions.size(); ++i) {
        TablePlan before = plan;
        try {
            plan.apply(definitions[i]);
            applied = true;
        } catch (...) {
            plan = before;
            errors[i] = std::current_exception();
        }
    }
    if (!applied)
        return errors;
    try {
        atomically(db, [&] { rebuild(db, table, specs(plan.columns), plan.sources); });
    } catch (...) {
        for (std::exception_ptr& e : errors)
            if (!e)
                e = std::current_exception();
    }
    return errors;
}

void runDefinition(sqlite3* db, const Translation& d, QStringList* pending)
{
    const DeferredTriggers deferred(pending);
    using K = Translation::Kind;
    switch (d.kind) {
    case K::CreateTable: createTable(db, d); break;
    case K::AddColumns: addColumns(db, d); break;
    case K::AlterColumn: alterColumn(db, d); break;
    case K::DropColumns: dropColumns(db, d); break;
    case K::CreateIndex: createIndex(db, d); break;
    case K::DropIndex: dropIndex(db, d); break;
    case K::DropTable: dropTable(db, d); break;
    case K::CreateView: createView(db, d); break;
    case K::DropView: dropView(db, d); break;
    case K::Rows: break;
    }
}

}  // namespace talvero::db
