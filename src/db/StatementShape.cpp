#include "db/StatementShape.h"

#include "db/DateText.h"

#include <QVarLengthArray>
#include <limits>

namespace talvero::db {

using basic::Variant;

namespace {

bool isWordChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '$';
    return c.isLetterOrNumber();
}

bool sameWord(QStringView word, const char* upper)
{
    const QLatin1String w(upper);
    return word.size() == w.size() && word.compare(w, Qt::CaseInsensitive) == 0;
}

// What came before the current character, as far as taking a literal out depends on it.
enum class Prev { Other, Comparison, ListStart, ListComma };

// One pass over the text, in the tokenizer's own reading of literals, names and operators.
class ShapeScan {
public:
    ShapeScan(const QString& s, const QList<Variant>& params) : s_(s), n_(s.size()), params_(params)
    {
        text_.reserve(n_);
        values_.reserve(params.size() + 8);
    }

    bool run(StatementShape& out)
    {
        while (i_ < n_)
            if (!next())
                return false;
        if (!took_ || nextParam_ != params_.size() || parens_.size() != 0)
            return false;
        text_.append(QStringView(s_).mid(copied_));
        out.text = std::move(text_);
        out.values = std::move(values_);
        return true;
    }

private:
    QChar at(qsizetype k) const { return k < n_ ? s_[k] : QChar(); }
    // The text up to `end` goes into the shape as it stands.
    void keepUpTo(qsizetype end)
    {
        text_.append(QStringView(s_).mid(copied_, end - copied_));
        copied_ = end;
    }

    // The literal that ends at i_ is a plain value here.
    bool valuePlace() const
    {
        if (!selects_.isEmpty())
            return false;  // a select list: the literal's text may name its column
        if (prev_ == Prev::Comparison)
            return true;
        if (prev_ != Prev::ListStart && prev_ != Prev::ListComma)
            return false;
        qsizetype k = i_;
        while (k < n_ && s_[k].isSpace())
            ++k;
        return at(k) == QLatin1Char(',') || at(k) == QLatin1Char(')');
    }

    void literal(qsizetype from, Variant value, bool usable)
    {
        if (usable && valuePlace()) {
            keepUpTo(from);
            text_ += QLatin1Char('?');
            copied_ = i_;
            values_.append(std::move(value));
            took_ = true;
        }
        prev_ = Prev::Other;
    }

    bool quoted(QChar quote)
    {
        const qsizetype from = i_++;
        QString value;
        for (;;) {
            const qsizetype close = s_.indexOf(quote, i_);
            if (close < 0)
                return false;
            value.append(QStringView(s_).mid(i_, close - i_));
            i_ = close + 1;
            if (at(i_) != quote)
                break;
            value += quote;  // a doubled quote stands for one
            ++i_;
        }
        literal(from, Variant(value), true);
        return true;
    }

    bool date()
    {
        const qsizetype from = i_;
        const qsizetype close = s_.indexOf(QLatin1Char('#'), i_ + 1);
        if (close < 0)
            return false;
        const auto parsed = parseDateLiteral(s_.mid(i_ + 1, close - i_ - 1));
        i_ = close + 1;
        literal(from, parsed ? Variant(isoDateText(*parsed)) : Variant(), parsed.has_value());
        return true;
    }

    bool enclosed(QChar close)
    {
        const qsizetype end = s_.indexOf(close, i_ + 1);
        if (end < 0)
            return false;
        i_ = end + 1;
        prev_ = Prev::Other;
        return true;
    }

    void number()
    {
        const qsizetype from = i_;
        if (s_[i_] == QLatin1Char('-') || s_[i_] == QLatin1Char('+'))
            ++i_;
        while (i_ < n_ && (s_[i_].isDigit() || s_[i_] == QLatin1Char('.')))
            ++i_;
        const QChar e = at(i_);
        if ((e == QLatin1Char('e') || e == QLatin1Char('E'))
            && (at(i_ + 1).isDigit()
                || ((at(i_ + 1) == QLatin1Char('+') || at(i_ + 1) == QLatin1Char('-')) && at(i_ + 2).isDigit()))) {
            i_ += 2;
            while (i_ < n_ && s_[i_].isDigit())
                ++i_;
        }
        if (i_ < n_ && isWordChar(s_[i_])) {  // not a number the tokenizer would read alone
            while (i_ < n_ && isWordChar(s_[i_]))
                ++i_;
            prev_ = Prev::Other;
            return;
        }
        const QStringView t = QStringView(s_).mid(from, i_ - from);
        bool ok = false;
        Variant value;
        if (t.contains(QLatin1Char('.')) || t.contains(QLatin1Char('e')) || t.contains(QLatin1Char('E'))) {
            const double d = t.toDouble(&ok);
            value = Variant(d);
        } else {
            // Whole numbers beyond 32 bits stay in the text: SQLite reads them as 64-bit integers.
            const qint64 whole = t.toLongLong(&ok);
            ok = ok && whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max();
            value = Variant(static_cast<int32_t>(ok ? whole : 0));
        }
        literal(from, value, ok);
    }

