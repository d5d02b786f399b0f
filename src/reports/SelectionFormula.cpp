/*
 * Translates a report selection formula into an SQL condition with "?" marks and the list of
 * values to bind, and reads single sort fields. The text is first cut into tokens, then a
 * recursive descent Parser builds the SQL bottom-up, asking the caller's ColumnResolver for each
 * column. Values never enter the SQL text, so the list must keep the order of the marks; much of
 * the parser's care goes into that. Errors leave as FormulaError.
 */
#include "reports/SelectionFormula.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

namespace talvero::reports {

namespace {

enum class Tok { Column, Text, Number, Word, Op, LParen, RParen, Comma, End };

struct Token {
    Tok kind;
    QString text;  // column "TABLE.COL", text value, number digits, word in upper case, operator
    // Zero-based offset of the token's first character; fail() adds 1 for the message.
    int pos;
};

[[noreturn]] void fail(const QString& what, int pos)
{
    throw FormulaError(QStringLiteral("Errore nella formula di selezione (carattere %1): %2").arg(pos + 1).arg(what));
}

std::vector<Token> tokenize(const QString& f)
{
    std::vector<Token> out;
    int i = 0;
    const int n = int(f.size());
    while (i < n) {
        const QChar c = f[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'{') {
            // Everything up to the next closing brace is the column name, so names may hold spaces
            // but no brace.
            const int end = int(f.indexOf(u'}', i));
            if (end < 0)
                fail(QStringLiteral("manca la parentesi graffa di chiusura"), i);
            out.push_back({Tok::Column, f.mid(i + 1, end - i - 1).trimmed(), i});
            i = end + 1;
        } else if (c == u'\'') {
            QString value;
            int j = i + 1;
            for (;; ++j) {
                if (j >= n)
                    fail(QStringLiteral("testo senza apostrofo di chiusura"), i);
                if (f[j] == u'\'') {
                    // Two apostrophes inside a text stand for one: 'dell''orto' gives dell'orto.
                    // The second is skipped here so that it does not end the text.
                    if (j + 1 < n && f[j + 1] == u'\'') {
                        value += u'\'';
                        ++j;
                        continue;
                    }
                    break;
                }
                value += f[j];
            }
            out.push_back({Tok::Text, value, i});
            // A number may begin with a point, as in .5, but a lone point is refused further down.
            // The loop accepts several points, so 1.2.3 becomes one token and is rejected later by
            // number().
            i = j + 1;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && f[i + 1].isDigit())) {
            int j = i;
            while (j < n && (f[j].isDigit() || f[j] == u'.'))
                ++j;
            out.push_back({Tok::Number, f.mid(i, j - i), i});
            i = j;
        } else if (c.isLetter()) {
            int j = i;
            while (j < n && (f[j].isLetterOrNumber() || f[j] == u'_'))
                ++j;
            // Upper case makes the keywords independent of case: "and", "And" and "AND" all match.
            out.push_back({Tok::Word, f.mid(i, j - i).toUpper(), i});
            i = j;
        } else if (c == u'(' || c == u')' || c == u',') {
            out.push_back({c == u'(' ? Tok::LParen : c == u')' ? Tok::RParen : Tok::Comma, QString(c), i});
            ++i;
        } else if (c == u'<' || c == u'>' || c == u'=') {
            // Joins just <>, <= and >= into one operator. The reversed "=<" gives two tokens and
            // fails when the second is met in place of a value.
            QString op(c);
            if (i + 1 < n && ((c == u'<' && (f[i + 1] == u'>' || f[i + 1] == u'=')) || (c == u'>' && f[i + 1] == u'=')))
                op += f[i + 1];
            out.push_back({Tok::Op, op, i});
            i += int(op.size());
        } else if (c == u'-') {
            // The sign is kept apart from the digits; operand() joins it to the number that
            // follows.
            out.push_back({Tok::Op, QStringLiteral("-"), i});
            ++i;
        } else {
            fail(QStringLiteral("carattere non ammesso \"%1\"").arg(c), i);
        }
    }
    // The closing End token lets peek() look ahead without a bounds check, even for an empty
    // formula.
    out.push_back({Tok::End, QString(), int(n)});
    return out;
}

// An operand as SQL: a resolved column (dates compared by their day) or a bound value.
struct Operand {
    QString sql;
    // Set for literals, which are bound; empty for columns, whose text is in sql.
    std::optional<basic::Variant> value;
    bool isDate = false;  // a Date(...) literal
    bool isColumn = false;
};

// Deeper formulas are refused: each level costs stack, and the statement must stay within
// SQLite's expression depth.
constexpr int kMaxNesting = 100;

// OR binds loosest, then AND, then NOT, then the comparison. Each method consumes its tokens from
// pos_, returns SQL text and appends the values for its marks to values_. The resolver is held by
// reference, so it must outlive the parser.
class Parser {
public:
    Parser(const QString& formula, const ColumnResolver& columns) : tokens_(tokenize(formula)), columns_(columns) {}

