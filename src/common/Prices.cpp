#include "common/Prices.h"

#include "state/ProgramState.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Format.h"
#include "platform/basic/Regional.h"

#include <cmath>
#include <limits>

namespace talvero::common {

namespace {
using basic::Variant;

// A number argument as CDbl reads it (texts in the regional form); nothing when it is none.
std::optional<double> numberOf(const Variant& v)
{
    try {
        return basic::CDbl(v);
    } catch (const basic::BasicError&) {
        return std::nullopt;
    }
}
}  // namespace

float CalcDifferenza(float a, float b) { return b - a; }

QString CalcPercentuale(float a, float b)
{
    if (a == 0.0f)
        return {};  // no percentage change from nothing
    const float d = b - a;
    const float q = d / a;
    // The last product stays unrounded to single, as the old runtime kept it: 3 to 4 gives
    // 33,33333, not 33,33334.
    const double r = static_cast<double>(q) * 100.0;
    return basic::significantText(r, 7, basic::regional::DecimalSeparator);
}

float AddPercentuale(const basic::Variant& a, const basic::Variant& b)
{
    const auto x = numberOf(a);
    const auto y = numberOf(b);
    if (!x || !y)
        return 0.0f;
    const float fa = static_cast<float>(*x);
    const float fb = static_cast<float>(*y);
    return fa + fa * fb / 100.0f;
}

QString ApplicaPercentuale(const QString& price, const QString& percentage)
{
    const bool lire = mainwin::ModoLire == 1;
    const auto p = numberOf(Variant(price));
    if (!p)
        return lire ? QStringLiteral("0") : QString();
    QString perc = percentage;
    const qsizetype point = perc.indexOf(QLatin1Char('.'));
    if (point >= 0)
        perc[point] = QLatin1Char(',');  // a typed 12.5 means 12,5
    const double increment = numberOf(Variant(perc)).value_or(0.0) * *p / 100.0;
    const double value = basic::Round(Variant(*p + increment), 2);
    if (lire)
        return QString::number(static_cast<qint64>(std::trunc(value)));
    return basic::CStr(Variant(value));
}

float LireToEuro(const basic::Variant& lire)
{
    // Through the text of "#.##" and back, as the old code did: below 10 lire that text is a
    // lone comma, which reads as no number.
    const auto l = numberOf(lire);
    if (!l)
        return 0.0f;
    try {
        return basic::CSng(Variant(basic::Format(Variant(*l / kLirePerEuro), QStringLiteral("#.##"))));
    } catch (const basic::BasicError&) {
        return 0.0f;
    }
}

int32_t EuroToLire(const basic::Variant& euro)
{
    const auto e = numberOf(euro);
    if (!e)
        return 0;
    const double lire = 10.0 * std::floor(*e * kLirePerEuro / 10.0);
    if (lire < std::numeric_limits<int32_t>::min() || lire > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(lire);
}

int32_t PriceLire(double euro) { return EuroToLire(basic::Variant(float(euro))); }

double CostPerKg(const QString& cost)
{
    // "0" and "" stand for a shop without cost prices: answered without building a text.
    if (cost.isEmpty() || cost == QLatin1String("0"))
        return 0;
    QString c = cost.trimmed();
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = c.toDouble(&ok);
    return ok ? value : 0;
}

QString CalcMargine(const QString& weight, const QString& amount, const QString& cost)
{
    const double costPerKg = CostPerKg(cost);
    if (!(costPerKg > 0))
        return QStringLiteral("0");
    const auto grams = numberOf(Variant(weight));
    const auto cents = numberOf(Variant(amount));
    if (!grams || !cents)
        return {};
    const double margin = basic::Round(Variant(*cents / 100.0 - *grams / 1000.0 * costPerKg), 2);
    return basic::CStr(Variant(margin * 100.0));
}

}  // namespace talvero::common