    void word()
    {
        const qsizetype from = i_;
        while (i_ < n_ && isWordChar(s_[i_]))
            ++i_;
        const QStringView w = QStringView(s_).mid(from, i_ - from);
        listWord_ = sameWord(w, "VALUES") || sameWord(w, "IN");
        prev_ = sameWord(w, "LIKE") ? Prev::Comparison : Prev::Other;
        if (sameWord(w, "SELECT"))
            selects_.append(parens_.size());
        else if (sameWord(w, "FROM") && !selects_.isEmpty() && selects_.last() == parens_.size())
            selects_.removeLast();
    }

    void op()
    {
        const QChar c = s_[i_];
        const QChar d = at(i_ + 1);
        const bool two = (c == QLatin1Char('<') && (d == QLatin1Char('=') || d == QLatin1Char('>')))
            || (c == QLatin1Char('>') && d == QLatin1Char('=')) || (c == QLatin1Char('!') && d == QLatin1Char('='))
            || (c == QLatin1Char('=') && d == QLatin1Char('='));
        const bool comparison = two || c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>');
        i_ += two ? 2 : 1;
        prev_ = comparison ? Prev::Comparison : Prev::Other;
    }

    bool next()
    {
        const QChar c = s_[i_];
        const bool afterListWord = listWord_;
        listWord_ = false;
        if (c.isSpace()) {
            ++i_;
            listWord_ = afterListWord;
            return true;
        }
        const bool signedNumber = (c == QLatin1Char('-') || c == QLatin1Char('+')) && prev_ != Prev::Other
            && (at(i_ + 1).isDigit() || (at(i_ + 1) == QLatin1Char('.') && at(i_ + 2).isDigit()));
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            return quoted(c);
        if (c == QLatin1Char('#'))
            return date();
        if (c == QLatin1Char('['))
            return enclosed(QLatin1Char(']'));
        if (c == QLatin1Char('{'))
            return enclosed(QLatin1Char('}'));
        if (c.isDigit() || (c == QLatin1Char('.') && at(i_ + 1).isDigit()) || signedNumber) {
            number();
        } else if (isWordChar(c)) {
            word();
        } else if (c == QLatin1Char('(')) {
            parens_.append(afterListWord);
            ++i_;
            prev_ = afterListWord ? Prev::ListStart : Prev::Other;
        } else if (c == QLatin1Char(')')) {
            if (parens_.isEmpty())
                return false;
            parens_.removeLast();
            while (!selects_.isEmpty() && selects_.last() > parens_.size())
                selects_.removeLast();  // a subquery's select list ends with its parenthesis
            ++i_;
            prev_ = Prev::Other;
        } else if (c == QLatin1Char(',')) {
            ++i_;
            prev_ = !parens_.isEmpty() && parens_.last() ? Prev::ListComma : Prev::Other;
        } else if (c == QLatin1Char('?')) {
            if (nextParam_ >= params_.size())
                return false;
            values_.append(params_[nextParam_++]);
            ++i_;
            prev_ = Prev::Other;
        } else {
            op();
        }
        return true;
    }

    const QString& s_;
    const qsizetype n_;
    const QList<Variant>& params_;
    qsizetype i_ = 0;
    qsizetype copied_ = 0;  // the shape holds the text up to here
    QString text_;
    QList<Variant> values_;
    qsizetype nextParam_ = 0;
    bool took_ = false;
    bool listWord_ = false;
    Prev prev_ = Prev::Other;
    QVarLengthArray<bool, 16> parens_;  // per open parenthesis: a VALUES or IN list
    QVarLengthArray<qsizetype, 8> selects_;  // the depth of each select list still open
};

bool isRowStatement(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && (s[i].isSpace() || s[i] == QLatin1Char('(')))
        ++i;
    qsizetype end = i;
    while (end < s.size() && isWordChar(s[end]))
        ++end;
    const QStringView first = QStringView(s).mid(i, end - i);
    return sameWord(first, "SELECT") || sameWord(first, "INSERT") || sameWord(first, "UPDATE")
        || sameWord(first, "DELETE");
}

}  // namespace

bool shapeOf(const QString& statement, const QList<Variant>& params, StatementShape& out)
{
    if (!isRowStatement(statement))
        return false;
    return ShapeScan(statement, params).run(out);
}

RepeatedStatement::RepeatedStatement(const QString& statement, qsizetype params) : statement_(statement)
{
    // The caller's places hold Null: a literal taken out never reads as Null.
    if (!shapeOf(statement, QList<Variant>(params, Variant::null()), shape_))
        return;
    for (qsizetype i = 0; i < shape_.values.size(); ++i)
        if (shape_.values[i].isNull())
            places_ << i;
}

StatementShape RepeatedStatement::with(const QList<Variant>& params) const
{
    if (shape_.text.isEmpty() || params.size() != places_.size())
        return {statement_, params};
    StatementShape shaped = shape_;
    for (qsizetype k = 0; k < places_.size(); ++k)
        shaped.values[places_[k]] = params[k];
    return shaped;
}

}  // namespace talvero::db
