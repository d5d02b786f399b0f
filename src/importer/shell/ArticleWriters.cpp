#include "importer/shell/ArticleWriters.h"

#include "common/ArticlePrices.h"
#include "common/Prices.h"
#include "common/lookups/DescriptionLookups.h"
#include "db/Sql.h"
#include "importer/shell/ArticleValues.h"
#include "importer/shell/PluSeqLayouts.h"
#include "importer/writer/ArticleRows.h"
#include "platform/basic/BasicError.h"
#include "state/ImporterState.h"

#include <optional>

namespace talvero::importer {

namespace {

using db::SqlRow;

constexpr int32_t kKeepsHigherPrices = 31008;

// Trailing blanks and "|" go, then leading blanks; an inner "|" separates the lines.
QString description(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && (text.at(end - 1) == QLatin1Char(' ') || text.at(end - 1) == QLatin1Char('|')))
        --end;
    qsizetype start = 0;
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    return text.mid(start, end - start);
}

int16_t prefix(const QString& c)
{
    if (c.size() == 1 && c.at(0).isDigit())
        return int16_t(c.at(0).digitValue());
    return c == QLatin1String("M") ? 1 : 0;
}

// The VAT code of a character and its percentage; a code naming no row has 0.
void vat(SqlRow& row, const QString& codeColumn, const QString& percentColumn, const QString& c)
{
    const bool digit = c.size() == 1 && c.at(0).isDigit();
    row.number(codeColumn, digit ? qint64(c.at(0).digitValue()) : 0);
    if (!digit) {
        row.number(percentColumn, QStringLiteral("0"));
        return;
    }
    // The file names a few codes over and over: each is looked up once an import.
    QHash<QString, QString>& known = Importer().VatPercents;
    auto percent = known.constFind(c);
    if (percent == known.constEnd())
        percent = known.insert(c, QString::number(lookups::GetPerIva(c), 'g', 7));
    row.number(percentColumn, percent.value());
}

// The field's value on the row as its ValueText: a whole number as it is, without the text.
SqlRow& valueOnto(SqlRow& row, const QString& column, const QString& field)
{
    const double value = ValueOf(field);
    if (const auto whole = WholeValue(value))
        return row.number(column, *whole);
    return row.number(column, ValueText(value));
}

// The kind-01 row: the record's columns and FLAG 1.
SqlRow articleRow(const QString& codRep, const QString& codPlu, const Fields& f)
{
    SqlRow row = ArticleRowKey(QStringLiteral("PLU"), codRep, codPlu);
    row.text(QStringLiteral("DESPLU"), description(f[QStringLiteral("DesPlu")]), 100);
    valueOnto(row, QStringLiteral("CODPRE"), f[QStringLiteral("CodPre")]);
    valueOnto(row, QStringLiteral("CODGM"), f[QStringLiteral("CodGm")]);
    vat(row, QStringLiteral("CODIVA1"), QStringLiteral("PERIVA1"), f[QStringLiteral("CodIva1")]);
    vat(row, QStringLiteral("CODIVA2"), QStringLiteral("PERIVA2"), f[QStringLiteral("CodIva2")]);
    row.number(QStringLiteral("PREFIS"), prefix(f[QStringLiteral("Prefis")])).number(QStringLiteral("FLAG"), 1);
    return row;
}

const QStringList& higherPrices()
{
    // Each with its lire column, which the scales read in lire mode.
    static const QStringList none, kept{QStringLiteral("PREZZO3E"), QStringLiteral("PREZZO4E"), QStringLiteral("PRELI1"),
                                        QStringLiteral("PRELI2")};
    return Importer().DbVersion >= kKeepsHigherPrices ? kept : none;
}

// A price of the record as its columns take it: the amount's text and, when it is a number, its
// value, read once for the euro column, the lire one and the test for zero.
struct RecordPrice {
    QString amount;
    std::optional<double> value;
};

RecordPrice recordPrice(QString amount)
{
    try {
        const double value = db::NumberValue(amount);
        return {std::move(amount), value};
    } catch (const basic::BasicError&) {
        return {std::move(amount), std::nullopt};  // the column refuses it as it refused the text
    }
}

// The cents of a field of digits alone, 3 to 15 of them (exact as a double, so their hundredth
// is the value the amount's decimal text reads as); none for any other text.
std::optional<qint64> wholeCents(const QString& field)
{
    return field.size() < 3 ? std::nullopt : DigitsValue(field);
}

// The kind-02 columns on the row, as ModPLU writes them over the stored article (none: missing);
// `skipped`, when given, gets the higher prices the record leaves as they stand.
void pricesOnto(SqlRow& row, const QString& desPlu, const std::optional<StoredRow>& stored,
                QStringList* skipped = nullptr)
{
    const Fields f = Cut(PluSeqPrices(), desPlu);
    const bool noControl = Importer().NoControl;
    const auto field = [&](const QString& name) {
        const QString v = f[name];
        return noControl && v.trimmed().isEmpty() ? QStringLiteral("0") : v;
    };
    const auto price = [&](const QString& name) {
        const QString v = field(name);
        if (const auto cents = wholeCents(v))
            return RecordPrice{Amount(v), double(*cents) / 100};  // the value the amount's text reads as
        return recordPrice(v == QLatin1String("0") ? v : Amount(v));
    };
    const QStringList& kept = higherPrices();
    const auto storedEmpty = [&](const QString& column) {
        return kept.contains(column) && StoredValue(stored, column).isNull();
    };
    // A sale price goes to its euro column and, as the article window's save converts it, to
    // its lire one: the scales read that one in lire mode.
    const auto salePrice = [&](common::ArticlePrice which, const RecordPrice& p) {
        const common::PriceColumns& columns = common::ColumnsOf(which);
        row.number(columns.euro, p.amount);
        p.value ? row.number(columns.lire, qint64(common::PriceLire(*p.value))) : row.number(columns.lire, p.amount);
    };
    const double san = ValueOf(f[QStringLiteral("San")]);
    row.text(QStringLiteral("SAN"), san == 0 ? QString() : ValueText(san))
        .number(QStringLiteral("CODTARA"), f[QStringLiteral("CodTara")]);
    salePrice(common::ArticlePrice::First, price(QStringLiteral("Price1")));
    salePrice(common::ArticlePrice::Second, price(QStringLiteral("Price2")));
    for (const auto& [name, which] : {std::pair{QStringLiteral("Price3"), common::ArticlePrice::FirstDiscounted},
                                      std::pair{QStringLiteral("Price4"), common::ArticlePrice::SecondDiscounted}}) {
        const RecordPrice p = price(name);
        const common::PriceColumns& columns = common::ColumnsOf(which);
        if (!p.value)
            basic::raiseError(basic::err::TypeMismatch);  // as reading it for the test raised
        if (*p.value != 0 || !storedEmpty(columns.euro))
            salePrice(which, p);
        else if (skipped)
            *skipped << columns.euro << columns.lire;
    }
    const RecordPrice cost = price(QStringLiteral("Price5"));
    row.number(QStringLiteral("QTALI1"), field(QStringLiteral("QtaLi1")))
        .number(QStringLiteral("QTALI2"), field(QStringLiteral("QtaLi2")))
        .number(QStringLiteral("PREZZO5E"), cost.amount)
        .number(QStringLiteral("PREACQ"), cost.amount);
}

// The article's margin row from the record's thresholds, unless one is stored (`stored`, when the
// caller already knows; else it is looked up): the shop's own thresholds stay.
bool insertMargins(const QString& codRep, const QString& codPlu, const QString& margins, std::optional<bool> stored)
{
    return Runs([&] {
        if (stored ? *stored : ArticleRowStored(QStringLiteral("GLEAM"), codRep, codPlu))
            throw std::runtime_error("margin row kept");
        const QString m = margins.leftJustified(7, QLatin1Char(' '));
        db::InsertRow(SqlRow(QStringLiteral("GLEAM"))
                          .number(QStringLiteral("CODREP"), codRep)
                          .number(QStringLiteral("CODPLU"), codPlu)
                          .text(QStringLiteral("CODCOL"), m.mid(0, 1))
                          .text(QStringLiteral("MARGI1"), m.mid(1, 3))
                          .text(QStringLiteral("MARGI2"), m.mid(4, 3)));
    });
}

}  // namespace

