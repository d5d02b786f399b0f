#include "masters/articles/PriceCalculator.h"

#include "common/Prices.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"

namespace talvero::masters::articles {

namespace {
using basic::Variant;

std::optional<float> singleOf(const QString& text)
{
    try {
        return basic::CSng(Variant(text));
    } catch (const basic::BasicError&) {
        return std::nullopt;
    }
}
}  // namespace

QString SingleText(float value) { return basic::CStr(Variant(value)); }

float CostWithVat(const QString& cost, const QString& vatPercent)
{
    if (!singleOf(cost) || !singleOf(vatPercent))
        return 0.0f;
    return common::AddPercentuale(Variant(cost), Variant(vatPercent));
}

std::optional<QString> MarginText(const QString& price, float c)
{
    const auto p = singleOf(price);
    if (!p)
        return std::nullopt;
    return SingleText(common::CalcDifferenza(c, *p));
}

std::optional<QString> MarkupText(const QString& price, float c)
{
    const auto p = singleOf(price);
    if (!p)
        return std::nullopt;
    // Without a cost the division is passed over, as the shared helper's callers expect: the
    // field keeps a number, so filling empty fields before a save never rewrites the price.
    if (c == 0.0f)
        return SingleText(common::CalcDifferenza(c, *p) * 100.0f);
    return common::CalcPercentuale(c, *p);
}

QString PriceFromMarkup(float c, const QString& markup)
{
    const QString m = singleOf(markup) ? markup : QStringLiteral("0");
    return common::ApplicaPercentuale(SingleText(c), m);
}

}  // namespace talvero::masters::articles
