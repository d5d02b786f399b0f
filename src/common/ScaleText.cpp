#include "common/ScaleText.h"

#include "platform/basic/BasicError.h"
#include "common/AnsiText.h"
#include "state/Setup.h"

namespace talvero::common {

QString ConvertScaleMarkup(const QString& text)
{
    static const QString escapes = QStringLiteral("123456789ABCDEFGHIJK");
    QString r = text;
    for (int marker = 211; marker <= 230; ++marker) {
        const qsizetype at = r.indexOf(AnsiChar(static_cast<unsigned char>(marker)));
        if (at >= 0)
            r.replace(at, 1, QString(QChar(5)) + escapes.at(marker - 211));
    }
    return r;
}

QString StripNonAscii(const QString& text)
{
    QString r;
    r.reserve(text.size());
    for (QChar c : text)
        if (c.unicode() >= 1 && c.unicode() <= 126)
            r += c;
    return r;
}

void SplitEan128Field(QString& text, QString& field, int16_t maxLen)
{
    const int sepCode = settings::setup().EAN128CharSeparator;
    if (sepCode < 0 || sepCode > 255 || maxLen < 0)
        basic::raiseError(basic::err::InvalidProcedureCall);
    const QChar sep = AnsiChar(static_cast<unsigned char>(sepCode));
    qsizetype p = text.indexOf(sep) + 1;  // position from 1, 0 when missing
    if (p == 0) {
        if (text.size() > maxLen) {
            field = text.left(maxLen);
            text = text.mid(maxLen);
        } else {
            field = text;
            text.clear();
        }
        return;
    }
    if (p > maxLen + 1)
        p = maxLen + 1;
    field = text.left(p - 1);
    text = text.mid(p - 1);
}

QString TextBeforeTag(const QString& text)
{
    const qsizetype p = text.indexOf(QLatin1Char('<'));
    return p > 0 ? text.left(p) : QString();
}

QString TextFromTag(const QString& text)
{
    const qsizetype p = text.indexOf(QLatin1Char('<'));
    return p > 0 ? text.mid(p) : text;
}

QString TrimRightSet(const QString& text, const QString& set)
{
    qsizetype n = text.size();
    while (n > 0 && set.contains(text.at(n - 1)))
        --n;
    return text.left(n);
}

}  // namespace talvero::common
