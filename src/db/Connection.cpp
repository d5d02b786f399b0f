#include "db/Connection.h"

#include "db/ConnectionImpl.h"
#include "db/OpenAhead.h"
#include "db/DataSources.h"
#include "db/ErrorMap.h"
#include "db/SchemaEditor.h"
#include "db/SqlFunctions.h"
#include "db/SqlTranslator.h"
#include "db/StatementShape.h"
#include "db/TriggersSkipped.h"

#include <QFileInfo>
#include <algorithm>
#include <bit>
#include <chrono>
#include <optional>
#include <thread>

namespace talvero::db {

namespace {
constexpr int kBusyWaitMs = 5000;
// A connection waiting for another's lock tries again this often: a writer that holds the lock
// for long lets others in between its transactions for a moment only (StepBatch), and a waiter
// that slept longer would keep missing it.
constexpr int kBusyPollMs = 2;

int busyWait(void* impl, int tries)
{
    if (tries * kBusyPollMs >= static_cast<Connection::Impl*>(impl)->busyWaitMs)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(kBusyPollMs));
    return 1;
}

constexpr qsizetype kCacheLimit = 200;  // prepared statements kept, by shape (StatementShape.h)
const QString kRowidColumn = QStringLiteral("talvero_rowid");
}  // namespace

void ConfigureSqlite()
{
    // SQLite counts the memory it takes, under a lock of its own at every allocation and release
    // (a statement makes many), unless told before it starts; nothing here reads the counts.
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}

// --- Statements ---------------------------------------------------------------------------

void failOn(sqlite3* db)
{
    throw errorFromSqlite(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_system_errno(db));
}

void prepareInto(sqlite3* db, const QString& sqliteText, PreparedStatement& statement)
{
    sqlite3_finalize(statement.stmt);
    statement.stmt = nullptr;
    if (sqlite3_prepare16_v2(db, sqliteText.utf16(), static_cast<int>(sqliteText.size() * 2), &statement.stmt, nullptr)
        != SQLITE_OK)
        failOn(db);
}

bool stepRow(sqlite3_stmt* stmt)
{
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        failOn(sqlite3_db_handle(stmt));
    return false;
}

// --- Impl -----------------------------------------------------------------------------------

void Connection::Impl::fail(int) const { failOn(db); }

void Connection::Impl::requireOpen() const
{
    if (!db)
        throw makeError(DbFault::ConnectionUnusable);
}

void Connection::Impl::makePendingTriggers()
{
    if (!pendingTriggers.isEmpty())
        makePendingValueTriggers(db, pendingTriggers);
}

void Connection::Impl::makePassedEmpty()
{
    QStringList now;
    for (const QString& table : std::as_const(passedEmpty))
        if (pendingTriggers.contains(table, Qt::CaseInsensitive))
            now << table;
    passedEmpty.clear();
    for (const QString& table : std::as_const(now))
        pendingTriggers.removeIf([&](const QString& p) { return p.compare(table, Qt::CaseInsensitive) == 0; });
    makePendingValueTriggers(db, now);
}

void Connection::Impl::restorePending(const QStringList& restored, bool replace)
{
    bool undone = false;
    for (const QString& table : restored)
        if (!pendingTriggers.contains(table, Qt::CaseInsensitive)) {
            pendingTriggers.append(table);
            undone = true;
        }
    if (replace)
        pendingTriggers = restored;
    if (undone)
        clearCache();
}

void Connection::Impl::exec(const QString& sql) const
{
    check(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr));
}

void Connection::Impl::stepSavepoint(int level, bool release)
{
    const size_t slot = size_t(level) * 2 + (release ? 1 : 0);
    StatementPtr kept = slot < savepoints.size() ? savepoints[slot] : nullptr;
    if (!kept || kept->inUse) {
        kept = cachedSqlite((release ? QStringLiteral("RELEASE level%1") : QStringLiteral("SAVEPOINT level%1")).arg(level));
        if (savepoints.size() <= slot)
            savepoints.resize(slot + 1);
        savepoints[slot] = kept;
    }
    StatementLease lease(std::move(kept));
    const int rc = sqlite3_step(lease.stmt());
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        fail(rc);
}

