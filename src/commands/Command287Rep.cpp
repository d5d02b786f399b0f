#include "commands/TraceCommands.h"

#include "commands/CommandBuilder.h"
#include "platform/basic/Conversions.h"
#include "records/TraceLayouts.h"
#include "commands/TraceRows.h"
#include "transfer/CommandSink.h"

namespace talvero::commands {

namespace {

constexpr int kSlot = 12;

// The first field of the row that its record cannot hold without cutting it, or "".
QString tooWide(const Row& row, bool deletion)
{
    QList<QPair<QString, int>> fields{{QStringLiteral("CODSHS"), 3}};
    if (!deletion) {
        for (int n = 1; n <= 10; ++n)
            fields.append({QStringLiteral("COL") + QString::number(n), 2});
        fields.append({{QStringLiteral("LIMIT1"), 7}, {QStringLiteral("LIMIT2"), 7}});
    }
    for (const auto& [column, width] : fields)
        if (!FitsField(row(column), width))
            return column;
    return {};
}

// A row whose values do not fit is not sent cut (that would be another short code or limit): it
// is logged and, for a write, kept out of the reset so that it stays changed.
class Rows287 final {
public:
    QString record(const Row& row, bool deletion)
    {
        const QString column = tooWide(row, deletion);
        if (column.isEmpty())
            return (deletion ? Layout287Delete() : Layout287Write()).record(row);
        LogBadRow(287,
                  QStringLiteral("REPARTO %1 CODICE BREVE %2: %3 TROPPO LUNGO, NON INVIATO")
                      .arg(LogValue(row, QStringLiteral("CODREP")), LogValue(row, QStringLiteral("CODSHS")), column));
        if (!deletion)
            kept_ += QStringLiteral(" AND NOT (CODREP = %1 AND CODSHS = %2)")
                         .arg(SqlNumber(row(QStringLiteral("CODREP"))), SqlNumber(row(QStringLiteral("CODSHS"))));
        return {};
    }
    // The reset of the department's rows, passing over the rows kept.
    QString reset(int16_t department) const
    {
        return ResetFlags(QStringLiteral("SHCODEREP"), department) + kept_;
    }

private:
    QString kept_;
};

}  // namespace

bool Command287Rep(transfer::CommandSink& sink, int16_t department)
{
    Rows287 rows;
    CommandSpec spec;
    spec.number = 287;
    spec.passes = {{.select = QStringLiteral("SELECT * FROM SHCODEREP") + FlagWhere(department, 2),
                    .record = [&rows](const Row& r) { return rows.record(r, true); }},
                   {.select = QStringLiteral("SELECT * FROM SHCODEREP") + FlagWhere(department, 1),
                    .record = [&rows](const Row& r) { return rows.record(r, false); }}};
    spec.box = {.form = common::ErrorBoxForm::SilentLogged()};
    spec.sentTable = QStringLiteral("SHCODEREP");
    const BuilderOutcome outcome = RunBuilderOutcome(spec, sink);
    if (!outcome.ran)
        return false;
    sink.PendingCmd_Add(kSlot, AsSent(QStringLiteral("DELETE FROM SHCODEREP") + FlagWhere(department, 2),
                                      spec.sentTable, outcome.mark));
    sink.PendingCmd_Add(kSlot, AsSent(rows.reset(department), spec.sentTable, outcome.mark));
    return true;
}

}  // namespace talvero::commands
