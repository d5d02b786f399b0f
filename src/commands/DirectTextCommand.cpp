#include "commands/TraceCommands.h"

#include "commands/CommandBuilder.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "records/TraceLayouts.h"
#include "commands/TraceRows.h"

#include <QHash>

namespace talvero::commands {

namespace {

// Department and row of a direct-text record, every text Null (blanks).
QHash<QString, basic::Variant> rowKey(const Row& row)
{
    return {{QStringLiteral("CODREP"), row(QStringLiteral("CODREP"))},
            {QStringLiteral("RIGA"), row(QStringLiteral("RIGA"))}};
}

// The record of one changed row: the text of each of its changed cells, blanks for the others.
QString changedRow(const Row& row)
{
    const QString query = QStringLiteral("SELECT COLONNA, TESTO FROM TXTDIR WHERE CODREP = ")
        + SqlNumber(row(QStringLiteral("CODREP"))) + QStringLiteral(" AND RIGA = ")
        + SqlNumber(row(QStringLiteral("RIGA"))) + QStringLiteral(" AND ") + db::Flag() + QStringLiteral(" = 1");
    QHash<QString, basic::Variant> values = rowKey(row);
    for (db::Recordset cells = db::Select(query); !cells.eof(); cells.moveNext()) {
        const long column = basic::CLng(cells.field(QStringLiteral("COLONNA")));
        if (column >= 0 && column <= 9 && !values.contains(TextColumn(column)))
            values.insert(TextColumn(column), cells.field(QStringLiteral("TESTO")));
    }
    return Layout270Text().record(MapSource(values));
}

}  // namespace

bool C270_2002(transfer::CommandSink& sink, int16_t department)
{
    CommandSpec spec;
    spec.number = 270;
    spec.hourglass = true;
    // A row deleted here goes with blank texts; the changed rows go row number by row number,
    // department after department.
    spec.passes = {{.select = QStringLiteral("SELECT DISTINCT CODREP, RIGA FROM TXTDIR") + FlagWhere(department, 2),
                    .record = [](const Row& r) { return Layout270Text().record(MapSource(rowKey(r))); }},
                   {.select = QStringLiteral("SELECT CODREP, RIGA FROM TXTDIR") + FlagWhere(department, 1)
                        + QStringLiteral(" AND COLONNA = 0 AND RIGA >= 0 AND RIGA <= 99 ORDER BY RIGA, CODREP"),
                    .record = changedRow}};
    spec.slot = 15;
    spec.sentTable = QStringLiteral("TXTDIR");
    spec.deferred = {QStringLiteral("DELETE FROM TXTDIR") + FlagWhere(department, 2),
                     ResetFlags(QStringLiteral("TXTDIR"), department)};
    spec.box = {QStringLiteral("C270_2002"), common::ErrorBoxForm::Debug()};
    return RunBuilder(spec, sink);
}

}  // namespace talvero::commands