StatementPtr Connection::Impl::prepareSqlite(const QString& sqliteText, bool cacheIt, const QString& key)
{
    // Every definition empties the cache: a statement after it comes here.
    if (!pendingTriggers.isEmpty())
        makeValueTriggersNeededBy(db, pendingTriggers, sqliteText, passedEmpty);
    auto statement = std::make_shared<PreparedStatement>();
    statement->lastUse = ++useClock;
    prepareInto(db, sqliteText, *statement);
    if (cacheIt) {
        if (cache.size() >= kCacheLimit)
            trimCache();
        cache.insert(key, statement);
    }
    return statement;
}

StatementPtr Connection::Impl::cachedSqlite(const QString& sqliteText)
{
    // Kept apart from the dialect's texts: no statement of the dialect starts with this mark.
    const QString key = QLatin1Char('\x01') + sqliteText;
    const auto hit = cache.constFind(key);
    if (hit != cache.constEnd() && !hit.value()->inUse) {
        hit.value()->lastUse = ++useClock;
        return hit.value();
    }
    return prepareSqlite(sqliteText, hit == cache.constEnd(), key);
}

StatementPtr Connection::Impl::prepare(const QString& statement, bool& wasDefinition)
{
    wasDefinition = false;
    const auto hit = cache.constFind(statement);
    if (hit != cache.constEnd() && !hit.value()->inUse) {
        hit.value()->lastUse = ++useClock;
        return hit.value();
    }
    const Translation t = translate(statement);
    if (t.kind != Translation::Kind::Rows) {
        wasDefinition = true;
        detachAll();
        clearCache();
        runDefinition(db, t, triggersDeferral());
        return nullptr;
    }
    return prepareSqlite(t.sql, hit == cache.constEnd(), statement);
}

namespace {

// A statement given more or fewer values than it has places: the missing-parameter error.
void requireParameterCount(sqlite3_stmt* stmt, const QList<basic::Variant>& params)
{
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != params.size())
        throw makeError(DbFault::UnknownName, QStringLiteral("?"),
                        QStringLiteral("%1 parametri attesi, %2 dati").arg(expected).arg(params.size()));
}

}  // namespace

void Connection::Impl::bind(sqlite3_stmt* stmt, const QList<basic::Variant>& params) const
{
    requireParameterCount(stmt, params);
    for (int i = 0; i < params.size(); ++i)
        bindValue(stmt, i + 1, params[i]);
}

namespace {

// Whether binding `next` where `held` is bound gives the statement the same value: the same type
// and value, a floating number to the bit. A date or a single is bound again (its text or its
// digits are made at binding).
bool sameBinding(const basic::Variant& held, const basic::Variant& next)
{
    if (held.type() != next.type())
        return false;
    const basic::Variant::Storage& a = held.storage();
    const basic::Variant::Storage& b = next.storage();
    switch (held.type()) {
    case basic::Variant::Type::Empty:
    case basic::Variant::Type::Null: return true;
    case basic::Variant::Type::Boolean: return std::get<bool>(a) == std::get<bool>(b);
    case basic::Variant::Type::Integer: return std::get<int16_t>(a) == std::get<int16_t>(b);
    case basic::Variant::Type::Long: return std::get<int32_t>(a) == std::get<int32_t>(b);
    case basic::Variant::Type::Double:
        return std::bit_cast<uint64_t>(std::get<double>(a)) == std::bit_cast<uint64_t>(std::get<double>(b));
    case basic::Variant::Type::String: return std::get<QString>(a) == std::get<QString>(b);
    case basic::Variant::Type::Single:
    case basic::Variant::Type::Date: return false;
    }
    return false;
}

}  // namespace

void Connection::Impl::bindChanged(PreparedStatement& statement, const QList<basic::Variant>& params) const
{
    requireParameterCount(statement.stmt, params);
    const bool held = statement.bound.size() == size_t(params.size());
    if (!held)
        statement.bound.assign(size_t(params.size()), basic::Variant());
    for (int i = 0; i < params.size(); ++i) {
        basic::Variant& was = statement.bound[size_t(i)];
        if (held && sameBinding(was, params[i]))
            continue;
        bindValue(statement.stmt, i + 1, params[i]);
        was = params[i];
    }
}

void Connection::Impl::detachAll()
{
    for (Recordset::Impl* set : openSets)
        if (set->live)
            set->detach();
}

