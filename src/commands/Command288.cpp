#include "commands/TraceCommands.h"

#include "commands/CommandBuilder.h"
#include "common/FlagFilter.h"
#include "db/FlagRule.h"
#include "platform/basic/Conversions.h"
#include "state/Setup.h"
#include "records/TraceLayouts.h"
#include "commands/TraceRows.h"

namespace talvero::commands {

namespace {

const QString kShcode = QStringLiteral("SHCODE");

// The short code the scales of the working folder get: above 99 codes they count from 131.
basic::Variant workingValue(const Row& row)
{
    const basic::Variant stored = row(kShcode);
    const long value = stored.isNull() ? 0 : basic::CLng(stored);
    if (value > 0 && settings::setup().MaxShortcodeTova > 99)
        return QString::number(value + 130);
    return stored.isNull() ? basic::Variant(QStringLiteral("0")) : stored;
}

// A value that does not fit the three digits would be another short code once cut: the row's
// record of that copy is not written, the row is logged and marked at once as a refused row, so
// the reset passes it over and it goes again with the next send.
QString recordOf(const Row& row, const basic::Variant& value)
{
    if (FitsField(value, 3))
        return Layout288().record(WithValue(row, kShcode, value));
    LogBadRow(
        288,
        QStringLiteral("REPARTO %1 PLU %2: CODICE BREVE %3 TROPPO LUNGO, NON INVIATO")
            .arg(LogValue(row, QStringLiteral("CODREP")), LogValue(row, QStringLiteral("CODPLU")), value.toString()));
    ExecuteNow(QStringLiteral("UPDATE SHCODE SET FLAG = %1 + 100 WHERE CODREP = ").arg(db::Flag())
               + SqlNumber(row(QStringLiteral("CODREP"))) + QStringLiteral(" AND CODPLU = ")
               + SqlNumber(row(QStringLiteral("CODPLU"))) + QStringLiteral(" AND ") + db::Flag() + QStringLiteral(" < 100"));
    return {};
}

// The proof-of-origin type of the article's short code; "" when it uses none.
QString originType(const Row& row)
{
    const basic::Variant stored = row(kShcode);
    const long code = stored.isNull() ? 0 : basic::CLng(stored);
    if (code != 101 && code != 102)
        return {};
    if (settings::setup().PQC != 2)
        return QStringLiteral("CONFEZIONATO");
    return code == 102 ? settings::setup().Confezionato : settings::setup().Macinato;
}

void assignment(const Row& row, XmlPiece& x)
{
    const QString type = originType(row);
    const QString mode = type.isEmpty() ? QStringLiteral("delete") : QStringLiteral("write");
    x.line(QStringLiteral("<article_proof_of_origin_assignment mode = \"%1\">").arg(mode))
        .child(QStringLiteral("department_no"), QString::number(basic::CLng(row(QStringLiteral("CODREP")))))
        .child(QStringLiteral("plu_no"), QString::number(basic::CLng(row(QStringLiteral("CODPLU")))))
        .child(QStringLiteral("proof_of_origin_type"), type);
    if (!type.isEmpty())
        x.child(QStringLiteral("use_trace_type"), QStringLiteral("1"));
    x.end(QStringLiteral("article_proof_of_origin_assignment"));
}

}  // namespace

bool Command288(transfer::CommandSink& sink)
{
    const QString filter = common::GetFlagFilterAnd();
    const QString order = QStringLiteral(" ORDER BY CODREP, CODPLU");
    const QString writes = QStringLiteral("SELECT * FROM SHCODE WHERE ") + db::FlagLive() + filter + order;
    CommandSpec spec;
    spec.number = 288;
    spec.rowEvents = RowEvents::Paced;
    // The deletions to both copies; each write to the working folder (with its own numbering) and,
    // as stored, to the Norva copy, so each file holds the rows in the same order.
    spec.passes = {
        {.select = QStringLiteral("SELECT * FROM SHCODE WHERE FLAG = 2") + filter + order,
         .record = [](const Row& r) { return Layout288().record(WithValue(r, kShcode, QStringLiteral("0"))); }},
        {.select = writes,
         .record = [](const Row& r) { return recordOf(r, workingValue(r)); },
         .element = assignment,
         .xmlAfterRecord = true,
         .mask = 4094},
        {.select = writes, .record = [](const Row& r) { return recordOf(r, r(kShcode)); }, .mask = 1}};
    spec.xmlGroup = QStringLiteral("article_proof_of_origin_assignments");
    spec.slot = 3;
    spec.sentTable = QStringLiteral("SHCODE");
    spec.deferred = {QStringLiteral("DELETE FROM SHCODE WHERE FLAG = 2") + filter,
                     QStringLiteral("UPDATE SHCODE SET FLAG = 0 WHERE ") + db::Flag() + QStringLiteral(" < 100") + filter};
    spec.box = {.form = common::ErrorBoxForm::SilentLogged()};
    return RunBuilder(spec, sink);
}

}  // namespace talvero::commands
