#include "common/Weighing.h"

#include "platform/basic/Conversions.h"
#include "state/Setup.h"

#include <cmath>
#include <vector>

namespace talvero::common {

namespace {
enum class Source { Measured, Keyboard, Label };
struct Pick {
    Source source;
    int32_t weight;
};

std::vector<Source> consideredSources()
{
    switch (settings::setup().SorgentePeso) {
    case 0: return {Source::Measured, Source::Keyboard, Source::Label};
    case 1: return {Source::Measured};
    case 2: return {Source::Label};
    case 3: return {Source::Keyboard};
    default: return {};
    }
}

std::optional<Pick> pick(int32_t measured, int32_t keyboard, int32_t label)
{
    for (Source s : consideredSources()) {
        const int32_t w = s == Source::Measured ? measured : s == Source::Keyboard ? keyboard : label;
        if (w > 0)
            return Pick{s, w};
    }
    return std::nullopt;
}
}  // namespace

int32_t ScegliPeso(int32_t measured, int32_t keyboard, int32_t label)
{
    const auto p = pick(measured, keyboard, label);
    return p ? p->weight : 0;
}

int32_t GetTipoPeso(int32_t measured, int32_t keyboard, int32_t label, const QString& manual)
{
    const auto p = pick(measured, keyboard, label);
    if (!p)
        return manual == QLatin1String("1") ? 3 : 1;
    switch (p->source) {
    case Source::Measured: return 2;
    case Source::Keyboard: return 3;
    case Source::Label: return 1;
    }
    return 1;
}

QString GetDesTipoPeso(int32_t kind)
{
    switch (kind) {
    case 1: return QStringLiteral("INSERIMENTO DA SCANNER");
    case 2: return QStringLiteral("INSERIMENTO RILEVATO");
    case 3: return QStringLiteral("INSERIMENTO MANUALE");
    case 101: return QStringLiteral("VENDITA COMPLESSIVA");
    default: return QStringLiteral("INSERIMENTO NON CODIFICATO");
    }
}

QString CalcPesoNetto(const QString& gross, const QString& scrap)
{
    const double g = basic::Val(basic::Variant(gross));
    const double s = basic::Val(basic::Variant(scrap));
    const double net = s > 0 ? g - std::floor(g * s / 100.0) : g;
    return basic::CStr(basic::Variant(net));
}

}  // namespace talvero::common
