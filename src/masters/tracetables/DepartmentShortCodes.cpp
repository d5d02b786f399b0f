/*
 * Loads, saves, marks deleted and sends the short codes a department keeps in SHCODEREP, one row
 * per department and code. Loading ignores FLAG, so a code marked deleted can still be shown, and
 * saving it again replaces the row by one with FLAG 1. Columns and limits travel as text in
 * DepartmentShortCode and become numbers only when the row is built.
 */
#include "masters/tracetables/DepartmentShortCodes.h"

#include "commands/TraceCommands.h"
#include "db/Sql.h"
#include "masters/tracetables/ArticleTraceColumns.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "transfer/TransferBatch.h"

namespace talvero::masters::tracetables {

namespace {

QString CodeWhere(const QString& department, const QString& code)
{
    return db::Sql("CODREP = %1 AND CODSHS = %2").number(department).number(code).sql();
}

QString ColumnName(int n) { return QStringLiteral("COL%1").arg(n); }

// Raises on Null instead of giving an empty text, so a row loads whole or not at all: a Null in
// COL7 also discards the description and the six columns already read.
QString Stored(const db::Recordset& rs, const QString& column)
{
    const basic::Variant value = rs.field(column);
    if (value.isNull())
        basic::raiseError(basic::err::InvalidUseOfNull);
    return value.toString();
}

}  // namespace

std::optional<DepartmentShortCode> LoadDepartmentShortCode(const QString& department, const QString& code)
{
    const db::Recordset rs =
        db::Select(QStringLiteral("SELECT * FROM SHCODEREP WHERE %1").arg(CodeWhere(department, code)));
    if (rs.eof())
        return std::nullopt;
    DepartmentShortCode found{.description = Stored(rs, QStringLiteral("DESSHS"))};
    // Columns count from 1 in the table and from 0 in the list: COL1 is columns[0].
    for (int n = 1; n <= kTraceColumns; ++n)
        found.columns << Stored(rs, ColumnName(n));
    found.weightLimit = Stored(rs, QStringLiteral("LIMIT1"));
    found.pieceLimit = Stored(rs, QStringLiteral("LIMIT2"));
    return found;
}

QStringList SaveDepartmentShortCode(const QString& department, const QString& code, const DepartmentShortCode& fields)
{
    db::SqlRow row(QStringLiteral("SHCODEREP"));
    row.key(QStringLiteral("CODREP"), department, db::KeyKind::Number)
        .key(QStringLiteral("CODSHS"), code, db::KeyKind::Number)
        .text(QStringLiteral("DESSHS"), fields.description, 20);
    QStringList padded;
    for (int n = 1; n <= kTraceColumns; ++n) {
        // A list shorter than ten fills up with "00". The padding is for the caller: "5" is
        // returned as "05" but goes into its column as a number.
        padded << TwoDigitEntry(fields.columns.value(n - 1));
        row.number(ColumnName(n), padded.last());
    }
    row.number(QStringLiteral("LIMIT1"), fields.weightLimit)
        .number(QStringLiteral("LIMIT2"), fields.pieceLimit)
        .number(QStringLiteral("FLAG"), 1);
    db::ReplaceRow(row);
    return padded;
}

void MarkDepartmentShortCodeDeleted(const QString& department, const QString& code)
{
    db::Execute(QStringLiteral("UPDATE SHCODEREP SET FLAG = 2 WHERE %1").arg(CodeWhere(department, code)));
}

void SendDepartmentShortCodes(const QString& department)
{
    transfer::TransferBatch batch;
    // Val turns a blank department into 0 instead of raising, unlike the functions above; the cast
    // needs a number within 16 bits.
    commands::Command287Rep(batch, int16_t(basic::Val(department)));
    batch.run(287);
}

}  // namespace talvero::masters::tracetables
