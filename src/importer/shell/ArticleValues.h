#pragma once
#include "db/Sql.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

// How the maker's article records read their fields: "values" leniently, "numbers" as they
// stand (the statement refuses one that is no number), prices as euro cents.
namespace talvero::importer {

// The leading decimal number of the text, blanks skipped; 0 when there is none.
double ValueOf(const QString& text);
// The value of a text of 1 to 15 digits alone, exact; none for any other text (ValueOf reads it).
std::optional<qint64> DigitsValue(const QString& text);
// The value as a decimal text without exponent ("12", "2.5").
QString ValueText(double value);
// The whole number ValueText writes for the value; none where it writes other digits.
std::optional<qint64> WholeValue(double value);
// The cents field as an amount: a decimal point before its last two characters ("00001250" is
// "000012.50"); still to be parsed as a number.
QString Amount(const QString& cents);
// True when the text is a number a statement takes.
bool IsNumber(const QString& text);
// The lire an article's save stores beside a euro amount (PriceLire); a text that is no number
// stays as it is, for the statement to refuse as it refuses the euro one.
QString LireAmount(const QString& euro);

// The first row a statement gives, by upper-case column name, read whole so that no reader stays
// open on a table the writer changes next; nothing when there is none.
using StoredRow = QHash<QString, basic::Variant>;
std::optional<StoredRow> ReadRow(const QString& select);
std::optional<StoredRow> FirstRow(const db::Recordset& rows);  // the same of a row set read
StoredRow RowOf(const db::Recordset& rows);  // the current row
// A stored column's value; Null for a missing row or column.
basic::Variant StoredValue(const std::optional<StoredRow>& row, const QString& column);

// The column as a number; for the log of a statement refused before it ran (forLog), a value that
// is no number stands quoted in its place.
db::SqlRow& NumberOrQuoted(db::SqlRow& row, const QString& column, const QString& value, bool forLog);

// True when the writer's statements all ran; a writer stops at the first that fails.
bool Runs(const std::function<void()>& work);

// Runs the row's replacement (delete, then insert, one transaction). On failure the statement is
// logged to IMPORT.LOG: the one that failed, or, when a value was refused before anything ran,
// the row's insert composed by makeRow(true). False on failure.
bool ReplaceLogged(const std::function<db::SqlRow(bool forLog)>& makeRow);

}  // namespace talvero::importer
