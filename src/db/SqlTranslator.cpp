#include "db/SqlTranslator.h"

#include "db/ErrorMap.h"
#include "db/SqlTokenizer.h"

#include <QSet>
#include <algorithm>

namespace talvero::db {

namespace {

using T = SqlToken::Type;

[[noreturn]] void syntax(const QString& detail) { throw makeError(DbFault::Syntax, {}, detail); }

// Functions of the old dialect, registered under "jet_<name>" (SqlFunctions.cpp) so that they never
// meet SQLite's own functions or keywords of the same name (LEFT, FORMAT, DATE).
const QSet<QString>& renamedFunctions()
{
    static const QSet<QString> names = {
        QStringLiteral("val"),        QStringLiteral("nz"),     QStringLiteral("mid"),    QStringLiteral("left"),
        QStringLiteral("right"),      QStringLiteral("len"),    QStringLiteral("ucase"),  QStringLiteral("lcase"),
        QStringLiteral("trim"),       QStringLiteral("ltrim"),  QStringLiteral("rtrim"),  QStringLiteral("int"),
        QStringLiteral("fix"),        QStringLiteral("clng"),   QStringLiteral("cint"),   QStringLiteral("cdbl"),
        QStringLiteral("csng"),       QStringLiteral("cstr"),   QStringLiteral("format"), QStringLiteral("cdate"),
        QStringLiteral("datevalue"),  QStringLiteral("year"),   QStringLiteral("month"),  QStringLiteral("day"),
        QStringLiteral("hour"),       QStringLiteral("minute"), QStringLiteral("second"), QStringLiteral("now"),
        QStringLiteral("date"),       QStringLiteral("time"),   QStringLiteral("str"),    QStringLiteral("instr"),
        QStringLiteral("sgn"),        QStringLiteral("isnull"), QStringLiteral("space"),  QStringLiteral("string"),
        QStringLiteral("dateserial"),
    };
    return names;
}

// Words that end the operand of a & chain.
const QSet<QString>& operandStops()
{
    static const QSet<QString> words = {
        QStringLiteral("AND"),      QStringLiteral("OR"),     QStringLiteral("NOT"),    QStringLiteral("XOR"),
        QStringLiteral("SELECT"),   QStringLiteral("FROM"),   QStringLiteral("WHERE"),  QStringLiteral("SET"),
        QStringLiteral("VALUES"),   QStringLiteral("AS"),     QStringLiteral("THEN"),   QStringLiteral("ELSE"),
        QStringLiteral("WHEN"),     QStringLiteral("CASE"),   QStringLiteral("END"),    QStringLiteral("ON"),
        QStringLiteral("HAVING"),   QStringLiteral("BY"),     QStringLiteral("GROUP"),  QStringLiteral("ORDER"),
        QStringLiteral("LIKE"),     QStringLiteral("IS"),     QStringLiteral("IN"),     QStringLiteral("BETWEEN"),
        QStringLiteral("DISTINCT"), QStringLiteral("ALL"),    QStringLiteral("UNION"),  QStringLiteral("INTO"),
        QStringLiteral("JOIN"),     QStringLiteral("INNER"),  QStringLiteral("LEFT"),   QStringLiteral("RIGHT"),
        QStringLiteral("OUTER"),    QStringLiteral("ASC"),    QStringLiteral("DESC"),   QStringLiteral("LIMIT"),
        QStringLiteral("TOP"),      QStringLiteral("UPDATE"), QStringLiteral("DELETE"), QStringLiteral("INSERT"),
    };
    return words;
}

bool isComparison(const SqlToken& t)
{
    if (t.type != T::Op)
        return false;
    static const QSet<QString> ops = {QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("!="),
                                      QStringLiteral("<"),  QStringLiteral(">"),  QStringLiteral("<="),
                                      QStringLiteral(">="), QStringLiteral("==")};
    return ops.contains(t.text);
}

bool endsOperand(const SqlTokens& all, qsizetype i)
{
    const SqlToken& t = all[i];
    switch (t.type) {
    case T::Comma:
    case T::Semi: return true;
    case T::Op: return isComparison(t) || t.text == QLatin1String("&");
    case T::Word:  // LEFT( is a function, LEFT JOIN a keyword
        return operandStops().contains(t.raw.toUpper()) && !(i + 1 < all.size() && all[i + 1].type == T::Open);
    default: return false;
    }
}

bool isAmpersand(const SqlToken& t) { return t.type == T::Op && t.text == QLatin1String("&"); }

// The closing parenthesis of every opening one (-1 elsewhere), in one pass.
QList<qsizetype> closings(const SqlTokens& t)
{
    QList<qsizetype> close(t.size(), -1);
    QList<qsizetype> open;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i].type == T::Open) {
            open.append(i);
        } else if (t[i].type == T::Close) {
            if (open.isEmpty())
                syntax(QStringLiteral("parentesi"));
            close[open.takeLast()] = i;
        }
    }
    if (!open.isEmpty())
        syntax(QStringLiteral("parentesi"));
    return close;
}

