#include "db/SqlTokenizer.h"

#include "db/ColumnType.h"
#include "db/DateText.h"
#include "db/ErrorMap.h"

namespace talvero::db {

namespace {

QString sqlString(const QString& value)
{
    QString q = value;
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

[[noreturn]] void syntax(const QString& detail) { throw makeError(DbFault::Syntax, {}, detail); }

// Reads a quoted run starting at `i` (on the opening quote); doubled quotes stand for one.
QString readQuoted(const QString& s, qsizetype& i, QChar quote)
{
    QString value;
    ++i;
    while (true) {
        if (i >= s.size())
            syntax(QStringLiteral("testo non chiuso"));
        if (s[i] == quote) {
            if (i + 1 < s.size() && s[i + 1] == quote) {
                value += quote;
                i += 2;
                continue;
            }
            ++i;
            return value;
        }
        value += s[i++];
    }
}

SqlToken dateToken(const QString& literal)
{
    const auto date = parseDateLiteral(literal);
    if (!date)
        syntax(QStringLiteral("data non valida #%1#").arg(literal));
    const QString iso = isoDateText(*date);
    return {SqlToken::Type::String, sqlString(iso), iso};
}

// {d 'yyyy-mm-dd'}, {ts 'yyyy-mm-dd hh:mm:ss'}, {t 'hh:mm:ss'}
SqlToken escapeToken(const QString& s, qsizetype& i)
{
    const qsizetype close = s.indexOf(QLatin1Char('}'), i);
    if (close < 0)
        syntax(QStringLiteral("{ non chiusa"));
    const QString inner = s.mid(i + 1, close - i - 1).trimmed();
    i = close + 1;
    const qsizetype quote = inner.indexOf(QLatin1Char('\''));
    const QString kind = inner.left(quote).trimmed().toLower();
    if (quote < 0 || !inner.endsWith(QLatin1Char('\''))
        || (kind != QLatin1String("d") && kind != QLatin1String("ts") && kind != QLatin1String("t")))
        syntax(QStringLiteral("{%1}").arg(inner));
    QString value = inner.mid(quote + 1, inner.size() - quote - 2);
    auto date = parseIsoDate(value.left(19));
    if (!date)
        date = parseDateLiteral(value);
    if (!date)
        syntax(QStringLiteral("{%1}").arg(inner));
    const QString iso = isoDateText(*date);
    return {SqlToken::Type::String, sqlString(iso), iso};
}

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

}  // namespace

bool SqlToken::isWord(const char* word) const
{
    return type == Type::Word && raw.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

SqlTokens tokenize(const QString& s)
{
    SqlTokens out;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('\'')) {
            const QString v = readQuoted(s, i, c);
            out.append({SqlToken::Type::String, sqlString(v), v});
        } else if (c == QLatin1Char('"')) {  // a string in the old dialect
            const QString v = readQuoted(s, i, c);
            out.append({SqlToken::Type::String, sqlString(v), v});
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = s.indexOf(QLatin1Char(']'), i);
            if (close < 0)
                syntax(QStringLiteral("[ non chiusa"));
            const QString name = s.mid(i + 1, close - i - 1);
            out.append({SqlToken::Type::Name, quoteIdentifier(name), name});
            i = close + 1;
        } else if (c == QLatin1Char('#')) {
            const qsizetype close = s.indexOf(QLatin1Char('#'), i + 1);
            if (close < 0)
                syntax(QStringLiteral("# non chiuso"));
            out.append(dateToken(s.mid(i + 1, close - i - 1)));
            i = close + 1;
        } else if (c == QLatin1Char('{')) {
            out.append(escapeToken(s, i));
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
            const qsizetype start = i;
            while (i < n && (s[i].isDigit() || s[i] == QLatin1Char('.')))
                ++i;
            if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E')) && i + 1 < n
                && (s[i + 1].isDigit()
                    || ((s[i + 1] == QLatin1Char('+') || s[i + 1] == QLatin1Char('-')) && i + 2 < n
                        && s[i + 2].isDigit()))) {
                i += 2;
                while (i < n && s[i].isDigit())
                    ++i;
            }
            const QString t = s.mid(start, i - start);
            out.append({SqlToken::Type::Number, t, t});
        } else if (isWordChar(c)) {
            const qsizetype start = i;
            while (i < n && isWordChar(s[i]))
                ++i;
            const QString w = s.mid(start, i - start);
            out.append({SqlToken::Type::Word, w, w});
        } else if (c == QLatin1Char('(')) {
            out.append({SqlToken::Type::Open, QStringLiteral("("), {}});
            ++i;
        } else if (c == QLatin1Char(')')) {
            out.append({SqlToken::Type::Close, QStringLiteral(")"), {}});
            ++i;
        } else if (c == QLatin1Char(',')) {
            out.append({SqlToken::Type::Comma, QStringLiteral(","), {}});
            ++i;
        } else if (c == QLatin1Char(';')) {
            out.append({SqlToken::Type::Semi, QStringLiteral(";"), {}});
            ++i;
        } else if (c == QLatin1Char('.')) {
            out.append({SqlToken::Type::Dot, QStringLiteral("."), {}});
            ++i;
        } else if (c == QLatin1Char('?')) {
            out.append({SqlToken::Type::Param, QStringLiteral("?"), {}});
            ++i;
        } else {
            static const char* const twoChar[] = {"<=", ">=", "<>", "!=", "||", "=="};
            QString op(c);
            for (const char* t : twoChar)
                if (s.mid(i, 2) == QLatin1String(t))
                    op = QLatin1String(t);
            if (QStringLiteral("=<>+-*/\\&%|!").indexOf(c) < 0)
                syntax(QStringLiteral("carattere '%1'").arg(c));
            i += op.size();
            out.append({SqlToken::Type::Op, op, op});
        }
    }
    return out;
}

QString joinTokens(const SqlTokens& tokens, qsizetype begin, qsizetype end)
{
    if (end < 0)
        end = tokens.size();
    QString out;
    out.reserve(128);
    for (qsizetype i = begin; i < end; ++i) {
        const SqlToken& t = tokens[i];
        const bool glue = t.type == SqlToken::Type::Dot || (i > begin && tokens[i - 1].type == SqlToken::Type::Dot);
        if (i > begin && !glue)
            out += QLatin1Char(' ');
        out += t.text;
    }
    return out;
}

}  // namespace talvero::db
