#include "common/XmlEntities.h"

#include "platform/basic/Strings.h"
#include "platform/basic/BasicError.h"
#include "common/AnsiText.h"
#include "platform/files/Windows1252.h"
#include "platform/ui/Ui.h"

#include <algorithm>

namespace talvero::common {

namespace {
// Whether the table gives the character a reference: an entry of more than blanks.
bool hasReference(const QString& entry)
{
    return std::any_of(entry.cbegin(), entry.cend(), [](QChar c) { return c != u' '; });
}
}  // namespace

QString EncodeXmlText(const basic::Variant& value)
{
    QString out;
    try {
        if (!value.isNull()) {
            const QString text = value.toString();
            const QByteArray codes = AnsiBytes(text);
            // The characters between two references go over as one run; a text without any
            // is the text itself.
            qsizetype run = 0;
            const auto reference = [&](qsizetype i, QLatin1StringView entity, int code) {
                if (out.isEmpty())
                    out.reserve(text.size() + 16);
                out += QStringView(text).sliced(run, i - run);
                run = i + 1;
                if (code < 0) {
                    out += entity;
                    return;
                }
                out += QLatin1StringView("&#");
                out += QString::number(code);
                out += QLatin1Char(';');
            };
            for (qsizetype i = 0; i < text.size(); ++i) {
                const auto code = static_cast<unsigned char>(codes[i]);
                if (text.at(i) == QLatin1Char('|'))
                    reference(i, QLatin1StringView("&#xA;"), -1);
                else if (hasReference(Iso8859Table[code]))
                    reference(i, {}, code);
            }
            if (run == 0)
                out = text;
            else
                out += QStringView(text).sliced(run);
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
