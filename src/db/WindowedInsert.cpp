/*
 * Gathers rows whose insert statement has the same text and writes them as one INSERT with many
 * value groups. add() fills the window and flush() empties it, falling back to single rows when
 * the database refuses.
 */
#include "db/WindowedInsert.h"

#include "db/Database.h"
#include "platform/basic/BasicError.h"

namespace talvero::db {

WindowedInsert::WindowedInsert(Alone alone) : alone_(std::move(alone))
{
    if (!alone_)
        alone_ = [](const SqlRow& row) { InsertRow(row); };
}

WindowedInsert::~WindowedInsert()
{
    FinishQuietly([this] { flush(); });
}

void WindowedInsert::add(SqlRow row)
{
    std::optional<BoundStatement> bound = row.boundInsert();
    // A row with no bound form flushes as well, so that it cannot overtake the rows waiting.
    if (!bound || bound->sql != sql_)
        flush();
    if (!bound) {
        alone_(row);  // the text form
        return;
    }
    sql_ = bound->sql;
    width_ = bound->values.size();
    values_ += bound->values;
    rows_.push_back(std::move(row));
    if (rows_.size() == kRows)
        flush();
}

void WindowedInsert::flush()
{
    if (rows_.empty())
        return;
    // Emptied before anything runs, so the destructor does not write these rows again after an
    // error.
    const std::vector<SqlRow> rows = std::move(rows_);
    const QList<basic::Variant> values = std::move(values_);
    rows_.clear();
    values_.clear();
    if (rows.size() > 1) {
        // sql_ already ends in one group, so 3 rows of width 2 add (?,?) twice.
        const QString one = QStringLiteral("(?") + QStringLiteral(",?").repeated(width_ - 1) + QLatin1Char(')');
        try {
            Execute(sql_ + (QLatin1Char(',') + one).repeated(qsizetype(rows.size()) - 1), values);
            return;
        } catch (const basic::BasicError&) {
            // Some row of the window refused: each goes alone below.
        }
    }
    for (const SqlRow& row : rows)
        alone_(row);
}

}  // namespace talvero::db
