#include "XmlLineSplit.h"

#include <QRegularExpression>

namespace talvero::scalesim {

QStringList OneTagPerLine(const QStringList& lines)
{
    static const QRegularExpression token(QStringLiteral("<([A-Za-z_][A-Za-z0-9_]*)>[^<]*</\\1>|<[^>]+>|[^<]+"));
    QStringList out;
    for (const QString& line : lines) {
        for (auto it = token.globalMatch(line); it.hasNext();) {
            const QString part = it.next().captured().trimmed();
            if (!part.isEmpty())
                out << part;
        }
    }
    return out;
}

}  // namespace talvero::scalesim
