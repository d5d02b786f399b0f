/*
 * Sends the quantity prices of articles as XML elements, one for each selected PLU row, then
 * queues SQL that turns zero prices into Null. The command hands its spec to RunBuilder, which
 * calls quantityElement for each row; that picks delete or write and lets chain add up to two
 * price steps. No text record is produced, and with XmlMode::Only nothing is sent or queued unless
 * the XML setting is 1.
 */
#include "records/ArticleFields.h"
#include "commands/CommandBuilder.h"
#include "commands/Commands.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "common/FlagFilter.h"

namespace talvero::commands {

namespace {

// A chain for a quantity price above 0 whose threshold is present.
void chain(const Row& r, XmlPiece& x, const QString& threshold, const QString& price)
{
    const basic::Variant p = r(price);
    const basic::Variant q = r(threshold);
    // The Null tests come first, so CDbl never meets a Null.
    if (p.isNull() || q.isNull() || basic::CDbl(p) <= 0)
        return;
    x.start(QStringLiteral("quantity_price_chain"))
        .child(QStringLiteral("quantity_threshold"), Plain(q))
        .child(QStringLiteral("price1"), CentsText(p))
        .end(QStringLiteral("quantity_price_chain"));
}

bool hasChainPrice(const Row& r, const QString& price)
{
    const basic::Variant p = r(price);
    return !p.isNull() && basic::CDbl(p) > 0;
}

void quantityElement(const Row& r, XmlPiece& x)
{
    // A deleted article, or one whose quantity prices are no longer above 0, is a deletion.
    const basic::Variant flag = r(QStringLiteral("FLAG"));
    const bool deleted = !flag.isNull() && basic::CDbl(flag) == 2;
    const bool none = !hasChainPrice(r, QStringLiteral("PREZZO3E")) && !hasChainPrice(r, QStringLiteral("PREZZO4E"));
    x.start(QStringLiteral("quantity_dependent_price"),
            deleted || none ? QStringLiteral("delete") : QStringLiteral("write"))
        .child(QStringLiteral("department_no"), Plain(r(QStringLiteral("CODREP"))))
        .child(QStringLiteral("plu_no"), Plain(r(QStringLiteral("CODPLU"))));
    // A row with FLAG 2 carries only its two keys. With FLAG 0, PREZZO3E 0 and PREZZO4E Null the
    // mode is delete as well, but the chains element is still written and stays empty, since chain
    // adds nothing.
    if (!deleted) {
        x.start(QStringLiteral("quantity_price_chains"));
        chain(r, x, QStringLiteral("QTALI1"), QStringLiteral("PREZZO3E"));
        chain(r, x, QStringLiteral("QTALI2"), QStringLiteral("PREZZO4E"));
        x.end(QStringLiteral("quantity_price_chains"));
    }
    x.end(QStringLiteral("quantity_dependent_price"));
}

}  // namespace

bool Command207XMLSconti(transfer::CommandSink& sink)
{
    const QString filter = common::GetFlagFilterAnd();
    CommandSpec spec;
    spec.number = 207;
    spec.xmlMode = XmlMode::Only;
    // The brackets around the OR make the appended filter apply to both prices, because AND binds
    // tighter than OR in SQL.
    spec.passes = {{.select = QStringLiteral("SELECT * FROM PLU WHERE (PREZZO3E IS NOT NULL OR PREZZO4E IS NOT NULL)")
                        + filter + QStringLiteral(" ORDER BY CODREP,CODPLU,FLAG"),
                    .element = quantityElement}};
    spec.xmlGroup = QStringLiteral("quantity_dependent_prices");
    spec.slot = 1;
    // Once a zero price is Null, the row drops out of the select above unless its other price is
    // set, so its deletion is not sent again.
    spec.deferred = {
        QStringLiteral("UPDATE PLU SET PREZZO3E = NULL,QTALI1 = 0 WHERE FLAG = 0 AND PREZZO3E = 0") + filter,
        QStringLiteral("UPDATE PLU SET PREZZO4E = NULL,QTALI2 = 0 WHERE FLAG = 0 AND PREZZO4E = 0") + filter};
    spec.box = {QStringLiteral("Command207XMLSconti"), common::ErrorBoxForm::Debug()};
    // A row that raises an error sends nothing, because its element is written only after
    // quantityElement has returned.
    spec.rowErrors = RowErrors::NullPassesOverOthersTold;
    spec.rowEvents = RowEvents::Paced;
    return RunBuilder(spec, sink);
}

}  // namespace talvero::commands