// Copies the tokens [from, to) of one parenthesis level into out, each & chain as a jet_cat call;
// the levels inside are copied (and rewritten) as they come, so every token is read once.
void concatenationLevel(const SqlTokens& t, const QList<qsizetype>& close, qsizetype from, qsizetype to, SqlTokens& out)
{
    qsizetype operand = out.size();  // where the current operand begins in out
    qsizetype chain = -1;  // where the current & chain begins, -1 for none
    bool empty = true;  // the current operand has no token yet
    const auto endChain = [&] {
        if (chain < 0)
            return;
        if (empty)
            syntax(QStringLiteral("& senza operando"));
        out.insert(chain, {T::Open, QStringLiteral("("), {}});
        out.insert(chain, {T::Word, QStringLiteral("jet_cat"), QStringLiteral("jet_cat")});
        out.append({T::Close, QStringLiteral(")"), {}});
        chain = -1;
    };
    for (qsizetype i = from; i < to; ++i) {
        if (t[i].type == T::Open) {
            out.append(t[i]);
            concatenationLevel(t, close, i + 1, close[i], out);
            out.append(t[close[i]]);
            i = close[i];
            empty = false;
        } else if (isAmpersand(t[i])) {
            if (empty)
                syntax(QStringLiteral("& senza operando"));
            if (chain < 0)
                chain = operand;
            out.append({T::Comma, QStringLiteral(","), {}});
            empty = true;
        } else if (endsOperand(t, i)) {
            endChain();
            out.append(t[i]);
            operand = out.size();
            empty = true;
        } else {
            out.append(t[i]);
            empty = false;
        }
    }
    endChain();
}

// a & b & c  ->  jet_cat(a, b, c): & binds below arithmetic and treats Null as empty text.
void rewriteConcatenation(SqlTokens& t)
{
    if (std::none_of(t.cbegin(), t.cend(), isAmpersand))
        return;
    SqlTokens out;
    out.reserve(t.size() + 8);
    concatenationLevel(t, closings(t), 0, t.size(), out);
    t = std::move(out);
}

bool isDefinitionWord(const SqlToken& t)
{
    return t.isWord("INTO") || t.isWord("TABLE") || t.isWord("INDEX") || t.isWord("ON") || t.isWord("FROM")
        || t.isWord("JOIN") || t.isWord("UPDATE") || t.isWord("VIEW");
}

void rewriteWords(SqlTokens& t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        SqlToken& tok = t[i];
        if (tok.type != T::Word)
            continue;
        const bool call = i + 1 < t.size() && t[i + 1].type == T::Open;
        const bool afterDot = i > 0 && t[i - 1].type == T::Dot;
        QString function = tok.raw.toLower();
        if (function.endsWith(QLatin1Char('$')))  // Left$, Mid$, Format$ ...: the text-only forms
            function.chop(1);
        if (call && !afterDot && !(i > 0 && isDefinitionWord(t[i - 1])) && renamedFunctions().contains(function)) {
            tok.text = QLatin1String("jet_") + function;
        } else if (!call && !afterDot && tok.isWord("TRUE")) {
            tok = {T::Number, QStringLiteral("-1"), QStringLiteral("-1")};
        } else if (!call && !afterDot && tok.isWord("FALSE")) {
            tok = {T::Number, QStringLiteral("0"), QStringLiteral("0")};
        } else if (tok.isWord("MOD")) {
            tok = {T::Op, QStringLiteral("%"), QStringLiteral("%")};
        }
    }
    for (SqlToken& tok : t)
        if (tok.type == T::Op && tok.text == QLatin1String("\\"))
            tok.text = QStringLiteral("/");  // whole-number division on whole numbers
}

// DELETE * FROM t -> DELETE FROM t
void rewriteDeleteStar(SqlTokens& t)
{
    if (t.size() > 2 && t[0].isWord("DELETE") && t[1].type == T::Op && t[1].text == QLatin1String("*"))
        t.removeAt(1);
}

