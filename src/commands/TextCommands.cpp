#include "records/ArticleFields.h"
#include "commands/CommandBuilder.h"
#include "commands/Commands.h"
#include "commands/TableCommandParts.h"
#include "records/TableLayouts.h"
#include "common/XmlEntities.h"

namespace talvero::commands {

namespace {

void textElement(XmlPiece& x, const QString& mode, const QString& number, const QString& type,
                 const basic::Variant& text)
{
    x.start(QStringLiteral("text"), mode)
        .child(QStringLiteral("text_no"), number)
        .child(QStringLiteral("text_type"), type)
        .child(QStringLiteral("text_string"), common::EncodeXmlText(text))
        .end(QStringLiteral("text"));
}

}  // namespace

bool Command211(transfer::CommandSink& sink)
{
    CommandSpec spec;
    spec.number = 211;
    // Header and footer of a department in one write call, the header first.
    spec.passes = {{.select = QStringLiteral("SELECT * FROM TESTOSCO ORDER BY CODREP"),
                    .record = [](const Row& r) { return Layout211(false).record(r) + Layout211(true).record(r); }}};
    spec.box = ProcedureBox(QStringLiteral("Command211"));
    return RunBuilder(spec, sink);
}

bool Command212(transfer::CommandSink& sink)
{
    return OnePassBuilder(sink, 212, QStringLiteral("SELECT * FROM COMPANY"), Layout212(),
                          ProcedureBox(QStringLiteral("Command212")));
}

bool Command213(transfer::CommandSink& sink)
{
    CommandSpec spec;
    spec.number = 213;
    // Every department, deleted ones too; no advertising line (Null) deletes the scale's line.
    spec.passes = {
        {.select = QStringLiteral("SELECT * FROM REPARTI"),
         .record =
             [](const Row& r) {
                 return (r(QStringLiteral("DESSCO1")).isNull() ? Layout213Delete() : Layout213Write()).record(r);
             },
         .element =
             [](const Row& r, XmlPiece& x) {
                 textElement(x, QStringLiteral("write"), Plain(r(QStringLiteral("CODREP"))), QStringLiteral("1"),
                             r(QStringLiteral("DESSCO1")));
             }}};
    spec.xmlGroup = QStringLiteral("texts");
    spec.rowErrors = RowErrors::NullPassesOver;
    spec.box = ProcedureBox(QStringLiteral("Command213"));
    return RunBuilder(spec, sink);
}

bool Command219(transfer::CommandSink& sink)
{
    CommandSpec spec;
    spec.number = 219;
    spec.passes = {
        {.select = QStringLiteral("SELECT * FROM DATETXT ORDER BY CODDESC"),
         .record = [](const Row& r) { return (Deleted(r) ? Layout219Delete() : Layout219Write()).record(r); },
         .element =
             [](const Row& r, XmlPiece& x) {
                 textElement(x, ModeOf(r), Plain(r(QStringLiteral("CODDESC"))), QStringLiteral("2"),
                             r(QStringLiteral("DESCRIZIONE")));
             }}};
    spec.xmlGroup = QStringLiteral("texts");
    spec.slot = 13;
    spec.sentTable = QStringLiteral("DATETXT");
    spec.deferred = {QStringLiteral("DELETE FROM DATETXT WHERE FLAG = 2")};
    spec.box = ErrorBox{QStringLiteral("Command219"), common::ErrorBoxForm::ProcedureError().debugTitled()};
    return RunBuilder(spec, sink);
}

bool Command220(transfer::CommandSink& sink)
{
    return OnePassBuilder(sink, 220, QStringLiteral("SELECT * FROM MERCHANDIZING ORDER BY CODREP"), Layout220(),
                          ErrorBox{QStringLiteral("Command220"), common::ErrorBoxForm::QuietError()});
}

bool Command229(transfer::CommandSink& sink)
{
    CommandSpec spec;
    spec.number = 229;
    spec.passes = {
        {.select = QStringLiteral("SELECT * FROM TDESC ORDER BY CODREP, CODTES"),
         .record = [](const Row& r) { return (Deleted(r) ? Layout229Delete() : Layout229Write()).record(r); }}};
    spec.slot = 18;
    spec.sentTable = QStringLiteral("TDESC");
    spec.deferred = {QStringLiteral("DELETE * FROM TDESC WHERE FLAG = 2")};
    spec.box = ErrorBox{QStringLiteral("Command229"), common::ErrorBoxForm::QuietError()};
    return RunBuilder(spec, sink);
}

}  // namespace talvero::commands