void Connection::Impl::clearCache()
{
    cache.clear();  // a statement still read by a row set lives on until that row set is done
    savepoints.clear();
}

void Connection::Impl::trimCache()
{
    // Most texts that fill the cache carry their values and never come again; the statements run
    // over and over (with bound values) are among the recently used half, which stays.
    std::vector<unsigned> uses;
    uses.reserve(cache.size());
    for (const StatementPtr& statement : std::as_const(cache))
        uses.push_back(statement->lastUse);
    std::nth_element(uses.begin(), uses.begin() + uses.size() / 2, uses.end());
    const unsigned median = uses[uses.size() / 2];
    for (auto it = cache.begin(); it != cache.end();) {
        if (it.value()->lastUse < median)
            it = cache.erase(it);
        else
            ++it;
    }
}

void Connection::Impl::forget(Recordset::Impl* set)
{
    openSets.erase(std::remove(openSets.begin(), openSets.end(), set), openSets.end());
}

// --- Connection -----------------------------------------------------------------------------

Connection::Connection() : impl_(std::make_unique<Impl>()) {}

Connection::~Connection() { close(); }

void Connection::setConnectionString(const QString& connectString)
{
    if (impl_->db)
        throw makeError(DbFault::ObjectOpen);
    impl_->connectString = connectString;
}

void Connection::open()
{
    if (impl_->db)
        throw makeError(DbFault::ObjectOpen);
    const QString dsn = connectionValue(impl_->connectString, QStringLiteral("DSN"));
    if (dsn.isEmpty())  // the text itself is not shown: it may hold the password
        throw makeError(DbFault::DataSourceMissing, {}, QStringLiteral("nessun DSN nella stringa di connessione"));
    openDatabaseFile(resolveDataSource(dsn), false);
}

void Connection::open(const QString& connectString)
{
    setConnectionString(connectString);
    open();
}

void Connection::openFile(const QString& sqliteFile)
{
    if (impl_->db)
        throw makeError(DbFault::ObjectOpen);
    openDatabaseFile(sqliteFile, true);
}

void Connection::openDatabaseFile(const QString& file, bool create)
{
    if (!create && !QFileInfo(file).isFile())
        throw makeError(DbFault::DatabaseUnreadable, file, QStringLiteral("file mancante"));
    sqlite3* db = create ? nullptr : TakeOpenedAhead(file);
    const bool firstReadDone = db != nullptr;
    if (!db) {
        const int rc = sqlite3_open_v2(file.toUtf8().constData(), &db,
                                       kSharedFileFlags | (create ? SQLITE_OPEN_CREATE : 0), nullptr);
        if (rc != SQLITE_OK) {
            const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
            sqlite3_close(db);
            throw makeError(DbFault::DatabaseUnreadable, file, message, rc);
        }
    }
    // Other workstations and the importer share the file: wait for their commits, the first read
    // included.
    impl_->busyWaitMs = kBusyWaitMs;
    sqlite3_busy_handler(db, busyWait, impl_.get());
    sqlite3_extended_result_codes(db, 1);
    if (!firstReadDone)
        if (const int probe = sqlite3_exec(db, kFirstRead, nullptr, nullptr, nullptr); probe != SQLITE_OK) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(db));
            const int code = sqlite3_extended_errcode(db);
            sqlite3_close(db);
            throw makeError(DbFault::DatabaseUnreadable, file, message, code);
        }
    registerSqlFunctions(db);
    impl_->db = db;
    if (impl_->connectString.isEmpty())
        impl_->connectString = QStringLiteral("DATABASE=") + file;
}

void Connection::close()
{
    if (!impl_->db)
        return;
    impl_->detachAll();
    for (Recordset::Impl* set : impl_->openSets)
        set->connection = nullptr;
    impl_->openSets.clear();
    impl_->cache.clear();
    impl_->savepoints.clear();
    sqlite3_close_v2(impl_->db);
    impl_->db = nullptr;
    impl_->level = 0;
    impl_->pendingTriggers.clear();
    impl_->committedPending.clear();
    impl_->passedEmpty.clear();
    impl_->pendingAtSavepoint.clear();
    impl_->holdingTriggers = false;
}