    Where run()
    {
        // An empty or blank formula is no error: it gives an empty Where without values.
        if (peek().kind == Tok::End)
            return {};
        QString sql = orExpr();
        // A complete expression followed by anything else, such as a stray closing parenthesis, is
        // refused and not silently ignored.
        if (peek().kind != Tok::End)
            fail(QStringLiteral("testo inatteso \"%1\"").arg(peek().text), peek().pos);
        return {sql, values_};
    }

    QString column(const Token& t)
    {
        // Splits at the first point, so {ART.COD} asks the resolver for ART and COD. Without a
        // point, or with one side blank, the resolver is not asked and the column counts as
        // unknown.
        const qsizetype dot = t.text.indexOf(u'.');
        const QString table = dot < 0 ? QString() : t.text.left(dot).trimmed();
        const QString col = dot < 0 ? QString() : t.text.mid(dot + 1).trimmed();
        std::optional<QString> sql;
        if (!table.isEmpty() && !col.isEmpty())
            sql = columns_(table, col);
        if (!sql)
            throw FormulaError(QStringLiteral("Colonna sconosciuta nella formula di selezione: {%1}").arg(t.text));
        return *sql;
    }

    const Token& peek() const { return tokens_[pos_]; }
    // Taking the End token moves pos_ past the last one. operand() and dateLiteral() then throw
    // using the taken token's own position and do not call peek() again.
    Token take() { return tokens_[pos_++]; }
    bool word(const char* w) const { return peek().kind == Tok::Word && peek().text == QLatin1String(w); }
    void expect(Tok kind, const char* what)
    {
        if (peek().kind != kind)
            fail(QStringLiteral("atteso %1").arg(QLatin1String(what)), peek().pos);
        ++pos_;
    }

private:
    QString orExpr() { return chain("OR", &Parser::andExpr); }
    QString andExpr() { return chain("AND", &Parser::notExpr); }

    // One term of a chain: its SQL, its values, and the column when it is just "<column> = ?".
    struct Piece {
        QString sql;
        QList<basic::Variant> values;
        std::optional<QString> equality;
    };

    // Terms joined by the word. SQLite refuses deep statements (its parser's stack, its
    // expression depth of 1000), so a long chain is no left-grouped nesting: the equalities of
    // one column joined by OR become one IN list, and the pieces are grouped in halves, nested
    // only as deep as the number of their halvings.
    QString chain(const char* op, QString (Parser::*term)())
    {
        std::vector<Piece> pieces;
        // Runs one term and moves the values it added out of values_ into its piece. The pieces
        // can then be regrouped, and their values are put back in the order of the final SQL.
        auto take = [&] {
            const qsizetype mark = values_.size();
            equality_.reset();
            // Braces fix the order from left to right: the term must run before its values and its
            // equality are read. An ordinary function call would not guarantee that.
            Piece piece{(this->*term)(), values_.mid(mark), equality_};
            values_.resize(mark);
            pieces.push_back(std::move(piece));
        };
        take();
        while (word(op)) {
            ++pos_;
            take();
        }
        if (pieces.size() == 1) {
            values_ << pieces.front().values;
            return pieces.front().sql;  // its equality stands for the whole
        }
        // For {T.A} = 1 OR {T.B} = 2 OR {T.A} = 3 this leaves two pieces, A IN (?,?) with 1 and 3,
        // and B = ? with 2, so the bound values become 1, 3, 2.
        if (QLatin1String(op) == QLatin1String("OR"))
            pieces = equalitiesAsLists(std::move(pieces));
        // Several terms are no longer one plain equality, so an enclosing OR must not fold the
        // result into a list.
        equality_.reset();
        const QString joint = QLatin1Char(' ') + QLatin1String(op) + QLatin1Char(' ');
        return halves(pieces, 0, pieces.size(), joint);
    }

