/*
 * Requests the sales totals per short code and, for the report, empties RPSHS before running the
 * request in a batch of its own. Command289 looks up the first department with traceable goods and
 * puts its code into the requests built from the lots of department 0. ReadShortcodeTotals clears,
 * builds and then runs, in that order.
 */
#include "commands/LotCommands.h"

#include "commands/CommandBuilder.h"
#include "commands/LotValues.h"
#include "records/TraceLayouts.h"
#include "common/SettingDerived.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "transfer/TransferBatch.h"

#include <optional>

namespace talvero::commands {

namespace {

// The first traceability department by code; none when no department sells traceable goods.
std::optional<long> traceDepartment()
{
    db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM REPARTI WHERE TRACC <> 0 ORDER BY CODREP"));
    if (rs.eof())
        return std::nullopt;
    return basic::CLng(rs.field(QStringLiteral("CODREP")));
}

}  // namespace

bool Command289(transfer::CommandSink& sink)
{
    std::optional<long> department;
    try {
        // An empty result and a failed read are kept apart: no department means a run without
        // passes, while an error ends the command with false.
        department = traceDepartment();
    } catch (const basic::BasicError& e) {
        LogBadRow(289, QStringLiteral("LETTURA REPARTI NON RIUSCITA, ERRORE %1 %2").arg(e.number()).arg(e.description()));
        return false;
    }
    CommandSpec spec;
    spec.number = 289;
    spec.box = {.form = common::ErrorBoxForm::SilentLogged()};
    if (department) {
        // The lambda takes this by copy, because RunBuilder calls it after this block has ended.
        const basic::Variant code(static_cast<int64_t>(*department));
        // STATUS 10 is what the resets of Command270QK give deleted lots, so those drop out here.
        spec.passes = {{.select = QStringLiteral("SELECT * FROM RTRC") + QStringLiteral(" WHERE STATUS < ") + QStringLiteral("10")
                                  + QStringLiteral("   AND RIGA  <= ") + QString::number(common::GetMaxShortcodeLimit())
                                  + QStringLiteral(" AND RTRC.CODREP = 0") + QStringLiteral(" ORDER BY RIGA, rowid "),
                        .record = [code](const Row& row) {
                            if (!FitsRequest(row, 289))
                                return QString();
                            return Layout289Request().record(Overlay(row, {{QStringLiteral("CODREP"), code}}));
                        }}};
    }
    return RunBuilder(spec, sink);
}

bool ReadShortcodeTotals()
{
    try {
        db::Execute(QStringLiteral("DELETE FROM RPSHS"));
    } catch (const basic::BasicError& e) {
        // The failure is only logged: the request still goes out, and rows of an earlier download
        // may still be in the table.
        LogBadRow(289, QStringLiteral("SVUOTAMENTO RPSHS NON RIUSCITO, ERRORE %1 %2").arg(e.number()).arg(e.description()));
    }
    transfer::TransferBatch batch;
    // A request that could not be built is not run: the batch gives the lock back unrun.
    if (!Command289(batch))
        return false;
    return batch.run(289);
}

}  // namespace talvero::commands
