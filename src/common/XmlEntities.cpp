#include "common/XmlEntities.h"

#include "platform/basic/Strings.h"
#include "platform/basic/BasicError.h"
#include "common/AnsiText.h"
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

}  // namespace talvero::common