bool Connection::isOpen() const { return impl_->db != nullptr; }

QString Connection::connectionString() const { return impl_->connectString; }

bool Connection::Impl::preparedAsItStands(const QString& statement) const
{
    // A text kept under its own text was prepared as it stands: it had no literal, the shape could
    // not take it, or it came through executeBound. It runs so again, not read for literals anew;
    // any other text is kept under its shape.
    return cache.contains(statement);
}

long Connection::execute(const QString& sql, const QList<basic::Variant>& params)
{
    impl_->requireOpen();
    StatementShape shape;
    if (!impl_->preparedAsItStands(sql) && shapeOf(sql, params, shape))
        return executeBound(shape.text, shape.values);
    return executeBound(sql, params);
}

int Connection::runBound(const QString& sql, const QList<basic::Variant>& params, long& changes)
{
    impl_->requireOpen();
    changes = 0;
    bool definition = false;
    StatementPtr statement = impl_->prepare(sql, definition);
    if (definition)
        return SQLITE_DONE;
    sqlite3_stmt* stmt = statement->stmt;
    if (!impl_->openSets.empty() && !sqlite3_stmt_readonly(stmt))
        impl_->detachAll();
    statement->inUse = true;
    int rc;
    try {
        impl_->bindChanged(*statement, params);
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {}
    } catch (...) {
        sqlite3_reset(stmt);
        statement->inUse = false;
        throw;
    }
    if (rc == SQLITE_DONE && sqlite3_column_count(stmt) == 0)
        changes = sqlite3_changes(impl_->db);
    sqlite3_reset(stmt);  // every parameter is bound again on the next run
    statement->inUse = false;
    return rc;
}

long Connection::executeBound(const QString& sql, const QList<basic::Variant>& params)
{
    long changes = 0;
    if (const int rc = runBound(sql, params, changes); rc != SQLITE_DONE)
        impl_->fail(rc);
    return changes;
}

bool Connection::insertBound(const QString& sql, const QList<basic::Variant>& params)
{
    long changes = 0;
    const int rc = runBound(sql, params, changes);
    if (rc == SQLITE_DONE)
        return true;
    if (isDuplicateKeyCode(sqlite3_extended_errcode(impl_->db)))
        return false;
    impl_->fail(rc);
}

QList<std::exception_ptr> Connection::executeEach(const QStringList& statements, WholeNumberUpdates wholeNumbers)
{
    impl_->requireOpen();
    QList<std::exception_ptr> errors(statements.size());
    QList<Translation> run;  // column definitions of one table, waiting for their rebuild
    qsizetype first = 0;
    const auto flush = [&] {
        if (run.size() == 1) {
            try {
                execute(statements[first]);
            } catch (...) {
                errors[first] = std::current_exception();
            }
        } else if (run.size() > 1) {
            impl_->detachAll();
            impl_->clearCache();
            const QList<std::exception_ptr> each = runColumnDefinitions(impl_->db, run, impl_->triggersDeferral());
            for (qsizetype k = 0; k < each.size(); ++k)
                errors[first + k] = each[k];
        }
        run.clear();
    };
    for (qsizetype i = 0; i < statements.size(); ++i) {
        std::optional<Translation> t;
        try {
            t = translate(statements[i]);
        } catch (...) {}
        if (t && changesColumns(*t)
            && (run.isEmpty() || run.first().table.compare(t->table, Qt::CaseInsensitive) == 0)) {
            if (run.isEmpty())
                first = i;
            run.append(*t);
            continue;
        }
        flush();
        if (t && changesColumns(*t)) {
            first = i;
            run.append(*t);
            continue;
        }
        try {
            // A whole-number default written into every row of a table with value triggers only.
            std::optional<TriggersSkipped> quiet;
            if (wholeNumbers == WholeNumberUpdates::ValueTriggersSkipped)
                quiet.emplace(*this, statements[i], TriggersSkipped::ChangeLog::Kept);
            execute(statements[i]);
        } catch (...) {
            errors[i] = std::current_exception();
        }
    }
    flush();
    return errors;
}

QString Connection::rebuiltByAdding(const QString& statement) const
{
    // A statement that cannot be judged runs alone, and gives its own error.
    try {
        impl_->requireOpen();
        return db::rebuiltByAdding(impl_->db, translate(statement));
    } catch (...) {
        return {};
    }
}

