#include "records/ArticleFields.h"
#include "commands/CommandBuilder.h"
#include "records/CommandLayouts.h"
#include "commands/Commands.h"
#include "db/FlagRule.h"
#include "platform/ui/Ui.h"
#include "common/ArticlePrices.h"
#include "common/FlagFilter.h"
#include "common/XmlEntities.h"

namespace talvero::commands {

namespace {

const QString kDep = QStringLiteral("CODREP");
const QString kPlu = QStringLiteral("CODPLU");

void articleKey(const Row& r, XmlPiece& x, const QString& mode)
{
    x.start(QStringLiteral("article"), mode)
        .child(QStringLiteral("department_no"), Plain(r(kDep)))
        .child(QStringLiteral("plu_no"), Plain(r(kPlu)));
}

void deletionElement(const Row& r, XmlPiece& x)
{
    articleKey(r, x, QStringLiteral("delete"));
    x.end(QStringLiteral("article"));
}

void writeElement(const Row& r, XmlPiece& x)
{
    articleKey(r, x, QStringLiteral("write"));
    x.child(QStringLiteral("uan"), Plain(r(QStringLiteral("SAN"))))
        .child(QStringLiteral("name"), common::EncodeXmlText(r(QStringLiteral("DESPLU"))));
    // The XML carries the euro prices in cents in both currencies.
    const auto euro = [&](common::ArticlePrice price) { return r(common::ColumnsOf(price).euro); };
    const auto field = [&](const QString& name, const basic::Variant& value, int factor, const QString& fallback) {
        x.child(name, XmlFieldText(value, factor, fallback));
    };
    field(QStringLiteral("price1"), euro(common::ArticlePrice::First), common::kEuroCents, {});
    field(QStringLiteral("price2"), euro(common::ArticlePrice::Second), common::kEuroCents, {});
    field(QStringLiteral("article_group_no"), r(QStringLiteral("CODGM")), 1, {});
    field(QStringLiteral("vat1_no"), r(QStringLiteral("CODIVA1")), 1, {});
    field(QStringLiteral("vat2_no"), r(QStringLiteral("CODIVA2")), 1, {});
    field(QStringLiteral("purchase_price"), euro(common::ArticlePrice::Cost), common::kEuroCents, QStringLiteral("0"));
    field(QStringLiteral("price_flag"), r(QStringLiteral("PREFIS")), 1, QStringLiteral("0"));
    x.child(QStringLiteral("locked_flag"), QStringLiteral("0"))
        .child(QStringLiteral("discount_flag"), QStringLiteral("0"));
    field(QStringLiteral("tare_no"), r(QStringLiteral("CODTARA")), 1, {});
    field(QStringLiteral("plu_type"), r(QStringLiteral("CODPRE")), 1, QStringLiteral("0"));
    x.end(QStringLiteral("article"));
}

// The label data of a deleted article become deleted rows at once, so the label command of the
// same batch leaves them out and its deferred SQL removes them.
void markLabelsDeleted(const Row& r)
{
    ExecuteNow(QStringLiteral("UPDATE ETIPLU SET FLAG = 2 WHERE CODREP = ") + SqlNumber(r(kDep))
               + QStringLiteral(" AND CODPLU = ") + SqlNumber(r(kPlu)));
}

}  // namespace

bool Command207(transfer::CommandSink& sink)
{
    const QString filter = common::GetFlagFilterAnd();
    CommandSpec spec;
    spec.number = 207;
    spec.passes = {RunAtOnce(QStringLiteral("UPDATE PLU SET PREZZO3E = NULL,QTALI1 = 0 WHERE FLAG = 0 AND PREZZO3E = 0")),
                   RunAtOnce(QStringLiteral("UPDATE PLU SET PREZZO4E = NULL,QTALI2 = 0 WHERE FLAG = 0 AND PREZZO4E = 0")),
                   {.select = QStringLiteral("SELECT * FROM PLU WHERE FLAG = 2") + filter
                        + QStringLiteral(" ORDER BY CODREP, CODPLU"),
                    .record = [](const Row& r) { return Layout207Delete().record(r); },
                    .element = deletionElement,
                    .afterRow = markLabelsDeleted},
                   {.select = QStringLiteral("SELECT * FROM PLU WHERE ") + db::FlagLive() + filter
                        + QStringLiteral(" ORDER BY CODREP,CODPLU"),
                    .record = [](const Row& r) { return Layout207Write().record(r); },
                    .element = writeElement,
                    .xmlAfterRecord = true,
                    .translatedCopy = true}};
    spec.xmlGroup = QStringLiteral("articles");
    spec.slot = 1;
    spec.sentTable = QStringLiteral("PLU");
    spec.deferred = {QStringLiteral("DELETE FROM PLU WHERE FLAG = 2 ") + filter,
                     QStringLiteral("UPDATE PLU SET FLAG = 0 WHERE %1 AND %2 < 100 ").arg(db::FlagLive(), db::Flag()) + filter};
    spec.box = ProcedureBox(QStringLiteral("Command207"));
    spec.rowEvents = RowEvents::Paced;
    spec.rowErrors = RowErrors::NullPassesOver;
    const BuilderOutcome outcome = RunBuilderOutcome(spec, sink);
    // The quantity prices follow the articles once any article went.
    if (outcome.groupOpened)
        Command207XMLSconti(sink);
    return outcome.ran;
}

bool Command207ZAP(transfer::CommandSink& sink)
{
    CommandSpec spec;
    spec.number = 207;
    spec.passes = {{.record = [](const Row& r) { return Layout207DeleteAll().record(r); },
                    .element =
                        [](const Row&, XmlPiece& x) {
                            for (const QString& group :
                                 {QStringLiteral("articles"), QStringLiteral("quantity_dependent_prices")}) {
                                const QString element = group == QLatin1String("articles")
                                    ? QStringLiteral("article")
                                    : QStringLiteral("quantity_dependent_price");
                                x.start(group)
                                    .start(element, QStringLiteral("deleteall"))
                                    .child(QStringLiteral("department_no"), QStringLiteral("0"))
                                    .child(QStringLiteral("plu_no"), QStringLiteral("0"))
                                    .end(element)
                                    .end(group);
                            }
                        }}};
    spec.box = ProcedureBox(QStringLiteral("Command207ZAP"));
    spec.rowErrors = RowErrors::NullPassesOver;
    spec.hourglass = true;
    return RunBuilder(spec, sink);
}

}  // namespace talvero::commands
