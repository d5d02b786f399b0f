#include "common/SettingDerived.h"

#include "state/Setup.h"

namespace talvero::common {

int16_t GetShortcodeDigits()
{
    const auto max = settings::setup().MaxShortcode;
    if (max <= 99)
        return 2;
    if (max <= 999)
        return 3;
    return 4;
}

int16_t GetMaxShortcodeLimit()
{
    const auto& s = settings::setup();
    if (s.TestiDirettiCompleti == 2 && s.MaxShortcodeTova > 114)
        return 114;
    return static_cast<int16_t>(s.MaxShortcodeTova);
}

bool IsPQC()
{
    const auto pqc = settings::setup().PQC;
    return pqc == 1 || pqc == 2;
}

}  // namespace talvero::common