Recordset Connection::openRecordset(const QString& sql, bool updatable, const QList<basic::Variant>& params)
{
    impl_->requireOpen();
    auto set = std::make_unique<Recordset::Impl>();
    set->connection = impl_.get();
    StatementPtr statement;
    StatementShape shape;
    const bool shaped = !updatable && !impl_->preparedAsItStands(sql) && shapeOf(sql, params, shape);
    if (updatable) {
        const Translation t = translate(sql);
        const qsizetype select = t.sql.indexOf(QLatin1String("SELECT"), 0, Qt::CaseInsensitive);
        if (t.kind != Translation::Kind::Rows || select != 0)
            throw makeError(DbFault::ReadOnly);
        // Rows made distinct have no one row of the table behind them.
        if (QStringView(t.sql).mid(6).trimmed().startsWith(QLatin1String("DISTINCT"), Qt::CaseInsensitive))
            throw makeError(DbFault::ReadOnly);
        QString keyed = t.sql;
        keyed.insert(6, QStringLiteral(" rowid AS %1,").arg(kRowidColumn));
        statement = impl_->cachedSqlite(keyed);  // the rows are read at once: the statement is free again
    } else {
        bool definition = false;
        statement = impl_->prepare(shaped ? shape.text : sql, definition);
        if (definition)
            return Recordset(std::move(set));  // a definition gives a closed row set
    }
    if (!impl_->openSets.empty() && !sqlite3_stmt_readonly(statement->stmt))
        impl_->detachAll();
    statement->inUse = true;
    set->statement = statement;
    set->open = true;
    set->live = true;
    try {
        statement->bound.clear();
        impl_->bind(statement->stmt, shaped ? shape.values : params);
        const std::vector<ColumnMeta>& columns = columnsOf(impl_->db, *statement);
        if (updatable) {
            auto visible = std::make_shared<std::vector<ColumnMeta>>(columns.begin() + 1, columns.end());
            set->columns = visible;
            set->updatable = true;
            for (const ColumnMeta& c : *visible) {
                if (!c.table.isEmpty() && set->table.isEmpty())
                    set->table = c.table;
                if (c.table.isEmpty() || c.table.compare(set->table, Qt::CaseInsensitive) != 0)
                    throw makeError(DbFault::ReadOnly, {}, c.name);
            }
        } else {
            set->columns = statement->columns;
            set->names = statement->names;
        }
        impl_->openSets.push_back(set.get());
        set->step();
        if (set->columns->empty()) {  // a statement without rows gives a closed row set
            impl_->forget(set.get());
            set->release();
            set->open = false;
            return Recordset(std::move(set));
        }
        if (updatable)
            set->detach();  // a keyset: the rows are read at once, then changed by rowid
    } catch (...) {
        impl_->forget(set.get());
        set->release();
        throw;
    }
    return Recordset(std::move(set));
}

long Connection::totalChanges() const { return impl_->db ? long(sqlite3_total_changes(impl_->db)) : 0; }
long Connection::lastChanges() const { return impl_->db ? long(sqlite3_changes(impl_->db)) : 0; }

void Connection::beginTrans() { begin(QStringLiteral("BEGIN")); }

void Connection::beginWriteTrans() { begin(QStringLiteral("BEGIN IMMEDIATE")); }

void Connection::begin(const QString& outer)
{
    impl_->requireOpen();
    if (impl_->level == 0) {
        impl_->exec(outer);
        impl_->pendingAtSavepoint.clear();
    } else {
        impl_->stepSavepoint(impl_->level, false);
        impl_->pendingAtSavepoint.append(impl_->pendingTriggers);
    }
    ++impl_->level;
}

void Connection::commitTrans()
{
    impl_->requireOpen();
    if (impl_->level == 0)
        throw makeError(DbFault::NoTransaction);
    // The level goes down only once the commit is done: a COMMIT refused while another
    // connection reads leaves the transaction open, for the caller to retry or roll back.
    const int inner = impl_->level - 1;
    if (inner == 0) {
        if (impl_->holdingTriggers)
            noteWaitingTriggers(impl_->db, impl_->pendingTriggers);
        else
            impl_->makePendingTriggers();
        impl_->exec(QStringLiteral("COMMIT"));
        impl_->committedPending = impl_->pendingTriggers;
        impl_->passedEmpty.clear();  // the committed rows are those they were prepared on
    } else {
        impl_->stepSavepoint(inner, true);
        if (!impl_->pendingAtSavepoint.isEmpty())
            impl_->pendingAtSavepoint.removeLast();
    }
    impl_->level = inner;
}

