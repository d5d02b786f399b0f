/*
 * Sends four code tables as records: article groups, barcode layouts, tares and the rows of IVA,
 * the first three also as XML elements. Each command fills a CommandSpec and passes it to
 * RunBuilder, which runs the selects in list order and calls the lambdas for each row. Groups and
 * tares work by FLAG: rows at 2 go out as deletions, and deferred SQL then removes them and resets
 * the changed ones. The other two commands send their whole table on each run and queue nothing.
 */
#include "records/ArticleFields.h"
#include "commands/CommandBuilder.h"
#include "commands/Commands.h"
#include "commands/TableCommandParts.h"
#include "records/TableLayouts.h"
#include "db/FlagRule.h"
#include "platform/basic/BasicError.h"
#include "common/XmlEntities.h"

namespace talvero::commands {

namespace {

QString col(const Row& row, const char* column) { return Plain(row(QString::fromLatin1(column))); }

// Both passes of Command210 share this, so a deletion carries the name as well as the keys. The
// name goes through EncodeXmlText because characters such as & and < would break the element; col
// adds no such encoding of its own.
void groupElement(const Row& r, XmlPiece& x, const QString& mode)
{
    x.start(QStringLiteral("article_group"), mode)
        .child(QStringLiteral("department_no"), col(r, "CODREP"))
        .child(QStringLiteral("article_group_no"), col(r, "CODGM"))
        .child(QStringLiteral("name"), common::EncodeXmlText(r(QStringLiteral("DESGM"))))
        .end(QStringLiteral("article_group"));
}

// The layout pattern without its check-digit mark: a last "C" or "c" is dropped (an empty pattern
// cannot be cut and ends the builder).
QString BarcodeDefinition(const basic::Variant& desean)
{
    const QString pattern = desean.toString();
    // This check runs only while XML is on, as the element is not built otherwise. The element
    // comes before the record, so nothing of the row has been written yet; the default RowErrors
    // then ends Command214 with its box, and the rows after this one are not sent.
    if (pattern.isEmpty())
        basic::raiseError(basic::err::InvalidProcedureCall);
    // One mark goes at most: "12CC" gives "12C", "12c" gives "12", and "12" comes back whole.
    return pattern.endsWith(QLatin1Char('C'), Qt::CaseInsensitive) ? pattern.chopped(1) : pattern;
}

}  // namespace

bool Command210(transfer::CommandSink& sink)
{
    CommandSpec spec;
    spec.number = 210;
    spec.passes = {
        {.select = QStringLiteral("SELECT * FROM GMERCE WHERE FLAG = 2"),
         .record = [](const Row& r) { return Layout210Delete().record(r); },
         .element = [](const Row& r, XmlPiece& x) { groupElement(r, x, QStringLiteral("delete")); }},
        {.select = QStringLiteral("SELECT * FROM GMERCE WHERE ") + db::FlagLive(),
         .record = [](const Row& r) { return Layout210Write().record(r); },
         .element = [](const Row& r, XmlPiece& x) { groupElement(r, x, QStringLiteral("write")); }},
    };
    spec.xmlGroup = QStringLiteral("article_groups");
    spec.slot = 8;
    // Naming the table makes RunBuilder extend both deferred statements. The first is queued as
    // DELETE FROM GMERCE WHERE FLAG = 2 AND, followed by the condition from db::UnchangedSince.
    spec.sentTable = QStringLiteral("GMERCE");
    spec.deferred = {QStringLiteral("DELETE FROM GMERCE WHERE FLAG = 2"),
                     QStringLiteral("UPDATE GMERCE SET FLAG = 0 WHERE ") + db::FlagChanged()};
    spec.box = ErrorBox{QStringLiteral("Command210"), common::ErrorBoxForm::ProcedureError().debugTitled()};
    return RunBuilder(spec, sink);
}

// No slot, sentTable or deferred SQL is set, so a run leaves CODICIEAN as it was and the next one
// sends every row again.
bool Command214(transfer::CommandSink& sink)
{
    CommandSpec spec;
    spec.number = 214;
    spec.passes = {{.select = QStringLiteral("SELECT * FROM CODICIEAN"),
                    .record = [](const Row& r) { return Layout214().record(r); },
                    .element =
                        [](const Row& r, XmlPiece& x) {
                            x.start(QStringLiteral("barcode"), QStringLiteral("write"))
                                .child(QStringLiteral("barcode_no"), col(r, "CODEAN"))
                                .child(QStringLiteral("barcode_type"), QStringLiteral("0"))
                                .child(QStringLiteral("barcode_definition"),
                                       common::EncodeXmlText(BarcodeDefinition(r(QStringLiteral("DESEAN")))))
                                .end(QStringLiteral("barcode"));
                        }}};
    spec.xmlGroup = QStringLiteral("barcodes");
    spec.box = ProcedureBox(QStringLiteral("Command214"));
    return RunBuilder(spec, sink);
}

bool Command215(transfer::CommandSink& sink)
{
    CommandSpec spec;
    spec.number = 215;
    // The first pass has a single record, which goes out with mask 4095. The second has two: the
    // builder writes Layout215DeleteNorva with mask 1 and Layout215DeleteWork with mask 4094, so
    // each copy gets just one of them.
    spec.passes = {
        {.select = QStringLiteral("SELECT * FROM TARA WHERE %1 < 2 ORDER BY CODREP, CODTARA").arg(db::Flag()),
         .record = [](const Row& r) { return Layout215Write().record(r); },
         .element =
             [](const Row& r, XmlPiece& x) {
                 x.start(QStringLiteral("tare"), QStringLiteral("write"))
                     .child(QStringLiteral("department_no"), col(r, "CODREP"))
                     .child(QStringLiteral("tare_no"), col(r, "CODTARA"))
                     .child(QStringLiteral("name"), QStringLiteral("Tara ") + col(r, "CODTARA"))
                     .child(QStringLiteral("tare_value"), col(r, "TARAW"))
                     .end(QStringLiteral("tare"));
             }},
        // The Norva network deletes the tare; the others receive it as a tare of weight 0.
        {.select = QStringLiteral("SELECT * FROM TARA WHERE FLAG = 2 ORDER BY CODREP, CODTARA"),
         .record = [](const Row& r) { return Layout215DeleteWork().record(r); },
         .element =
             [](const Row& r, XmlPiece& x) {
                 // Unlike the record for the working folder, the XML form is a real deletion, so
                 // it needs no name or weight.
                 x.start(QStringLiteral("tare"), QStringLiteral("delete"))
                     .child(QStringLiteral("department_no"), col(r, "CODREP"))
                     .child(QStringLiteral("tare_no"), col(r, "CODTARA"))
                     .end(QStringLiteral("tare"));
             },
         .norvaRecord = [](const Row& r) { return Layout215DeleteNorva().record(r); }},
    };
    spec.xmlGroup = QStringLiteral("tares");
    spec.slot = 9;
    spec.sentTable = QStringLiteral("TARA");
    // Both statements are queued only after a full run. If an error or a refused write ends it
    // early, a tare at FLAG 2 stays in the table and is selected again next time.
    spec.deferred = {QStringLiteral("DELETE FROM TARA WHERE FLAG = 2"),
                     QStringLiteral("UPDATE TARA SET FLAG = 0 WHERE ") + db::FlagChanged()};
    spec.box = ErrorBox{QStringLiteral("Command215"), common::ErrorBoxForm::QuietError().debugTitled()};
    return RunBuilder(spec, sink);
}

bool Command218(transfer::CommandSink& sink)
{
    CommandSpec spec;
    spec.number = 218;
    // Without an element this pass yields records alone, even while XML is on, so the spec names
    // no xmlGroup.
    spec.passes = {
        {.select = QStringLiteral("SELECT * FROM IVA"), .record = [](const Row& r) { return Layout218().record(r); }}};
    spec.box = ProcedureBox(QStringLiteral("Command218"));
    return RunBuilder(spec, sink);
}

}  // namespace talvero::commands
