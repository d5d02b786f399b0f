#include "common/TextHelpers.h"

#include "common/AnsiText.h"
#include "common/ErrorBox.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"

#include <QStringList>
#include <limits>

namespace talvero::common {

using basic::BasicError;

QString SplitStringa(const QString& text, int16_t index)
{
    const QStringList fields = text.isEmpty() ? QStringList() : text.split(QLatin1Char('|'));
    if (index < 0 || index >= fields.size()) {
        ui::Beep();
        return {};
    }
    ui::SetHourglass(false);
    return fields.at(index);
}

QString CReateNumZero(const QString& text, const QString& fill, int32_t width)
{
    const ui::HourglassScope busy;
    QString result;
    try {
        const QString t = basic::Trim(text);
        if (t.size() <= width)
            result = basic::String(static_cast<int>(width - t.size()), fill) + t;
    } catch (const BasicError& e) {
        Show(ErrorBoxForm::ProcedureErrorBlank(), QStringLiteral("CReateNumZero"), e);
    }
    return result;
}

bool ControlEAN(int16_t& badPos, const QString& allowed, const QString& text, int32_t count)
{
    const ui::HourglassScope busy;
    bool result = true;
    try {
        const int16_t n = basic::CInt(basic::Variant(count));
        for (int32_t i = 1; i <= n; ++i) {
            const QString c = text.mid(i - 1, 1);
            const bool found = c.isEmpty() ? !allowed.isEmpty() : allowed.contains(c);
            if (!found) {
                badPos = static_cast<int16_t>(i);
                result = false;
                break;
            }
            if (i == std::numeric_limits<int16_t>::max())
                basic::raiseError(basic::err::Overflow);  // the old 16-bit counter passing 32767
        }
    } catch (const BasicError& e) {
        result = false;
        Show(ErrorBoxForm::ProcedureErrorBlank(), QStringLiteral("ControlEAN"), e);
    }
    return result;
}

QString ReplaceCharCode(const QString& text, int16_t from, int16_t to)
{
    if (to < 0 || to > 255)
        return text;
    const QByteArray codes = AnsiBytes(text);
    QString r = text;
    for (qsizetype i = 0; i < r.size(); ++i)
        if (static_cast<unsigned char>(codes[i]) == from)
            r[i] = AnsiChar(static_cast<unsigned char>(to));
    return r;
}

QString TranslateHighChars(const QString& text)
{
    const auto& table = settings::setup().HighCharTable;
    int n = table[0];
    if (n == 0)
        return text;
    QString r = text;
    for (int c = 128; c <= 255; ++c) {
        const int target = table[c];
        if (target <= 0)
            continue;
        if (target > 255)
            basic::raiseError(basic::err::InvalidProcedureCall);  // no character of that code
        r.replace(AnsiChar(static_cast<unsigned char>(c)), AnsiChar(static_cast<unsigned char>(target)));
        if (--n == 0)
            break;
    }
    return r;
}

}  // namespace talvero::common
