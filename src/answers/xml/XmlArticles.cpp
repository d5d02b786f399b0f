// Articles and their quantity prices read back from the touch-screen scales (ReceivingArticles).
#include "answers/xml/XmlReaderState.h"
#include "common/XmlEntities.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "state/ProgramState.h"
#include "state/RunMode.h"

namespace talvero::answers::xml {

namespace {

// "|" for the line separator of the scales (character 210 of the code page).
QString withBars(QString text) { return text.replace(QChar(0x00D2), QLatin1Char('|')); }

void numberOrNull(db::SqlRow& row, const QString& column, const QString& value)
{
    if (value.isEmpty() || value == QLatin1String("null"))
        row.null(column);
    else
        row.number(column, value);
}

void storeArticle(XmlReaderState& s)
{
    if (!mainwin::ReceivingArticles)
        return;
    const qint64 department = static_cast<qint64>(ReadsAs(s.department));
    const qint64 article = static_cast<qint64>(ReadsAs(s.article));
    QString name = common::DecodeXmlText(s.name);
    name.replace(QChar(10), QLatin1Char('|'));
    const bool lire = mainwin::ModoLire == 1;
    db::SqlRow row(QStringLiteral("PLU"));
    numberOrNull(row, QStringLiteral("CODREP"), s.department);
    numberOrNull(row, QStringLiteral("CODPLU"), s.article);
    row.text(QStringLiteral("DESPLU"), withBars(name)).text(QStringLiteral("SAN"), withBars(s.uan));
    numberOrNull(row, lire ? QStringLiteral("PREVEN1") : QStringLiteral("PREZZO1E"), s.price1);
    numberOrNull(row, lire ? QStringLiteral("PREVEN2") : QStringLiteral("PREZZO2E"), s.price2);
    numberOrNull(row, QStringLiteral("CODGM"), s.group);
    row.text(QStringLiteral("CODIVA1"), withBars(s.vat1)).text(QStringLiteral("CODIVA2"), withBars(s.vat2));
    numberOrNull(row, QStringLiteral("PREZZO5E"), s.purchasePrice);
    numberOrNull(row, QStringLiteral("PREFIS"), s.priceCode);
    numberOrNull(row, QStringLiteral("CODTARA"), s.tare);
    row.text(QStringLiteral("CODPRE"), withBars(s.articleType));
    row.null(QStringLiteral("PREZZO3E")).null(QStringLiteral("PREZZO4E"));
    db::ReplaceRow(db::Sql("DELETE FROM PLU WHERE CODREP = %1 AND CODPLU = %2").number(department).number(article),
                   row.insert());
}

void clearChains(XmlReaderState& s)
{
    s.chain = 0;
    s.prices = QStringList(12);
    s.thresholds = QStringList(12);
}

// Chains 1 to 11 are kept; a twelfth ends the reading.
QString& chainSlot(QStringList& list, int chain)
{
    if (chain < 0 || chain > 11)
        throw basic::BasicError(9, QStringLiteral("Indice non compreso nell'intervallo"));
    return list[chain];
}

void storeChains(XmlReaderState& s)
{
    if (mainwin::ReceivingArticles && s.chain > 0) {
        const auto price = [&](int n) { return s.prices[n].isEmpty() ? QStringLiteral("Null") : db::NumberText(s.prices[n]); };
        const auto threshold = [&](int n) {
            return s.thresholds[n].isEmpty() ? QStringLiteral("0") : db::NumberText(s.thresholds[n]);
        };
        db::Execute(QStringLiteral("UPDATE PLU SET PREZZO3E = ") + price(1) + QStringLiteral(",PREZZO4E = ") + price(2)
                    + QStringLiteral(",QTALI1 = ") + threshold(1) + QStringLiteral(",QTALI2 = ") + threshold(2)
                    + db::Sql(" WHERE CODREP = %1 AND CODPLU = %2")
                          .number(static_cast<qint64>(ReadsAs(s.department)))
                          .number(static_cast<qint64>(ReadsAs(s.article)))
                          .sql());
    }
    clearChains(s);
}

}  // namespace

void AddArticleTags(TagTable& t)
{
    using S = XmlReaderState;
    Chain(t, QStringLiteral("</article>"), storeArticle);
    Chain(t, QStringLiteral("<quantity_price_chains>"), clearChains);
    Chain(t, QStringLiteral("<quantity_price_chain>"), [](S& s) { ++s.chain; });
    Chain(t, QStringLiteral("</price1>"), [](S& s) {
        if (s.section == 19)
            chainSlot(s.prices, s.chain) = s.price1;
    });
    Chain(t, QStringLiteral("</quantity_threshold>"), [](S& s) { chainSlot(s.thresholds, s.chain) = s.value; });
    Chain(t, QStringLiteral("</quantity_price_chains>"), storeChains);
    Chain(t, QStringLiteral("</quantity_dependent_prices>"), [](S& s) {
        s.prices = QStringList(12);
        s.thresholds = QStringList(12);
        s.section = 0;
    });
}

}  // namespace talvero::answers::xml
