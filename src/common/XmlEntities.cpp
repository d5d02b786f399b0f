#include "common/XmlEntities.h"

#include "platform/basic/Strings.h"
#include "platform/basic/BasicError.h"
#include "common/AnsiText.h"
#include "platform/files/Windows1252.h"
#include "platform/ui/Ui.h"

namespace talvero::common {

QString EncodeXmlText(const basic::Variant& value)
{
    QString out;
    try {
        if (!value.isNull()) {
            const QString text = value.toString();
            const QByteArray codes = AnsiBytes(text);
            out.reserve(text.size());
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar c = text.at(i);
                const auto code = static_cast<unsigned char>(codes[i]);
                if (c == QLatin1Char('|'))
                    out += QStringLiteral("&#xA;");
                else if (!basic::Trim(Iso8859Table[code]).isEmpty())
                    out += QStringLiteral("&#") + QString::number(code) + QLatin1Char(';');
                else
                    out += c;
            }
        }
    } catch (const basic::BasicError&) {
        // the text built so far
    }
    ui::SetHourglass(false);
    return out;
}

namespace {
// The character of a reference's code.
QString referenceChar(qint64 code)
{
    if (code >= 0 && code <= 255)
        return files::FromWindows1252(QByteArray(1, static_cast<char>(code)));
    if (code > 0x10FFFF)
        return QStringLiteral("?");
    const QString c = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    return files::ToWindows1252(c) == QByteArray("?") ? QStringLiteral("?") : c;
}

qint64 leadingNumber(const QString& digits, int base)
{
    qint64 value = 0;
    for (QChar c : digits) {
        const int d = c.isDigit() ? c.digitValue()
            : (base == 16 && c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))
            ? c.toLower().unicode() - 'a' + 10
            : -1;
        if (d < 0 || d >= base)
            break;
        value = value * base + d;
        if (value > 0x10FFFF)
            return 0x110000;
    }
    return value;
}
}  // namespace

QString DecodeXmlText(const QString& text)
{
    const QStringList parts = text.split(QStringLiteral("&#"));
    QString out = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const qsizetype end = part.indexOf(QLatin1Char(';'));
        if (end < 0)
            basic::raiseError(basic::err::InvalidProcedureCall);
        const QString reference = part.left(end);
        const bool hex = reference.startsWith(QLatin1Char('x')) || reference.startsWith(QLatin1Char('X'));
        out += referenceChar(hex ? leadingNumber(reference.mid(1), 16) : leadingNumber(reference.trimmed(), 10));
        out += part.mid(end + 1);
    }
    return out;
}

}  // namespace talvero::common