    // The OR terms "<column> = ?" of one column as one "<column> IN (?, ...)" at the place of the
    // first; the others as they were.
    static std::vector<Piece> equalitiesAsLists(std::vector<Piece> pieces)
    {
        std::vector<Piece> out;
        QHash<QString, size_t> listOf;
        for (Piece& p : pieces) {
            if (!p.equality) {
                out.push_back(std::move(p));
                continue;
            }
            // The key is the column's SQL as compared, so a column compared by day and the same
            // column compared in full keep separate lists.
            const auto found = listOf.constFind(*p.equality);
            if (found == listOf.cend()) {
                listOf.insert(*p.equality, out.size());
                out.push_back(std::move(p));
            } else {
                out[*found].values << p.values;
            }
        }
        // The text is rewritten after all values are gathered, so the number of marks matches the
        // values. A column met once keeps its "= ?".
        for (Piece& p : out)
            if (p.equality && p.values.size() > 1)
                p.sql = QStringLiteral("%1 IN (%2)").arg(*p.equality, QStringList(p.values.size(), QStringLiteral("?")).join(u','));
        return out;
    }

    // Joins the pieces of a non-empty range. Values are appended when a piece's SQL is emitted, so
    // the left half has to be finished before the right one starts; two separate statements ensure
    // it.
    QString halves(const std::vector<Piece>& pieces, size_t from, size_t to, const QString& joint)
    {
        if (to - from == 1) {
            values_ << pieces[from].values;
            return pieces[from].sql;
        }
        // The left half takes the extra piece: 5 split into 3 and 2. A chain of 1000 pieces nests
        // 10 levels deep, not 999.
        const size_t middle = from + (to - from + 1) / 2;
        QString sql = QLatin1Char('(') + halves(pieces, from, middle, joint);
        sql += joint + halves(pieces, middle, to, joint) + QLatin1Char(')');
        return sql;
    }

    // A NOT or an opening parenthesis one level deeper; the parser recurses per level.
    class Nested final {
    public:
        explicit Nested(Parser& p) : p_(p)
        {
            // Level 100 is still accepted and level 101 throws. The destructor lowers the count
            // again, so parentheses side by side do not add up.
            if (++p_.depth_ > kMaxNesting)
                fail(QStringLiteral("troppi livelli di parentesi e NOT (al massimo %1)").arg(kMaxNesting), p_.peek().pos);
        }
        ~Nested() { --p_.depth_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        Parser& p_;
    };

    QString notExpr()
    {
        if (word("NOT")) {
            const Nested level(*this);
            ++pos_;
            // NOT covers the whole comparison after it and may be repeated.
            QString negated = QStringLiteral("(NOT %1)").arg(notExpr());
            // Without this, NOT {T.A} = 1 OR {T.A} = 2 would be folded into A IN (1, 2) and lose
            // the negation.
            equality_.reset();
            return negated;
        }
        if (peek().kind == Tok::LParen) {
            const Nested level(*this);
            ++pos_;
            // The parentheses are not copied, because a chain of several pieces brings its own
            // from halves(). A single comparison in parentheses keeps its equality and can still
            // join an IN list.
            QString inner = orExpr();
            expect(Tok::RParen, "\")\"");
            return inner;
        }
        return comparison();
    }

    QString comparison()
    {
        const Operand left = operand();
        if (word("IN")) {
            ++pos_;
            expect(Tok::LParen, "\"(\" dopo IN");
            QStringList marks;
            // A value is read before the comma test, so IN () and a trailing comma are both
            // errors.
            for (;;) {
                const Operand item = operand();
                if (!item.value)
                    fail(QStringLiteral("in IN vanno valori, non colonne"), peek().pos);
                marks << bind(item, left.isColumn && item.isDate);
                if (peek().kind == Tok::Comma) {
                    ++pos_;
                    continue;
                }
                break;
            }
            expect(Tok::RParen, "\")\" dopo l'elenco di IN");
            return QStringLiteral("%1 IN (%2)").arg(side(left, false), marks.join(QLatin1Char(',')));
        }
        // The minus sign is an Op token too, but not a comparison.
        if (peek().kind != Tok::Op || peek().text == QLatin1String("-"))
            fail(QStringLiteral("atteso un confronto (=, <>, <, >, <=, >=, IN)"), peek().pos);
        const QString op = take().text;
        const Operand right = operand();
        if (!left.isColumn && !right.isColumn)
            fail(QStringLiteral("un confronto richiede almeno una colonna"), peek().pos);
        // A column compared with a date compares its day: stored dates carry a time of day.
        const bool byDay = left.isDate || right.isDate;
        // At least one side is a column by now, so at most one value is bound and the evaluation
        // order of the arguments cannot mix up the list.
        const QString sql = QStringLiteral("%1 %2 %3").arg(side(left, byDay), op, side(right, byDay));
        // Recorded just for a column on the left and a value on the right; 5 = {T.A} is valid but
        // stays a separate OR term.
        if (op == QLatin1String("=") && left.isColumn && right.value)
            equality_ = side(left, byDay);
        return sql;
    }

