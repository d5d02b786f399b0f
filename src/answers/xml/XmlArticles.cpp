// Articles and their quantity prices read back from the touch-screen scales (ReceivingArticles).
#include "answers/xml/XmlReaderState.h"
#include "answers/ReadBackRows.h"
#include "records/CommandLayouts.h"
#include "common/XmlEntities.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "state/ProgramState.h"
#include "state/RunMode.h"

#include <algorithm>
#include <functional>

namespace talvero::answers::xml {

namespace {

// The width of DESPLU in the article record: a longer name is cut to it, as the text answer is.
int nameWidth() { return records::Layout207Write().field(QStringLiteral("DESPLU"))->width; }

// "|" for the line separator of the scales (character 210 of the code page).
QString withBars(QString text) { return text.replace(QChar(0x00D2), QLatin1Char('|')); }

void numberOrNull(db::SqlRow& row, const QString& column, const QString& value)
{
    if (value.isEmpty() || value == QLatin1String("null"))
        row.null(column);
    else
        row.number(column, value);
}

// The columns of one answer field, written from the reader's values.
struct ArticleField {
    QStringList elements;  // the field is there when the element closed one of these children
    std::function<void(db::SqlRow&, const XmlReaderState&)> write;
};

const QList<ArticleField>& articleFields()
{
    using S = XmlReaderState;
    const auto lire = [] { return mainwin::ModoLire == 1; };
    static const QList<ArticleField> fields{
        {{QStringLiteral("name")},
         [](db::SqlRow& r, const S& s) {
             QString name = common::DecodeXmlText(s.name);
             name.replace(QChar(10), QLatin1Char('|'));
             r.text(QStringLiteral("DESPLU"), withBars(name), nameWidth());
         }},
        {{QStringLiteral("uan")}, [](db::SqlRow& r, const S& s) { r.text(QStringLiteral("SAN"), withBars(s.uan)); }},
        {{QStringLiteral("price1")},
         [lire](db::SqlRow& r, const S& s) {
             numberOrNull(r, lire() ? QStringLiteral("PREVEN1") : QStringLiteral("PREZZO1E"), s.price1);
         }},
        {{QStringLiteral("price2")},
         [lire](db::SqlRow& r, const S& s) {
             numberOrNull(r, lire() ? QStringLiteral("PREVEN2") : QStringLiteral("PREZZO2E"), s.price2);
         }},
        {{QStringLiteral("article_group_no")},
         [](db::SqlRow& r, const S& s) { numberOrNull(r, QStringLiteral("CODGM"), s.group); }},
        {{QStringLiteral("vat1_no")},
         [](db::SqlRow& r, const S& s) { r.text(QStringLiteral("CODIVA1"), withBars(s.vat1)); }},
        {{QStringLiteral("vat2_no")},
         [](db::SqlRow& r, const S& s) { r.text(QStringLiteral("CODIVA2"), withBars(s.vat2)); }},
        {{QStringLiteral("purchase_price")},
         [](db::SqlRow& r, const S& s) { numberOrNull(r, QStringLiteral("PREZZO5E"), s.purchasePrice); }},
        {{QStringLiteral("price_flag"), QStringLiteral("price_origin_type")},
         [](db::SqlRow& r, const S& s) { numberOrNull(r, QStringLiteral("PREFIS"), s.priceCode); }},
        {{QStringLiteral("tare_no")}, [](db::SqlRow& r, const S& s) { numberOrNull(r, QStringLiteral("CODTARA"), s.tare); }},
        {{QStringLiteral("plu_type")},
         [](db::SqlRow& r, const S& s) { r.text(QStringLiteral("CODPRE"), withBars(s.pluType)); }},
    };
    return fields;
}

bool carries(const XmlReaderState& s, const ArticleField& field)
{
    return std::any_of(field.elements.cbegin(), field.elements.cend(),
                       [&](const QString& e) { return s.closed.contains(e); });
}

// The key of the article element as a condition of numbers.
QString articleWhere(const XmlReaderState& s)
{
    return db::Sql("CODREP = %1 AND CODPLU = %2")
        .number(static_cast<qint64>(ReadsAs(s.department)))
        .number(static_cast<qint64>(ReadsAs(s.article)))
        .sql();
}

// The article read back: an in-step row takes the fields the answer carries and keeps every other
// column; a new article gets its columns' defaults for the rest; a row still to send keeps its
// values and its mark, and is logged. Stored rows are in step. The read-all element (article 0)
// is no article.
void storeArticle(XmlReaderState& s)
{
    if (!mainwin::ReceivingArticles)
        return;
    const qint64 department = static_cast<qint64>(ReadsAs(s.department));
    const qint64 article = static_cast<qint64>(ReadsAs(s.article));
    if (article == 0)
        return;
    const QString where = articleWhere(s);
    StoreRow(s, [&] {
        const StoredRow stored = StoredRowOf(QStringLiteral("PLU"), where);
        if (stored == StoredRow::Unsent) {
            LogUnsentRowKept(QStringLiteral("PLU"), QStringLiteral("%1/%2").arg(department).arg(article));
            return;
        }
        db::SqlRow row(QStringLiteral("PLU"));
        if (stored == StoredRow::InStep) {
            row.key(QStringLiteral("CODREP"), department).key(QStringLiteral("CODPLU"), article);
        } else {
            numberOrNull(row, QStringLiteral("CODREP"), s.department);
            numberOrNull(row, QStringLiteral("CODPLU"), s.article);
        }
        int carried = 0;
        for (const ArticleField& field : articleFields()) {
            if (carries(s, field)) {
                field.write(row, s);
                ++carried;
            }
        }
        if (stored == StoredRow::InStep) {
            if (carried > 0)
                db::Execute(row.update());
            return;
        }
        if (carried == static_cast<int>(articleFields().size()))
            row.null(QStringLiteral("PREZZO3E")).null(QStringLiteral("PREZZO4E"));
        db::Execute(row.number(QStringLiteral("FLAG"), 0).insert());
    });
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
        const QString where = articleWhere(s);
        const QString update = QStringLiteral("UPDATE PLU SET PREZZO3E = ") + price(1) + QStringLiteral(",PREZZO4E = ")
            + price(2) + QStringLiteral(",QTALI1 = ") + threshold(1) + QStringLiteral(",QTALI2 = ") + threshold(2)
            + QStringLiteral(" WHERE ") + where;
        // An article still to send keeps its quantity prices too (its article element logged it).
        StoreRow(s, [&] {
            if (StoredRowOf(QStringLiteral("PLU"), where) != StoredRow::Unsent)
                db::Execute(update);
        });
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
