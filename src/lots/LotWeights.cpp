/*
 * Turns the text of number fields into values, and days into date text.
 */
#include "lots/LotWeights.h"

#include "platform/basic/Conversions.h"

#include <limits>

namespace talvero::lots {

int32_t Grams(const QString& text)
{
    const double value = basic::Val(basic::Variant(text));
    // Tested before the cast, since converting a double outside the int32_t range is undefined;
    // 12.7 becomes 12.
    const bool held = value >= double(std::numeric_limits<int32_t>::min()) && value <= double(std::numeric_limits<int32_t>::max());
    return held ? int32_t(value) : 0;
}

double Percent(const QString& text) { return basic::Val(basic::Variant(text)); }

QString SqlDay(const QDate& day) { return day.toString(QStringLiteral("yyyy/MM/dd")); }

}  // namespace talvero::lots
