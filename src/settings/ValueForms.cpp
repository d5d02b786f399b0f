#include "settings/ValueForms.h"

#include "platform/basic/Conversions.h"

namespace talvero::settings {

int16_t ToNumber(const QString& text) { return basic::CInt(basic::Val(text)); }

int32_t ToLongNumber(const QString& text) { return basic::CLng(basic::Val(text)); }

QString ToNumberText(const QString& text)
{
    const double value = basic::Val(text);
    return basic::CStr(value == 0 ? 0.0 : value);  // no "-0"
}

bool ToTruth(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    return basic::CBool(t);  // a text that is no number: error 13
}

}  // namespace talvero::settings
