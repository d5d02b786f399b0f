#include "common/XmlEntities.h"

#include "common/Blanks.h"
#include "platform/basic/BasicError.h"
#include "platform/inifile/Windows1252.h"
#include "platform/ui/Ui.h"

namespace talvero::common {

std::array<QString, 256> Iso8859Table;

QString EncodeXmlText(const basic::Variant& value)
{
    QString out;
    try {
        if (!value.isNull()) {
            const QString text = value.toString();
            out.reserve(text.size());
            for (QChar c : text) {
                const unsigned char code = inifile::ansiByte(c);
                if (c == QLatin1Char('|'))
                    out += QStringLiteral("&#xA;");
                else if (!TrimBlanks(Iso8859Table[code]).isEmpty())
                    out += QStringLiteral("&#") + QString::number(code) + QLatin1Char(';');
                else
                    out += c;
            }
        }
    } catch (const basic::BasicError&) {
        // the text built so far
    }
    ui::ui().setHourglass(false);
    return out;
}

}  // namespace talvero::common