// SELECT [DISTINCT] TOP n ... -> SELECT [DISTINCT] ... LIMIT n, at the end of the SELECT's level.
void rewriteTop(SqlTokens& t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!t[i].isWord("SELECT"))
            continue;
        qsizetype k = i + 1;
        if (k < t.size() && t[k].isWord("DISTINCTROW"))
            t.removeAt(k);  // rows of one table are distinct already
        if (k < t.size() && (t[k].isWord("DISTINCT") || t[k].isWord("ALL")))
            ++k;
        if (!(k + 1 < t.size() && t[k].isWord("TOP") && t[k + 1].type == T::Number))
            continue;
        const QString count = t[k + 1].text;
        t.remove(k, 2);
        int depth = 0;
        qsizetype end = k;
        for (; end < t.size(); ++end) {
            if (t[end].type == T::Open)
                ++depth;
            else if (t[end].type == T::Close && --depth < 0)
                break;
            else if (t[end].type == T::Semi && depth == 0)
                break;
        }
        t.insert(end, {T::Number, count, count});
        t.insert(end, {T::Word, QStringLiteral("LIMIT"), QStringLiteral("LIMIT")});
    }
}

void dropTrailingSemicolons(SqlTokens& t)
{
    while (!t.isEmpty() && t.last().type == T::Semi)
        t.removeLast();
}

QString rowsSql(SqlTokens t)
{
    rewriteDeleteStar(t);
    rewriteTop(t);
    rewriteWords(t);
    rewriteConcatenation(t);
    return joinTokens(t);
}

// Reads the definitions of a statement with a small cursor over the tokens.
class DefinitionReader {
public:
    explicit DefinitionReader(const SqlTokens& t) : t_(t) {}

    bool atEnd() const { return i_ >= t_.size(); }
    bool peekWord(const char* w) const { return !atEnd() && t_[i_].isWord(w); }
    bool peek(T type) const { return !atEnd() && t_[i_].type == type; }
    bool acceptWord(const char* w)
    {
        if (!peekWord(w))
            return false;
        ++i_;
        return true;
    }
    bool accept(T type)
    {
        if (!peek(type))
            return false;
        ++i_;
        return true;
    }
    void expectWord(const char* w)
    {
        if (!acceptWord(w))
            syntax(QStringLiteral("atteso %1").arg(QLatin1String(w)));
    }
    void expect(T type, const char* what)
    {
        if (!accept(type))
            syntax(QStringLiteral("atteso %1").arg(QLatin1String(what)));
    }
    QString name()
    {
        if (atEnd() || (t_[i_].type != T::Word && t_[i_].type != T::Name))
            syntax(QStringLiteral("atteso un nome"));
        return t_[i_++].raw;
    }
    void expectEnd()
    {
        if (!atEnd())
            syntax(QStringLiteral("testo in più: %1").arg(joinTokens(t_, i_)));
    }
    qsizetype position() const { return i_; }

    // name TYPE[(n)] [NULL | NOT NULL] [DEFAULT value]
    ColumnSpec column()
    {
        ColumnSpec c;
        c.name = name();
        const QString word = name();
        c.type = canonicalType(word);
        if (c.type.isEmpty())
            syntax(QStringLiteral("tipo sconosciuto %1").arg(word));
        if (accept(T::Open)) {
            if (!peek(T::Number))
                syntax(QStringLiteral("ampiezza"));
            c.width = t_[i_++].text.toInt();
            expect(T::Close, ")");
        }
        if (c.type == QLatin1String("STRING") || (c.type == QLatin1String("TEXT") && c.width == 0))
            c.width = 255;
        while (!atEnd() && !peek(T::Comma) && !peek(T::Close)) {
            if (acceptWord("NOT")) {
                expectWord("NULL");
                c.notNull = true;
            } else if (acceptWord("NULL")) {
                c.notNull = false;
            } else if (acceptWord("DEFAULT")) {
                SqlTokens value;
                if (accept(T::Op))  // a signed number
                    value.append(t_[i_ - 1]);
                if (atEnd())
                    syntax(QStringLiteral("DEFAULT"));
                value.append(t_[i_++]);
                c.defaultSql = joinTokens(value).remove(QLatin1Char(' '));
            } else {
                syntax(QStringLiteral("vincolo %1").arg(t_[i_].text));
            }
        }
        return c;
    }

private:
    const SqlTokens& t_;
    qsizetype i_ = 0;
};

