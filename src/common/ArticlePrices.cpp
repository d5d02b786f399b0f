#include "common/ArticlePrices.h"

#include "state/ProgramState.h"

#include <array>

namespace talvero::common {

namespace {

const std::array<PriceColumns, 5> kColumns = {{
    {QStringLiteral("PREVEN1"), QStringLiteral("PREZZO1E")},
    {QStringLiteral("PREVEN2"), QStringLiteral("PREZZO2E")},
    {QStringLiteral("PRELI1"), QStringLiteral("PREZZO3E")},
    {QStringLiteral("PRELI2"), QStringLiteral("PREZZO4E")},
    {QStringLiteral("PREACQ"), QStringLiteral("PREZZO5E")},
}};

}  // namespace

const PriceColumns& ColumnsOf(ArticlePrice price) { return kColumns.at(static_cast<size_t>(price)); }

QString ColumnOf(ArticlePrice price, bool lire) { return lire ? ColumnsOf(price).lire : ColumnsOf(price).euro; }

bool LireMode() { return mainwin::ModoLire == 1; }

basic::Variant FromRecord(qint64 number, bool lire)
{
    return lire ? basic::Variant(number) : basic::Variant(number / double(kEuroCents));
}

}  // namespace talvero::common