bool InsPLU(const QString& codRep, const QString& codPlu, const QString& desPlu)
{
    return Runs([&] {
        const Fields f = Cut(PluSeqArticle(), desPlu);
        ReplaceArticle(articleRow(codRep, codPlu, f), higherPrices());
        InsGleam(codRep, codPlu, f[QStringLiteral("Gleam")]);
    });
}

std::optional<bool> InsPLUWithPrices(const QString& codRep, const QString& codPlu, const QString& desPlu,
                                     const QString& prices)
{
    Fields f;
    StoredArticleRows stored;
    try {
        f = Cut(PluSeqArticle(), desPlu);
        SqlRow row = articleRow(codRep, codPlu, f);
        // What ModPLU reads of the kind-01 row: the higher prices it kept (its FLAG 1 it keeps).
        // The article's margin and label rows are read by the same statement.
        const QStringList& kept = higherPrices();
        stored = ReadStoredArticleRows(row, kept);
        QStringList left;  // of the kept prices, those the kind-02 record leaves as they stand
        pricesOnto(row, prices, stored.article, &left);
        KeepStored(row, left, stored.article);
        // Not looked for below the version that keeps the prices: replaced as a stored one.
        StoreArticle(row, kept.isEmpty() || stored.article.has_value());
    } catch (const std::exception&) {
        return std::nullopt;  // nothing of the pair stayed: the lines are written one by one
    }
    insertMargins(codRep, codPlu, f[QStringLiteral("Gleam")], stored.margins);
    return Runs([&] { MarkLabelForScales(codRep, codPlu, stored.label); });
}

bool InsGleam(const QString& codRep, const QString& codPlu, const QString& margins)
{
    return insertMargins(codRep, codPlu, margins, std::nullopt);
}

bool ModPLU(const QString& codRep, const QString& codPlu, const QString& desPlu)
{
    return Runs([&] {
        const auto stored = StoredArticleRow(QStringLiteral("PLU"), codRep, codPlu);
        SqlRow row = ArticleRowKey(QStringLiteral("PLU"), codRep, codPlu);
        pricesOnto(row, desPlu, stored);
        // A new price must reach the scales: the article goes in the next batch unless it waits
        // for its deletion.
        if (stored) {
            const basic::Variant flag = StoredValue(stored, QStringLiteral("FLAG"));
            row.number(QStringLiteral("FLAG"), !flag.isNull() && flag.toLong() == 2 ? 2 : 1);
        }
        UpdateArticle(row, codRep, codPlu);
    });
}

bool DelPLU(const QString& codRep, const QString& codPlu)
{
    return Runs([&] { MarkArticleDeleted(codRep, codPlu); });
}

}  // namespace talvero::importer
