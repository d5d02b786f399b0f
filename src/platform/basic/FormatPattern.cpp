#include "platform/basic/FormatPattern.h"

namespace talvero::basic::pattern {

bool readLiteral(const QString& pattern, qsizetype& i, QString& out)
{
    if (pattern[i] == u'\\') {
        if (i + 1 < pattern.size())
            out += pattern[i + 1];
        i += 2;
        return true;
    }
    if (pattern[i] == u'"') {
        const qsizetype end = pattern.indexOf(u'"', i + 1);
        const qsizetype stop = end < 0 ? pattern.size() : end;
        out += pattern.mid(i + 1, stop - i - 1);
        i = stop + 1;
        return true;
    }
    return false;
}

QStringList sections(const QString& pattern)
{
    QStringList result{QString()};
    for (qsizetype i = 0; i < pattern.size();) {
        const qsizetype from = i;
        QString ignored;
        if (readLiteral(pattern, i, ignored)) {
            result.back() += pattern.mid(from, i - from);
            continue;
        }
        if (pattern[i] == u';')
            result.append(QString());
        else
            result.back() += pattern[i];
        ++i;
    }
    return result;
}

bool isDatePattern(const QString& pattern)
{
    for (qsizetype i = 0; i < pattern.size();) {
        QString ignored;
        if (readLiteral(pattern, i, ignored))
            continue;
        if (QStringLiteral("dmyhnsDMYHNS").contains(pattern[i]))
            return true;
        ++i;
    }
    return false;
}

}  // namespace talvero::basic::pattern
