#include "common/DialogNumbers.h"

#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"

namespace talvero::common {

std::optional<int16_t> WholeNumber(const QString& text)
{
    try {
        return basic::CInt(basic::Variant(text));
    } catch (const basic::BasicError&) {
        return std::nullopt;
    }
}

std::optional<int16_t> LeadingNumber(const QString& text)
{
    try {
        return basic::CInt(basic::Val(basic::Variant(text)));
    } catch (const basic::BasicError&) {
        return std::nullopt;
    }
}

bool NumberFieldAccepted(const QString& text, int lowest, int highest)
{
    if (text.trimmed().isEmpty())
        return true;
    const std::optional<int16_t> value = WholeNumber(text);
    return value && *value >= lowest && *value <= highest;
}

}  // namespace talvero::common
