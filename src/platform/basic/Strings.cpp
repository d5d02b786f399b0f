#include "platform/basic/Strings.h"

#include "platform/basic/BasicError.h"

namespace talvero::basic {

namespace {

void requireAtLeast(long value, long minimum)
{
    if (value < minimum)
        raiseError(err::InvalidProcedureCall);
}

}  // namespace

QString Mid(const QString& text, int start)
{
    requireAtLeast(start, 1);
    return start > text.size() ? QString() : text.mid(start - 1);
}

QString Mid(const QString& text, int start, int length)
{
    requireAtLeast(start, 1);
    requireAtLeast(length, 0);
    return start > text.size() ? QString() : text.mid(start - 1, length);
}

QString Left(const QString& text, int length)
{
    requireAtLeast(length, 0);
    return text.left(length);
}

QString Right(const QString& text, int length)
{
    requireAtLeast(length, 0);
    return text.right(length);
}

int Len(const QString& text) { return static_cast<int>(text.size()); }

int InStr(const QString& text, const QString& find) { return InStr(1, text, find); }

int InStr(int start, const QString& text, const QString& find, Compare compare)
{
    requireAtLeast(start, 1);
    if (text.isEmpty() || start > text.size())
        return 0;
    if (find.isEmpty())
        return start;
    const auto cs = compare == Compare::Text ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return static_cast<int>(text.indexOf(find, start - 1, cs)) + 1;
}

QString LTrim(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

QString RTrim(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

QString Trim(const QString& text) { return LTrim(RTrim(text)); }
QString UCase(const QString& text) { return text.toUpper(); }
QString LCase(const QString& text) { return text.toLower(); }

QString Space(int count) { return String(count, u' '); }

QString String(int count, QChar character)
{
    requireAtLeast(count, 0);
    return QString(count, character);
}

QString String(int count, const QString& character)
{
    if (character.isEmpty())
        raiseError(err::InvalidProcedureCall);
    return String(count, character.front());
}

QString Joined(std::initializer_list<QStringView> parts)
{
    qsizetype size = 0;
    for (const QStringView part : parts)
        size += part.size();
    QString text;
    text.reserve(size);
    for (const QStringView part : parts)
        text.append(part);
    return text;
}

}  // namespace talvero::basic
