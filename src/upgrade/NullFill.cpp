/*
 * Replaces Null column values by updates that address rows through their key. A first pass reads
 * the row set to its end, noting for each row which fills apply and its key values as number text,
 * and closes it. A second pass builds one UPDATE per noted fill. SqlNumber stands between the two,
 * so key values enter the SQL only as numbers.
 */
#include "upgrade/NullFill.h"

#include "upgrade/UpgradeRun.h"

#include <QLocale>
#include <cmath>
#include <type_traits>

namespace talvero::db::upgrade {

namespace {

std::optional<QString> numberText(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Whole values go through an integer to avoid exponent form: 2e15 gives 2000000000000000,
    // where the 'g' format would give 2e+15. The limit keeps them in the range where a double
    // holds whole numbers exactly.
    if (value == std::floor(value) && std::fabs(value) < 9.0e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

// The rows one walk needs: which fills apply and the key texts, read while the row set is open.
struct PendingRow {
    QList<int> fills;
    std::optional<QStringList> keyValues;
};

QList<PendingRow> readRows(UpgradeRun& run, Recordset& rows, const QList<NullFill>& fills, const QStringList& keys)
{
    QList<PendingRow> pending;
    for (;;) {
        bool atEnd = true;
        // A failed eof() ends the walk as well; rows gathered so far are still updated.
        if (!run.step([&] { atEnd = rows.eof(); }) || atEnd)
            break;
        PendingRow row;
        for (int i = 0; i < fills.size(); ++i) {
            bool isNull = false;
            if (run.step([&] { isNull = rows.field(fills[i].column).isNull(); }) && isNull)
                row.fills.append(i);
        }
        if (!row.fills.isEmpty()) {
            QStringList values;
            run.step([&] {
                for (const QString& key : keys) {
                    const auto text = SqlNumber(rows.field(key));
                    if (!text)
                        return;
                    values.append(*text);
                }
            });
            // The return above leaves only the lambda, so an unusable key shows as a short list,
            // and the row stays without keyValues.
            if (values.size() == keys.size())
                row.keyValues = values;
            pending.append(row);
        }
        if (!run.step([&] { rows.moveNext(); }))
            break;
    }
    run.step([&] { rows.close(); });
    return pending;
}

}  // namespace

std::optional<QString> SqlNumber(const basic::Variant& value)
{
    return std::visit(
        [](const auto& v) -> std::optional<QString> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t>)
                return QString::number(v);
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                return numberText(v);
            else if constexpr (std::is_same_v<T, QString>) {
                bool ok = false;
                // The C locale expects a decimal point whatever the machine's settings: " 12.50 "
                // becomes 12.5.
                const double number = QLocale::c().toDouble(v.trimmed(), &ok);
                return ok ? numberText(number) : std::nullopt;
            } else
                return std::nullopt;
        },
        value.storage());
}

void FillNullsByKey(UpgradeRun& run, Recordset& rows, const QString& table, const QList<NullFill>& fills,
                    const QStringList& keys)
{
    const QList<PendingRow> pending = readRows(run, rows, fills, keys);
    for (const PendingRow& row : pending) {
        if (!row.keyValues)
            continue;
        QString where;
        // Keys CODREP and CODPLU with values 3 and 120 give " WHERE CODREP = 3 AND CODPLU = 120".
        // At least one key is required, since an empty list would leave the UPDATE without a
        // WHERE.
        for (int k = 0; k < keys.size(); ++k)
            where += (k ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ")) + keys[k] + QStringLiteral(" = ")
                + (*row.keyValues)[k];
        for (int i : row.fills)
            run.connection(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + fills[i].column
                           + QStringLiteral(" = ") + fills[i].value + where);
    }
}

void FillNullsByKey(UpgradeRun& run, const QString& table, const QList<NullFill>& fills, const QStringList& keys)
{
    if (auto rows = run.select(QStringLiteral("SELECT * FROM ") + table))
        FillNullsByKey(run, *rows, table, fills, keys);
}

}  // namespace talvero::db::upgrade