Translation createTable(DefinitionReader& r)
{
    Translation out;
    out.kind = Translation::Kind::CreateTable;
    out.table = r.name();
    r.expect(T::Open, "(");
    do {
        out.columns.append(r.column());
    } while (r.accept(T::Comma));
    r.expect(T::Close, ")");
    r.expectEnd();
    return out;
}

Translation createIndex(DefinitionReader& r, bool unique)
{
    Translation out;
    out.kind = Translation::Kind::CreateIndex;
    out.unique = unique;
    out.object = r.name();
    r.expectWord("ON");
    out.table = r.name();
    r.expect(T::Open, "(");
    do {
        QString key = quoteIdentifier(r.name());
        if (r.acceptWord("DESC"))
            key += QLatin1String(" DESC");
        else
            r.acceptWord("ASC");
        out.names.append(key);
    } while (r.accept(T::Comma));
    r.expect(T::Close, ")");
    if (r.acceptWord("WITH")) {  // WITH PRIMARY / DISALLOW NULL / IGNORE NULL: a unique key at most
        while (!r.atEnd())
            if (r.name().compare(QLatin1String("PRIMARY"), Qt::CaseInsensitive) == 0)
                out.unique = true;
    }
    r.expectEnd();
    return out;
}

Translation alterTable(DefinitionReader& r)
{
    Translation out;
    out.table = r.name();
    if (r.acceptWord("ADD")) {
        out.kind = Translation::Kind::AddColumns;
        r.acceptWord("COLUMN");
        do {
            out.columns.append(r.column());
        } while (r.accept(T::Comma));
    } else if (r.acceptWord("ALTER")) {
        out.kind = Translation::Kind::AlterColumn;
        r.acceptWord("COLUMN");
        out.columns.append(r.column());
    } else if (r.acceptWord("DROP")) {
        out.kind = Translation::Kind::DropColumns;
        r.acceptWord("COLUMN");
        do {
            out.names.append(r.name());
        } while (r.accept(T::Comma));
    } else {
        syntax(QStringLiteral("ALTER TABLE"));
    }
    r.expectEnd();
    return out;
}

Translation definition(const SqlTokens& t)
{
    DefinitionReader r(t);
    Translation out;
    if (r.acceptWord("CREATE")) {
        if (r.acceptWord("TABLE"))
            return createTable(r);
        const bool unique = r.acceptWord("UNIQUE");
        if (r.acceptWord("INDEX"))
            return createIndex(r, unique);
        if (!unique && r.acceptWord("VIEW")) {
            out.kind = Translation::Kind::CreateView;
            out.object = r.name();
            const qsizetype bodyStart = r.position();
            SqlTokens head = t.mid(0, bodyStart);
            head[2] = {T::Name, quoteIdentifier(out.object), out.object};
            out.sql = joinTokens(head) + QLatin1Char(' ') + rowsSql(t.mid(bodyStart));
            return out;
        }
        syntax(QStringLiteral("CREATE"));
    }
    if (r.acceptWord("DROP")) {
        if (r.acceptWord("INDEX")) {
            out.kind = Translation::Kind::DropIndex;
            out.object = r.name();
            r.expectWord("ON");
            out.table = r.name();
        } else if (r.acceptWord("TABLE")) {
            out.kind = Translation::Kind::DropTable;
            out.table = r.name();
        } else if (r.acceptWord("VIEW")) {
            out.kind = Translation::Kind::DropView;
            out.object = r.name();
        } else {
            syntax(QStringLiteral("DROP"));
        }
        r.expectEnd();
        return out;
    }
    r.expectWord("ALTER");
    r.expectWord("TABLE");
    return alterTable(r);
}

}  // namespace

QString storedIndexName(const QString& table, const QString& index)
{
    return table.toUpper() + QLatin1Char('$') + index.toUpper();
}

Translation translate(const QString& statement)
{
    SqlTokens tokens = tokenize(statement);
    dropTrailingSemicolons(tokens);
    if (tokens.isEmpty())
        syntax(QStringLiteral("istruzione vuota"));
    // One statement per text, as the old engine required: a second one would be left unrun.
    for (const SqlToken& t : tokens)
        if (t.type == T::Semi)
            syntax(QStringLiteral("caratteri dopo la fine dell'istruzione SQL"));
    const SqlToken& first = tokens.first();
    if (first.isWord("CREATE") || first.isWord("DROP") || first.isWord("ALTER"))
        return definition(tokens);
    Translation out;
    out.sql = rowsSql(std::move(tokens));
    return out;
}

}  // namespace talvero::db
