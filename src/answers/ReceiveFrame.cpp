/*
 * Turns one answer line into stored rows. A handler cuts the line with ReceivedFields, which notes
 * the first fault instead of throwing, builds its ReceivedRow list and passes both to
 * StoreReceived. That rejects and logs a faulty line before touching the database, then empties
 * the waiting tables, drops rows whose key was kept and runs the statements of ReceivedStatements
 * in one transaction. The lists of tables to empty and of kept keys live in memory outside the
 * transaction, so they are put back by hand when it fails.
 */
#include "answers/ReceiveFrame.h"

#include "answers/AnswerLine.h"
#include "answers/ReadBackRows.h"
#include "common/ErrorBox.h"
#include "common/TransferLogs.h"
#include "db/Database.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "state/ReceiveState.h"

#include <exception>

namespace talvero::answers {

ReceivedFields::ReceivedFields(const QString& line, const records::RecordLayout& layout)
    : line_(line), layout_(layout), values_(layout.cut(line))
{}

// A field that is not numeric gives 0 and marks the whole line as failed. The 0 is only a filler
// that lets the handler go on, so a handler that acts on a value before StoreReceived must check
// ok() first.
qint64 ReceivedFields::number(const QString& field)
{
    const auto value = basic::DigitsNumber(raw(field));
    if (!value) {
        fail(field + QStringLiteral(" non numerico"));
        return 0;
    }
    return *value;
}

QString ReceivedFields::text(const QString& field)
{
    const records::FieldSpec* spec = layout_.field(field);
    // The first position counts from 1: a field at 17 of width 20 needs a line of at least 36
    // characters. A field without a width is taken as it comes.
    if (spec && spec->width > 0 && line_.size() < spec->first - 1 + spec->width)
        fail(QStringLiteral("riga corta"));
    return raw(field);
}

void ReceivedFields::fail(const QString& reason)
{
    // Later faults are often consequences of the first, so only the first is kept for the log.
    if (failure_.isEmpty())
        failure_ = reason;
}

namespace {

QHash<QString, QHash<QString, int>>& widthCache()
{
    static QHash<QString, QHash<QString, int>> cache;
    return cache;
}

// The declared widths of a table's text columns (0: no limit), by upper-case name.
const QHash<QString, int>& columnWidths(const QString& table)
{
    // The schema is read once per table name and then served from the cache. The returned
    // reference points into the cache, so it should not be held across a call for another table,
    // which may insert and move the entries.
    auto& cache = widthCache();
    const auto it = cache.constFind(table);
    if (it != cache.cend())
        return it.value();
    QHash<QString, int> widths;
    for (const db::FieldInfo& f : db::DbConnection().columns(table))
        widths.insert(f.name.toUpper(), f.definedSize);
    return cache.insert(table, widths).value();
}

// The first text of the rows that does not fit its column, or "".
QString tooLong(const QList<ReceivedRow>& rows)
{
    for (const ReceivedRow& row : rows) {
        const auto& widths = columnWidths(row.table);
        for (const auto& [column, value] : row.values) {
            // Only texts have a width to respect; numbers and Null pass.
            if (value.isNull() || value.type() != basic::Variant::Type::String)
                continue;
            const int width = widths.value(column.toUpper(), 0);
            // A text of 31 characters for a column of width 30 is refused, not cut, and the whole
            // line is rejected with it.
            if (width > 0 && value.toString().size() > width)
                return column + QStringLiteral(" troppo lungo");
        }
    }
    return {};
}

QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

basic::Variant valueOf(const ReceivedRow& row, const QString& column)
{
    for (const auto& [name, value] : row.values)
        if (name == column)
            return value;
    // A key column the row does not carry is bound as Null, and in SQL "= Null" matches no row.
    return basic::Variant::null();
}

db::BoundStatement keyedStatement(const QString& head, const ReceivedRow& row)
{
    db::BoundStatement s{head, {}};
    QStringList conditions;
    for (const QString& column : row.deleteKey) {
        conditions << column + QStringLiteral(" = ?");
        // Values are added in the order of their question marks, which are bound by position.
        s.values << valueOf(row, column);
    }
    s.sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return s;
}

void logInvalid(const QString& reason, const QString& line)
{
    common::WriteAnswerLog(QStringLiteral("RIGA NON VALIDA (") + reason + QStringLiteral("): ") + line);
}

}  // namespace

// All deletes come before the first insert. If they alternated, the delete of a second row with
// the same key would remove the row just inserted.
QList<db::BoundStatement> ReceivedStatements(const QList<ReceivedRow>& rows)
{
    QList<db::BoundStatement> statements;
    QStringList deleted;  // a key deleted once: the rows of one line share it
    for (const ReceivedRow& row : rows) {
        if (row.update || row.deleteKey.isEmpty())
            continue;
        db::BoundStatement s = keyedStatement(QStringLiteral("DELETE FROM ") + row.table, row);
        // The statement text and its values together identify a delete, for instance "DELETE FROM
        // TARA WHERE CODREP = ? AND CODTARA = ?|1|5".
        QString once = s.sql;
        for (const basic::Variant& v : s.values)
            once += QLatin1Char('|') + (v.isNull() ? QString() : v.toString());
        if (!deleted.contains(once)) {
            deleted << once;
            statements << s;
        }
    }
    for (const ReceivedRow& row : rows) {
        // Its delete was already written by the first loop, and nothing replaces the row.
        if (row.deleteOnly)
            continue;
        if (row.update) {
            QStringList sets;
            QList<basic::Variant> values;
            for (const auto& [column, value] : row.values) {
                // Key columns belong in the WHERE part only; the other columns are the ones
                // written.
                if (row.deleteKey.contains(column))
                    continue;
                sets << column + QStringLiteral(" = ?");
                values << value;
            }
            db::BoundStatement s = keyedStatement(
                QStringLiteral("UPDATE ") + row.table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")), row);
            // The SET marks stand before the WHERE marks, so the new values must precede the key
            // values.
            s.values = values + s.values;
            statements << s;
            continue;
        }
        QStringList columns;
        QList<basic::Variant> values;
        for (const auto& [column, value] : row.values) {
            columns << column;
            values << value;
        }
        statements << db::BoundStatement{QStringLiteral("INSERT INTO ") + row.table + QStringLiteral(" (")
                                             + columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
                                             + placeholders(columns.size()) + QLatin1Char(')'),
                                         values};
    }
    return statements;
}

void ReceiveErrorBox(const basic::BasicError& error) { common::Show(common::ErrorBoxForm::Plain(), {}, error); }

bool StoreReceived(const ReceivedFields& fields, const QList<ReceivedRow>& rows, const QStringList& refilled,
                   bool reportFailure)
{
    // Checked before the transaction, so an invalid line neither empties a table nor deletes a
    // row. Receive211 relies on this when it passes empty lists just to have its faulty line
    // logged.
    QString failure = fields.failure();
    try {
        if (failure.isEmpty())
            failure = tooLong(rows);
    } catch (const std::exception& e) {
        // Reading the column widths can itself fail; that text then becomes the reason the line is
        // rejected.
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        logInvalid(failure, fields.line());
        return false;
    }
    // Copies taken before EmptyForRefill can change either list, for restore() to put back.
    const QStringList waiting = transfer::ReceiveTablesToEmpty;
    const auto keptBefore = transfer::ReceiveKeptRows;
    // Rolled back: the tables still wait to be emptied by the first row that is stored.
    const auto restore = [&] {
        transfer::ReceiveTablesToEmpty = waiting;
        transfer::ReceiveKeptRows = keptBefore;
    };
    try {
        QList<std::pair<QString, QStringList>> kept;
        {
            db::Transaction transaction;
            // The refill must come before the KeptByRefill test, because it is what fills in the
            // kept keys. Sharing one transaction with the inserts means a failed insert also
            // brings back the emptied rows.
            for (const QString& table : refilled)
                kept.append({table, EmptyForRefill(table)});
            QList<ReceivedRow> stored;
            for (const ReceivedRow& row : rows)
                if (!KeptByRefill(row))
                    stored << row;
            for (const db::BoundStatement& s : ReceivedStatements(stored))
                db::Execute(s.sql, s.values);
            transaction.commit();
        }
        // Logged only after the commit, so the log does not name rows of a refill that was rolled
        // back.
        for (const auto& [table, keys] : kept)
            for (const QString& key : keys)
                LogUnsentRowKept(table, key);
        // True also when each row was dropped as kept and nothing was written.
        return true;
    } catch (const basic::BasicError& e) {
        restore();
        // Only a BasicError can show the box, and only if the caller asked for it. Either way the
        // failure ends as false here, so the caller learns of it from the result and not from an
        // exception.
        if (reportFailure)
            ReceiveErrorBox(e);
        return false;
    } catch (const std::exception&) {
        restore();
        return false;
    }
}

// The next store reads the widths from the database again, which is needed once a table's columns
// have changed.
void ForgetColumnWidths() { widthCache().clear(); }

}  // namespace talvero::answers
