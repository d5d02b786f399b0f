/*
 * Collects new values by key and writes them with one UPDATE joined to a VALUES list. add()
 * overwrites the waiting row of an equal key, and flush() binds the rows one after another in the
 * order statement() numbers them. rows_ and byKey_ are filled and cleared together, since byKey_
 * holds positions in rows_.
 */
#include "db/WindowedUpdate.h"

#include "db/Database.h"
#include "db/Sql.h"

namespace talvero::db {

namespace {

QString keyText(const QList<basic::Variant>& keys)
{
    QString text;
    // The separator keeps the keys "a", "bc" apart from "ab", "c".
    for (const basic::Variant& k : keys)
        text += k.toString() + QChar(0x1f);
    return text;
}

bool sameKeys(const QList<basic::Variant>& row, const QList<basic::Variant>& keys)
{
    // row holds the values after its keys, so only the first keys.size() entries are compared. The
    // type counts too: the number 1 and the text "1" are different keys.
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (row[i].type() != keys[i].type() || row[i].toString() != keys[i].toString())
            return false;
    return true;
}

}  // namespace

WindowedUpdate::WindowedUpdate(QString table, QStringList keys, QStringList columns, int window)
    : table_(std::move(table)), keys_(std::move(keys)), columns_(std::move(columns)), window_(window)
{
    rows_.reserve(window_);
}

WindowedUpdate::~WindowedUpdate()
{
    FinishQuietly([this] { flush(); });
}

QString WindowedUpdate::statement(qsizetype rows) const
{
    const qsizetype width = keys_.size() + columns_.size();
    QString one = QStringLiteral("(?");
    one += QStringLiteral(",?").repeated(width - 1);
    one += QLatin1Char(')');
    QStringList sets;
    // SQLite names the columns of a VALUES list column1, column2 and so on; with two keys the
    // first value is column3.
    for (qsizetype i = 0; i < columns_.size(); ++i)
        sets << QStringLiteral("%1 = w.column%2").arg(columns_[i]).arg(keys_.size() + i + 1);
    QStringList where;
    for (qsizetype i = 0; i < keys_.size(); ++i)
        where << QStringLiteral("%1.%2 = w.column%3").arg(table_, keys_[i]).arg(i + 1);
    QStringList values(rows, one);
    return QStringLiteral("UPDATE %1 SET %2 FROM (VALUES %3) AS w WHERE %4")
        .arg(table_, sets.join(QStringLiteral(", ")), values.join(QLatin1Char(',')), where.join(QStringLiteral(" AND ")));
}

void WindowedUpdate::add(const QList<basic::Variant>& keys, const QList<basic::Variant>& values)
{
    const QString folded = keyText(keys).toCaseFolded();
    if (const auto waiting = byKey_.constFind(folded); waiting != byKey_.constEnd()) {
        QList<basic::Variant>& row = rows_[waiting.value()];
        if (sameKeys(row, keys)) {
            std::copy(values.begin(), values.end(), row.begin() + keys.size());
            return;
        }
        // The flush also clears byKey_, so the row is entered below as number 0 of a new window.
        flush();
    }
    byKey_.insert(folded, rows_.size());
    rows_.append(keys + values);
    if (rows_.size() >= window_)
        flush();
}

void WindowedUpdate::flush()
{
    if (rows_.isEmpty())
        return;
    QList<basic::Variant> bound;
    bound.reserve(rows_.size() * (keys_.size() + columns_.size()));
    for (const QList<basic::Variant>& row : std::as_const(rows_))
        bound += row;
    // The count is taken before the lists are cleared, and they are cleared before Execute, so a
    // write that raises is not repeated by the destructor.
    const qsizetype count = rows_.size();
    rows_.clear();
    byKey_.clear();
    if (count == window_) {
        if (fullStatement_.isEmpty())
            fullStatement_ = statement(count);
        Execute(fullStatement_, bound);
    } else {
        Execute(statement(count), bound);
    }
}

}  // namespace talvero::db
