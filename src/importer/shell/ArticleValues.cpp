/*
 * Converts record fields to numbers and amounts, and reads and replaces database rows for the
 * article writers. The lenient readers fall back to 0 or to the text itself, while the strict
 * checks rely on db::NumberValue raising an error. Stored rows are copied into hashes keyed by
 * upper-case column name, which is why StoredValue raises its column to upper case too.
 */
#include "importer/shell/ArticleValues.h"

#include "common/Prices.h"
#include "db/Database.h"
#include "importer/shell/ImporterFiles.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"

#include <cmath>

namespace talvero::importer {

std::optional<qint64> DigitsValue(const QString& text)
{
    return basic::DigitsNumber(text, 15);  // up to 15 digits: exact as a double too
}

double ValueOf(const QString& text)
{
    // Most fields are digits alone, which Val reads exactly as they stand.
    if (const auto digits = DigitsValue(text))
        return double(*digits);
    try {
        return basic::Val(basic::Variant(text));
    } catch (const basic::BasicError&) {
        // A text that Val refuses counts as 0, so callers cannot tell it from a real zero.
        return 0;
    }
}

std::optional<qint64> WholeValue(double value)
{
    // The bound keeps the cast exact and within 15 digits; 2.5, an infinity or a NaN fails the
    // test and gives none.
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        return qint64(value);
    return std::nullopt;
}

QString ValueText(double value)
{
    if (const auto whole = WholeValue(value))
        return QString::number(*whole);
    return QString::number(value, 'g', 15);
}

QString Amount(const QString& cents)
{
    const qsizetype n = cents.size();
    // A single character gets no point, so "5" stays "5" and reads as five, not five hundredths;
    // "50" becomes ".50".
    if (n < 2)
        return cents;
    QString amount;  // one allocation: an import writes a few of them a record
    amount.reserve(n + 1);
    amount.append(QStringView(cents).first(n - 2)).append(QLatin1Char('.')).append(QStringView(cents).last(2));
    return amount;
}

QString LireAmount(const QString& euro)
{
    double value = 0;
    try {
        value = db::NumberValue(euro);
    } catch (const basic::BasicError&) {
        return euro;  // no number: as it stands
    }
    return QString::number(common::PriceLire(value));
}

bool IsNumber(const QString& text)
{
    // Read, not written back: NumberText takes the same texts.
    try {
        db::NumberValue(text);
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

std::optional<StoredRow> ReadRow(const QString& select) { return FirstRow(db::Select(select)); }

std::optional<StoredRow> FirstRow(const db::Recordset& rows)
{
    // A row set that is not open counts as having no row.
    if (!rows.isOpen() || rows.eof())
        return std::nullopt;
    return RowOf(rows);
}

StoredRow RowOf(const db::Recordset& rows)
{
    StoredRow row;
    // Of two columns whose names differ only in case, the later one wins.
    for (int i = 0; i < rows.fieldCount(); ++i)
        row.insert(rows.fieldInfo(i).name.toUpper(), rows.field(i));
    return row;
}

basic::Variant StoredValue(const std::optional<StoredRow>& row, const QString& column)
{
    return row ? row->value(column.toUpper(), basic::Variant::null()) : basic::Variant::null();
}

db::SqlRow& NumberOrQuoted(db::SqlRow& row, const QString& column, const QString& value, bool forLog)
{
    return forLog && !IsNumber(value) ? row.text(column, value) : row.number(column, value);
}

bool Runs(const std::function<void()>& work)
{
    // No transaction is opened here, so what the work wrote before it threw is not undone by this
    // function.
    try {
        work();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ReplaceLogged(const std::function<db::SqlRow(bool forLog)>& makeRow)
{
    QString statement;
    try {
        const db::SqlRow row = makeRow(false);
        // Filled before the database is touched: in the handler, an empty text means the row could
        // not be composed, so makeRow runs again in its log form. It must therefore bear being
        // called twice.
        statement = row.insert();
        db::ReplaceRow(row);
        return true;
    } catch (const std::exception&) {
        WriteLOG(statement.isEmpty() ? makeRow(true).insert() : db::SqlText());
        return false;
    }
}

}  // namespace talvero::importer
