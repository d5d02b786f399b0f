/*
 * Decides whether a row read back from the scales may replace the stored one, using the stored
 * row's FLAG. There are two paths: ReadBackByKey checks a single row before it is stored, while
 * EmptyForRefill empties a whole table and remembers the keys of the rows that stayed.
 * KeptByRefill later compares incoming rows with those keys, held in transfer::ReceiveKeptRows.
 * Both sides of that comparison build the key with refillKey and keyText, so column order and
 * number format must stay the same in both.
 */
#include "answers/ReadBackRows.h"

#include "answers/ReceiveFrame.h"
#include "common/TransferLogs.h"
#include "db/Database.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "state/ReceiveState.h"
#include "transfer/ReceiveRequests.h"

namespace talvero::answers {

namespace {

// The key columns of the tables a read request empties whose FLAG is the row state. BILANCE_TOVA
// is not among them: its FLAG is a flag word of the scale, read back as any other column.
QStringList refillKey(const QString& table)
{
    // The column order here is also the order of the parts in a kept key. A table that is not
    // listed gives an empty list, which EmptyForRefill takes as having no row state to respect.
    static const QHash<QString, QStringList> keys{
        {QStringLiteral("OPER"), {QStringLiteral("CODOPE")}},
        {QStringLiteral("REPARTI"), {QStringLiteral("CODREP")}},
        {QStringLiteral("GMERCE"), {QStringLiteral("CODREP"), QStringLiteral("CODGM")}},
        {QStringLiteral("CODICIEAN"), {QStringLiteral("CODREP"), QStringLiteral("CODEAN")}},
        {QStringLiteral("TARA"), {QStringLiteral("CODREP"), QStringLiteral("CODTARA")}},
        {QStringLiteral("DATETXT"), {QStringLiteral("CODDESC")}},
        {QStringLiteral("TDESC"), {QStringLiteral("CODREP"), QStringLiteral("CODTES")}},
        {QStringLiteral("PLUTRC"), {QStringLiteral("CODREP"), QStringLiteral("CODPLU")}},
        {QStringLiteral("BILANCE_TOVA2"), {QStringLiteral("CODREP"), QStringLiteral("CODBIL")}},
    };
    return keys.value(table.toUpper());
}

// A key value as the log and the kept list write it: a number without its leading zeros (a
// text key of digits, "01", is the number the record carries), any other text trimmed.
QString keyText(const basic::Variant& value)
{
    const QString text = value.isNull() ? QString() : basic::Trim(value.toString());
    bool number = false;
    const qlonglong n = text.toLongLong(&number);
    return number ? QString::number(n) : text;
}

}  // namespace

StoredRow StoredRowOf(const QString& table, const QString& where)
{
    const auto flag = db::SelectField(QStringLiteral("SELECT FLAG FROM ") + table + QStringLiteral(" WHERE ") + where,
                                      QStringLiteral("FLAG"));
    // No value at all means no row, which is different from a row whose FLAG is Null.
    if (!flag)
        return StoredRow::Missing;
    return db::FlagValue(*flag) == 0 ? StoredRow::InStep : StoredRow::Unsent;
}

void LogUnsentRowKept(const QString& table, const QString& key)
{
    common::WriteAnswerLog(QStringLiteral("RIGA ") + table + QLatin1Char(' ') + key
                           + QStringLiteral(" NON AGGIORNATA: MODIFICA NON ANCORA INVIATA ALLE BILANCE"));
}

QStringList EmptyForRefill(const QString& table)
{
    const QStringList key = refillKey(table);
    // Without a row state the table is emptied with no condition, so there is nothing to keep or
    // to log.
    if (key.isEmpty()) {
        transfer::EmptyReceivedTable(table);
        return {};
    }
    // On false no keys are collected by this call; keys kept by an earlier refill of the run
    // remain in ReceiveKeptRows and still count.
    if (!transfer::EmptyReceivedTable(table, db::FlagChanged()))
        return {};
    // What is left is what stayed.
    QStringList kept;
    db::Recordset rs = db::DbConnection().openRecordset(QStringLiteral("SELECT ") + key.join(QLatin1Char(','))
                                                        + QStringLiteral(" FROM ") + table.toUpper()
                                                        + QStringLiteral(" ORDER BY ") + key.join(QLatin1Char(',')));
    for (; !rs.eof(); rs.moveNext()) {
        QStringList values;
        for (const QString& column : key)
            values << keyText(rs[column]);
        // CODREP 1 and CODPLU 5 become "1/5", the form KeptByRefill looks up and the log line
        // shows.
        kept << values.join(QLatin1Char('/'));
    }
    // Stored under the upper-case table name and added to what is there, so the later lines of the
    // run find the keys too. StoreReceived puts the earlier content back if its transaction fails.
    transfer::ReceiveKeptRows[table.toUpper()] += kept;
    return kept;
}

bool KeptByRefill(const ReceivedRow& row)
{
    const auto kept = transfer::ReceiveKeptRows.constFind(row.table.toUpper());
    if (kept == transfer::ReceiveKeptRows.cend())
        return false;
    // The key columns drive the outer loop, so the parts come out in refillKey's order whatever
    // order the handler set its values in. Names are compared exactly, so the row must use the
    // upper-case column names.
    QStringList values;
    for (const QString& column : refillKey(row.table))
        for (const auto& [name, value] : row.values)
            if (name == column)
                values << keyText(value);
    return kept->contains(values.join(QLatin1Char('/')));
}

// The row must already hold the values of its deleteKey columns, since the condition is built from
// them. Keys 1 and 5 give "CODREP = 1 AND CODPLU = 5" for the query and "1/5" for the log.
bool ReadBackByKey(ReceivedRow& row)
{
    QStringList conditions, key;
    for (const QString& column : row.deleteKey)
        for (const auto& [name, value] : row.values)
            if (name == column) {
                const QString number = QString::number(basic::CLng(value));
                conditions << column + QStringLiteral(" = ") + number;
                key << number;
            }
    const StoredRow stored = StoredRowOf(row.table, conditions.join(QStringLiteral(" AND ")));
    if (stored == StoredRow::Unsent) {
        LogUnsentRowKept(row.table, key.join(QLatin1Char('/')));
        return false;
    }
    // With update set, ReceivedStatements writes an UPDATE of the given columns; otherwise it
    // writes a DELETE by key followed by an INSERT, which suits a missing row.
    row.update = stored == StoredRow::InStep;
    return true;
}

}  // namespace talvero::answers
