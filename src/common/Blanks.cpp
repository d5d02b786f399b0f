#include "common/Blanks.h"

namespace talvero::common {

QString RTrimBlanks(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n);
}

QString TrimBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    return RTrimBlanks(text.mid(start));
}

}  // namespace talvero::common