void Connection::rollbackTrans()
{
    impl_->requireOpen();
    if (impl_->level == 0)
        throw makeError(DbFault::NoTransaction);
    impl_->detachAll();
    if (sqlite3_get_autocommit(impl_->db)) {  // SQLite ended it already (a full disk, an I/O error)
        impl_->level = 0;
        impl_->pendingAtSavepoint.clear();
        impl_->restorePending(impl_->committedPending, true);
        try {
            impl_->makePassedEmpty();
        } catch (...) {  // they stay pending, for the next write
        }
        return;
    }
    const int inner = impl_->level - 1;
    if (inner == 0) {
        impl_->exec(QStringLiteral("ROLLBACK"));
        impl_->restorePending(impl_->committedPending, true);  // empty unless holding
    } else {
        impl_->exec(QStringLiteral("ROLLBACK TO level%1; RELEASE level%1").arg(inner));
        if (!impl_->pendingAtSavepoint.isEmpty())
            impl_->restorePending(impl_->pendingAtSavepoint.takeLast(), false);
    }
    impl_->level = inner;
    impl_->makePassedEmpty();
}

int Connection::transactionLevel() const { return impl_->level; }

bool Connection::transactionLost() const { return impl_->level > 0 && impl_->db && sqlite3_get_autocommit(impl_->db); }

void Connection::holdValueTriggers()
{
    impl_->requireOpen();
    impl_->holdingTriggers = true;
    for (const QString& table : waitingTriggers(impl_->db)) {
        if (!impl_->pendingTriggers.contains(table, Qt::CaseInsensitive))
            impl_->pendingTriggers.append(table);
        if (!impl_->committedPending.contains(table, Qt::CaseInsensitive))
            impl_->committedPending.append(table);
    }
}

void Connection::releaseValueTriggers()
{
    impl_->requireOpen();
    impl_->makePendingTriggers();
    impl_->exec(QStringLiteral("DROP TABLE IF EXISTS ") + quoteIdentifier(waitingTriggersTable()));
    impl_->holdingTriggers = false;  // a rollback still brings back those committed before
}

QStringList Connection::tableNames() const
{
    impl_->requireOpen();
    QStringList names;
    PreparedStatement statement;
    prepareInto(
        impl_->db,
        QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table','view') AND name NOT GLOB 'sqlite_*' "
                       "AND name NOT GLOB 'talvero$*' ORDER BY name"),
        statement);
    while (stepRow(statement.stmt))
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement.stmt, 0)));
    return names;
}

bool Connection::tableExists(const QString& name) const
{
    impl_->requireOpen();
    return !objectType(impl_->db, name).isEmpty();
}

QList<FieldInfo> Connection::columns(const QString& table) const
{
    impl_->requireOpen();
    QString stored;
    if (objectType(impl_->db, table, &stored).isEmpty())
        throw makeError(DbFault::TableMissing, table);
    QList<FieldInfo> out;
    // Views are described by a statement over them, tables by their own definition.
    if (objectType(impl_->db, table) == QLatin1String("view")) {
        PreparedStatement statement;
        prepareInto(impl_->db, QStringLiteral("SELECT * FROM ") + quoteIdentifier(stored), statement);
        for (const ColumnMeta& c : columnsOf(impl_->db, statement))
            out << c.info;
        return out;
    }
    for (const StoredColumn& c : tableColumns(impl_->db, stored))
        out << fieldInfoFromDeclared(
            c.spec.name, c.spec.width > 0 ? QStringLiteral("%1(%2)").arg(c.spec.type).arg(c.spec.width) : c.spec.type,
            c.counter);
    return out;
}

void Connection::setBusyWait(int milliseconds)
{
    impl_->requireOpen();
    impl_->busyWaitMs = milliseconds;
}

sqlite3* Connection::handle() const { return impl_->db; }

}  // namespace talvero::db