    QString side(const Operand& o, bool byDay)
    {
        if (o.value)
            return bind(o, byDay);
        // Cuts "2024-03-31 18:05:00" to "2024-03-31", so that it equals the text of a date
        // literal.
        return byDay ? QStringLiteral("substr(%1,1,10)").arg(o.sql) : o.sql;
    }

    QString bind(const Operand& o, bool)
    {
        // Adding the value and returning its mark belong together; one without the other shifts
        // the bindings that follow.
        values_ << *o.value;
        return QStringLiteral("?");
    }

    Operand operand()
    {
        const Token t = take();
        switch (t.kind) {
        case Tok::Column: return {column(t), std::nullopt, false, true};
        case Tok::Text: return {QString(), basic::Variant(t.text), false, false};
        case Tok::Number: return {QString(), number(t.text, false, t.pos), false, false};
        case Tok::Op:
            // A minus is accepted directly before a number, so -5 works and -{T.A} falls through
            // to the error below.
            if (t.text == QLatin1String("-") && peek().kind == Tok::Number) {
                const Token n = take();
                return {QString(), number(n.text, true, n.pos), false, false};
            }
            break;
        case Tok::Word:
            if (t.text == QLatin1String("DATE"))
                return dateLiteral(t.pos);
            break;
        default: break;
        }
        fail(t.kind == Tok::End ? QStringLiteral("la formula finisce prima del valore")
                                : QStringLiteral("valore atteso, trovato \"%1\"").arg(t.text),
             t.pos);
    }

    static basic::Variant number(const QString& digits, bool negative, int pos)
    {
        bool ok = false;
        if (!digits.contains(u'.')) {
            // Whole numbers stay integers. One too large for 64 bits, such as 9223372036854775808,
            // fails here and goes on as a double.
            const qint64 v = digits.toLongLong(&ok);
            if (ok)
                return basic::Variant(int64_t(negative ? -v : v));
        }
        const double d = digits.toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("numero non valido \"%1\"").arg(digits), pos);
        return basic::Variant(negative ? -d : d);
    }

    Operand dateLiteral(int pos)
    {
        expect(Tok::LParen, "\"(\" dopo Date");
        int parts[3] = {};
        for (int k = 0; k < 3; ++k) {
            if (k > 0)
                expect(Tok::Comma, "\",\" in Date(anno,mese,giorno)");
            const Token t = take();
            bool ok = false;
            // Each part must be an unsigned whole number: 1.5 fails toInt, and a minus is not a
            // Number token.
            parts[k] = t.kind == Tok::Number ? t.text.toInt(&ok) : 0;
            if (!ok)
                fail(QStringLiteral("Date(anno,mese,giorno) vuole tre numeri interi"), t.pos);
        }
        expect(Tok::RParen, "\")\" dopo Date");
        // Checks the calendar as well, so Date(2024,2,30) is refused. Date(2024,3,5) becomes
        // "2024-03-05", zero-padded so that comparing texts also compares days.
        const QDate d(parts[0], parts[1], parts[2]);
        if (!d.isValid())
            fail(QStringLiteral("data non valida"), pos);
        return {QString(), basic::Variant(d.toString(QStringLiteral("yyyy-MM-dd"))), true, false};
    }

    std::vector<Token> tokens_;
    const ColumnResolver& columns_;
    size_t pos_ = 0;
    int depth_ = 0;
    QList<basic::Variant> values_;
    // Set by a comparison "<column> = <value>" to its column's SQL, cleared by anything wider.
    std::optional<QString> equality_;
};

}  // namespace

Where ParseSelectionFormula(const QString& formula, const ColumnResolver& columns)
{
    return Parser(formula, columns).run();
}

SortField ParseSortField(const QString& text, const ColumnResolver& columns)
{
    const QString t = text.trimmed();
    SortField s;
    QString rest = t;
    // Blanks may stand between the sign and the brace. Without a sign, ascending keeps the default
    // of SortField.
    if (rest.startsWith(u'+') || rest.startsWith(u'-')) {
        s.ascending = rest.startsWith(u'+');
        rest = rest.mid(1).trimmed();
    }
    if (!rest.startsWith(u'{') || !rest.endsWith(u'}'))
        throw FormulaError(QStringLiteral("Campo di ordinamento non valido: %1").arg(t));
    // The parser serves here for its tokenizer and column lookup; run() is not called, so no
    // condition is built.
    Parser p(rest, columns);
    s.column = p.column(p.take());
    return s;
}

}  // namespace talvero::reports
