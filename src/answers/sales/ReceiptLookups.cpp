/*
 * Keeps the result of each look-up under its arguments, so that a run of receipt lines reads the
 * database once per distinct key. The public functions share one process-wide Lookups object, and
 * apart from the marker check they go through readOnce, which calls the real reader on a miss.
 * Kept values do not follow later table changes, so ForgetReceiptLookups has to run before lines
 * that rely on fresh data.
 */
#include "answers/sales/ReceiptLookups.h"

#include "answers/sales/Receipt512.h"
#include "common/lookups/DescriptionLookups.h"
#include "platform/files/FileChecks.h"
#include "platform/files/ProgramFolder.h"

#include <QHash>
#include <optional>
#include <utility>

namespace talvero::answers::sales {

namespace {

// The generation is part of the key because the lot search itself depends on it.
struct LotKey {
    qint64 shortCode, department, group;
    Generation generation;
    bool operator==(const LotKey&) const = default;
};
// Must hash only fields that operator== compares, or equal keys could miss each other.
size_t qHash(const LotKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.shortCode, key.department, key.group, int(key.generation));
}

struct Lookups {
    QHash<int16_t, int16_t> lots;
    QHash<std::pair<qint64, qint64>, SaleArticle> articles;
    QHash<std::pair<qint64, qint64>, LotSaleArticle> lotArticles;
    QHash<LotKey, SaleLot> saleLots;
    std::optional<bool> noIndex;
    QHash<QString, float> vatRates;
};

Lookups& lookups()
{
    static Lookups kept;
    return kept;
}

// The value kept under `key`, read once.
template <class Key, class Value, class Read>
Value readOnce(QHash<Key, Value>& values, const Key& key, Read read)
{
    if (const auto it = values.constFind(key); it != values.cend())
        return it.value();
    // The read finishes before the insert, so one that throws leaves no entry and the next call
    // tries again. A "not found" result is kept like any other.
    return values.insert(key, read()).value();
}

}  // namespace

int16_t DepartmentLot(int16_t department)
{
    return readOnce(lookups().lots, department, [&] { return GetLottoDTRC(department); });
}

SaleArticle SaleArticleOf(qint64 department, qint64 article)
{
    return readOnce(lookups().articles, std::pair{department, article},
                    [&] { return ReadSaleArticle(department, article); });
}

LotSaleArticle LotSaleArticleOf(qint64 department, qint64 article)
{
    return readOnce(lookups().lotArticles, std::pair{department, article},
                    [&] { return ReadLotSaleArticle(department, article); });
}

SaleLot SaleLotOf(qint64 shortCode, qint64 department, qint64 group, Generation generation)
{
    return readOnce(lookups().saleLots, LotKey{shortCode, department, group, generation},
                    [&] { return FindSaleLot(shortCode, department, group, generation); });
}

bool NoIndexMarked()
{
    auto& marked = lookups().noIndex;
    // An empty optional means not yet checked, which differs from a kept false.
    if (!marked)
        marked = files::FileExists(files::ProgramFile(QStringLiteral("NOINDEX")));
    return *marked;
}

float SaleVatRate(const QString& vatCode)
{
    return readOnce(lookups().vatRates, vatCode, [&] { return talvero::lookups::GetPerIva(vatCode); });
}

// Replacing the whole struct also drops the marker result, so the next total checks the folder
// again.
void ForgetReceiptLookups() { lookups() = {}; }

}  // namespace talvero::answers::sales
