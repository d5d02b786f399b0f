/*
 * Sends the operators of table OPER as command 204, with a record and an XML element described for
 * each pass. Command204 only fills in a CommandSpec; RunBuilder carries it out and supplies the
 * result. Rows with FLAG 2 form the delete pass, which is listed before the write pass for the
 * live rows.
 */
#include "records/ArticleFields.h"
#include "commands/CommandBuilder.h"
#include "records/CommandLayouts.h"
#include "commands/Commands.h"
#include "common/XmlEntities.h"
#include "db/FlagRule.h"

namespace talvero::commands {

namespace {

std::function<void(const Row&, XmlPiece&)> operatorElement(const QString& mode)
{
    // mode is captured by copy, because the returned function is used after this call has ended.
    return [mode](const Row& row, XmlPiece& x) {
        x.start(QStringLiteral("operator"), mode)
            .child(QStringLiteral("operator_no"), Plain(row(QStringLiteral("CODOPE"))))
            .child(QStringLiteral("name"), common::EncodeXmlText(row(QStringLiteral("DESOPE"))))
            .end(QStringLiteral("operator"));
    };
}

}  // namespace

bool Command204(transfer::CommandSink& sink)
{
    CommandSpec spec;
    spec.number = 204;
    spec.passes = {
        {.select = QStringLiteral("SELECT * FROM OPER WHERE FLAG = 2"),
         .record = [](const Row& r) { return Layout204Delete().record(r); },
         .element = operatorElement(QStringLiteral("delete"))},
        {.select = QStringLiteral("SELECT * FROM OPER WHERE ") + db::FlagLive(),
         .record = [](const Row& r) { return Layout204Write().record(r); },
         .element = operatorElement(QStringLiteral("write"))},
    };
    spec.xmlGroup = QStringLiteral("operators");
    spec.slot = 10;
    spec.sentTable = QStringLiteral("OPER");
    // The delete pass still has to select these rows, so their removal is handed over in the spec
    // and not run here.
    spec.deferred = {QStringLiteral("DELETE FROM OPER WHERE FLAG = 2")};
    spec.box = ProcedureBox(QStringLiteral("Command204"));
    return RunBuilder(spec, sink);
}

}  // namespace talvero::commands
