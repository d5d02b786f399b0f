#include "answers/sales/ReceiptLookups.h"

#include "answers/sales/Receipt512.h"
#include "common/lookups/DescriptionLookups.h"

#include <QHash>
#include <utility>

namespace talvero::answers::sales {

namespace {

struct Lookups {
    QHash<int16_t, int16_t> lots;
    QHash<std::pair<qint64, qint64>, SaleArticle> articles;
    QHash<QString, float> vatRates;
};

Lookups& lookups()
{
    static Lookups kept;
    return kept;
}

}  // namespace

int16_t DepartmentLot(int16_t department)
{
    auto& lots = lookups().lots;
    if (const auto it = lots.constFind(department); it != lots.cend())
        return it.value();
    return lots.insert(department, GetLottoDTRC(department)).value();
}

SaleArticle SaleArticleOf(qint64 department, qint64 article)
{
    auto& articles = lookups().articles;
    const std::pair key{department, article};
    if (const auto it = articles.constFind(key); it != articles.cend())
        return it.value();
    return articles.insert(key, ReadSaleArticle(department, article)).value();
}

float SaleVatRate(const QString& vatCode)
{
    auto& rates = lookups().vatRates;
    if (const auto it = rates.constFind(vatCode); it != rates.cend())
        return it.value();
    return rates.insert(vatCode, talvero::lookups::GetPerIva(vatCode)).value();
}

void ForgetReceiptLookups() { lookups() = {}; }

}  // namespace talvero::answers::sales
