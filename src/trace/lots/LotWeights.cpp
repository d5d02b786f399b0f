/*
 * Converts typed weights and percentages by their leading number; Grams drops the fraction, so
 * "12.7" gives 12.
 */
#include "trace/lots/LotWeights.h"

#include "platform/basic/Conversions.h"

namespace talvero::lots {

int32_t Grams(const QString& text) { return int32_t(basic::Val(basic::Variant(text))); }

double Percent(const QString& text) { return basic::Val(basic::Variant(text)); }

QString SqlDay(const QDate& day) { return day.toString(QStringLiteral("yyyy/MM/dd")); }

}  // namespace talvero::lots
