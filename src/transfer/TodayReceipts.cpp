#include "transfer/TodayReceipts.h"

#include "db/Database.h"
#include "db/SchemaEditor.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/clock/Clock.h"
#include "transfer/ReadRequests.h"
#include "transfer/TransferBatch.h"

#include <QStringList>
#include <optional>
#include <utility>

namespace talvero::transfer {

namespace {

// The tables the re-read replaces a day of.
const char* const kDayTables[] = {"SCONTRINO", "SHORTCODE"};

// The work table that holds a table's rows of the day while the scales are read.
QString asideOf(const char* table) { return QLatin1String(table) + QStringLiteral("_RILETTURA"); }

QString dayCondition(const QString& day) { return QStringLiteral("DATA = {d '%1'}").arg(day); }

// The columns of a table as the definition of its work table and as a list.
std::pair<QString, QString> columnsOf(const QString& table)
{
    QStringList definitions, names;
    for (const db::StoredColumn& column : db::tableColumns(db::DbConnection().handle(), table)) {
        const db::ColumnSpec& c = column.spec;
        definitions << c.name + QLatin1Char(' ') + c.type
                + (c.type == QLatin1String("TEXT") && c.width > 0 ? QStringLiteral("(%1)").arg(c.width) : QString());
        names << c.name;
    }
    return {definitions.join(QLatin1Char(',')), names.join(QLatin1Char(','))};
}

// Moves the day's rows into the work tables, in one transaction.
void setAside(const QString& day)
{
    db::Transaction transaction;
    for (const char* table : kDayTables) {
        const auto [definitions, names] = columnsOf(QLatin1String(table));
        db::Execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(asideOf(table), definitions));
        db::Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE %4")
                        .arg(asideOf(table), names, QLatin1String(table), dayCondition(day)));
        db::Execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(QLatin1String(table), dayCondition(day)));
    }
    transaction.commit();
}

// Puts the rows set aside back in place of what their day holds now (and of `day`, when given:
// the rows the failed read stored), then drops the work tables, in one transaction. Also what is
// left of a re-read the program did not end (closed, stopped by the system).
void putBack(const std::optional<QString>& day)
{
    db::Connection& connection = db::DbConnection();
    db::Transaction transaction;
    for (const char* table : kDayTables) {
        const QString aside = asideOf(table);
        if (!connection.tableExists(aside))
            continue;
        const QString list = columnsOf(aside).second;
        db::Execute(
            QStringLiteral("DELETE FROM %1 WHERE DATA IN (SELECT DATA FROM %2)%3")
                .arg(QLatin1String(table), aside, day ? QStringLiteral(" OR ") + dayCondition(*day) : QString()));
        db::Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(QLatin1String(table), list, aside));
        db::Execute(QStringLiteral("DROP TABLE %1").arg(aside));
    }
    transaction.commit();
}

// The columns that tell one line of a table from another (its unique index UNO).
QStringList lineKeyOf(const char* table, const QString& names)
{
    const QStringList present = names.split(QLatin1Char(','));
    QStringList key = QLatin1String(table) == QLatin1String("SCONTRINO")
        ? QStringList{QStringLiteral("SCONTRINO"), QStringLiteral("DATA"), QStringLiteral("ORA"), QStringLiteral("REPARTO"),
                      QStringLiteral("BILANCIA"), QStringLiteral("TIPOTRAN"), QStringLiteral("PLU"),
                      QStringLiteral("TOTALEPESO"), QStringLiteral("TOTALE"), QStringLiteral("OCCORRENZA")}
        : QStringList{QStringLiteral("SCONTRINO"), QStringLiteral("DATA"), QStringLiteral("ORA"), QStringLiteral("REPARTO"),
                      QStringLiteral("BILANCIA"), QStringLiteral("PLU"), QStringLiteral("LOTTO")};
    key.removeIf([&](const QString& column) { return !present.contains(column); });
    return key;
}

// A line read again keeps the export mark it had: waiting, taken or gone out. Only a line that
// was stored not for export (0, by a read outside the evening close) takes this read's mark, so
// an exported line is not exported again and a waiting one is not dropped by a report's read.
void carryExportMarks(const char* table, const QString& day, const QString& names)
{
    if (!names.split(QLatin1Char(',')).contains(QStringLiteral("FLGEXP")))
        return;  // a schema before the export mark
    const QStringList key = lineKeyOf(table, names);
    QStringList same;
    for (const QString& column : key)
        same << QStringLiteral("A.%1 IS %2.%1").arg(column, QLatin1String(table));
    // Each line of the day looks up its own: by an index, not a scan of the whole day.
    db::Execute(QStringLiteral("CREATE INDEX %1_RIGA ON %1 (%2)").arg(asideOf(table), key.join(QLatin1Char(','))));
    const QString marked = QStringLiteral(" FROM %1 A WHERE COALESCE(A.FLGEXP, 0) <> 0 AND %2")
                               .arg(asideOf(table), same.join(QStringLiteral(" AND ")));
    db::Execute(QStringLiteral("UPDATE %1 SET FLGEXP = (SELECT A.FLGEXP%2 LIMIT 1) WHERE %3 AND EXISTS (SELECT 1%2)")
                    .arg(QLatin1String(table), marked, dayCondition(day)));
}

// After a good read: the lines read again keep their export marks; a scale of which the read
// stored no receipt row of the day (its memory cleared by the evening's reset, or nothing read
// from it) gets back the rows set aside for it, and the work tables go, in one transaction. The
// scales that answered keep what they gave.
void keepUnansweredAndDropAside(const QString& day)
{
    db::Transaction transaction;
    const QString answered =
        QStringLiteral("SELECT DISTINCT BILANCIA FROM SCONTRINO WHERE %1 AND BILANCIA IS NOT NULL").arg(dayCondition(day));
    // SHORTCODE first: SCONTRINO's rows of the day tell which scales answered.
    for (const char* table : {"SHORTCODE", "SCONTRINO"}) {
        const QString aside = asideOf(table);
        const QString list = columnsOf(aside).second;
        carryExportMarks(table, day, list);
        db::Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE BILANCIA IS NULL OR BILANCIA NOT IN (%4)")
                        .arg(QLatin1String(table), list, aside, answered));
    }
    for (const char* table : kDayTables)
        db::Execute(QStringLiteral("DROP TABLE %1").arg(asideOf(table)));
    transaction.commit();
}

}  // namespace

bool RereadTodayReceipts(int16_t command, const std::function<void(CommandSink& batch)>& requests)
{
    TransferBatch batch;
    const QString today = clock::Today().toString(QStringLiteral("yyyy-MM-dd"));
    try {
        putBack(std::nullopt);
        setAside(today);
    } catch (const basic::BasicError&) {
        return false;  // nothing is read over rows that could not be set aside
    }
    // No write transaction is open while the drivers run and the answers are stored: other
    // stations and SQLite clients go on writing.
    requests(batch);
    const bool good = batch.run(command);
    try {
        if (good)
            keepUnansweredAndDropAside(today);
        else
            putBack(today);
    } catch (const basic::BasicError&) {
        // Still aside: the next re-read puts them back first.
        return false;
    }
    return good;
}

bool RereadTodayReceipts()
{
    return RereadTodayReceipts(512, [](CommandSink& batch) { Command512(batch); });
}

}  // namespace talvero::transfer
