#include "records/ArticleFields.h"
#include "commands/CommandBuilder.h"
#include "records/CommandLayouts.h"
#include "commands/Commands.h"
#include "db/FlagRule.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "common/XmlEntities.h"

namespace talvero::commands {

namespace {

// A row without a state is sent as a write: a deletion would take it off the scales.
bool departmentDeleted(const Row& row)
{
    const basic::Variant flag = row(QStringLiteral("FLAG"));
    return !flag.isNull() && basic::CDbl(flag) >= 2;
}

}  // namespace

bool Command206(transfer::CommandSink& sink)
{
    CommandSpec spec;
    spec.number = 206;
    spec.passes = {
        {.select = QStringLiteral("SELECT * FROM REPARTI"),
         .record = [](const Row& r) { return (departmentDeleted(r) ? Layout206Delete() : Layout206Write()).record(r); },
         .element =
             [](const Row& r, XmlPiece& x) {
                 x.start(QStringLiteral("department"),
                         departmentDeleted(r) ? QStringLiteral("delete") : QStringLiteral("write"))
                     .child(QStringLiteral("department_no"), Plain(r(QStringLiteral("CODREP"))))
                     .child(QStringLiteral("name"), common::EncodeXmlText(r(QStringLiteral("DESREP"))))
                     .end(QStringLiteral("department"));
             }}};
    spec.xmlGroup = QStringLiteral("departments");
    spec.slot = 5;
    spec.sentTable = QStringLiteral("REPARTI");
    spec.deferred = {QStringLiteral("DELETE FROM REPARTI WHERE FLAG = 2"),
                     QStringLiteral("UPDATE REPARTI SET FLAG = 0 WHERE ") + db::FlagChanged()};
    spec.box = ProcedureBox(QStringLiteral("Command206"));
    return RunBuilder(spec, sink);
}

bool Command205(transfer::CommandSink& sink)
{
    CommandSpec spec;
    spec.number = 205;
    spec.passes = {
        {.select = QStringLiteral("SELECT * FROM ROVING WHERE ") + db::WholeTableDeleted(),
         .record = [](const Row& r) { return Layout205Delete().record(r); }},
        {.select = QStringLiteral("SELECT * FROM ROVING WHERE ") + db::WholeTableLive(),
         .record = [](const Row& r) { return Layout205Write().record(r); }},
    };
    spec.slot = 16;
    spec.deferred = {QStringLiteral("DELETE FROM ROVING WHERE ") + db::WholeTableDeleted()};
    spec.box = {.form = common::ErrorBoxForm::Failure()};
    return RunBuilder(spec, sink);
}

bool Command221(transfer::CommandSink& sink)
{
    constexpr int kSlot = 17;
    CommandSpec spec;
    spec.number = 221;
    // The deletions are queued as soon as they have gone, before the writes.
    const auto queueDeletion = [&sink](const Row&) {
        QueueStatements(sink, kSlot, {QStringLiteral("DELETE * FROM MARKDSC WHERE ") + db::WholeTableDeleted()});
    };
    spec.passes = {{.select = QStringLiteral("SELECT * FROM MARKDSC WHERE %1 ORDER BY CODMRK ASC").arg(db::WholeTableDeleted()),
                    .record = [](const Row& r) { return Layout221Delete().record(r); }},
                   {.afterRow = queueDeletion},
                   {.select = QStringLiteral("SELECT * FROM MARKDSC WHERE %1 ORDER BY CODMRK ASC").arg(db::WholeTableLive()),
                    .record = [](const Row& r) { return Layout221Write().record(r); }},
                   FixedRecord(Layout221Closing().record(MapSource({})))};
    spec.slot = kSlot;
    spec.box = {.form = common::ErrorBoxForm::Silent()};
    spec.hourglass = true;
    return RunBuilder(spec, sink);
}

}  // namespace talvero::commands
