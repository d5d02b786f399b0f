/*
 * Turns each totals line of the scales into one row of an RP_* table. An answer function cuts the
 * line into a TotalsRow, fills in the margin where the line gives 0, and passes the row to
 * store(), which updates the day's row of the same key or inserts one; 400 inserts outright and
 * 411 deletes and inserts. 502, 504 and 505 come as a header line of type 0 followed by data
 * lines, and the header's values wait in the shared SalesTotalsHeaders in between. Zero margins of
 * 502 and 504 are summed from RP_GEN, so they depend on the 505 lines stored earlier that day.
 */
#include "answers/sales/SalesTotals.h"

#include "answers/AnswerLine.h"
#include "answers/sales/ReceiptRows.h"
#include "answers/sales/SaleMovement.h"
#include "answers/sales/SalesFields.h"
#include "common/Prices.h"
#include "common/lookups/DescriptionLookups.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/clock/Clock.h"
#include "platform/ui/Ui.h"
#include "state/AnswerState.h"
#include "state/ProgramState.h"
#include "state/TransferState.h"
#include "common/ErrorBox.h"

#include <cmath>
#include <optional>

namespace talvero::answers {

using namespace sales;

namespace {

// One totals row: its key columns and figures, as the line gives them (texts checked as numbers
// when the statement is composed).
struct TotalsRow {
    QString table = {};
    qint64 recType = 0;
    QString depCode = {};  // DEP_CODE (VAT_CODE in RP_VAT)
    QString depDesc = {};
    // Second part of the key, not always an article: 404 puts the operator here, 504 the
    // merchandise group and the variations of 505 a fixed 999999.
    QString pluCode = QStringLiteral("0");
    QString pluDesc = {};
    QString amount = {}, weight = {}, items = {}, margin = QStringLiteral("0");
    std::optional<QString> customers = std::nullopt;  // NCUST, 400 only
};

// insertRow and keyWhere both take the column name from here, so a row is looked up under the
// column it was written to.
QString depColumn(const TotalsRow& r) { return r.table == QLatin1String("RP_VAT") ? "VAT_CODE" : "DEP_CODE"; }
QString descColumn(const TotalsRow& r) { return r.table == QLatin1String("RP_VAT") ? "VAT_DESC" : "DEP_DESC"; }

qint64 today() { return DayNumberOf(clock::Today()); }

// Fields that are no numbers are refused while the row is composed, so callers build it inside
// their try.
db::SqlRow insertRow(const TotalsRow& r)
{
    db::SqlRow row(r.table);
    row.date(QStringLiteral("DATA_ACQUIS"), DateValue(clock::Today()))
        .number(QStringLiteral("IEURO"), qint64(mainwin::ModoLire))
        .number(QStringLiteral("REC_TYPE"), r.recType)
        .number(depColumn(r), r.depCode)
        .text(descColumn(r), r.depDesc, 20)
        .number(QStringLiteral("PLU_CODE"), r.pluCode)
        .text(QStringLiteral("PLU_DESC"), r.pluDesc, 20)
        .number(QStringLiteral("AMOUNT"), r.amount)
        .number(QStringLiteral("WEIGHT"), r.weight)
        .number(QStringLiteral("NITEMS"), r.items)
        .number(QStringLiteral("MARGIN"), r.margin)
        .number(QStringLiteral("DATANR"), today());
    // Without a customer count the INSERT does not name NCUST at all, rather than writing 0 to it.
    if (r.customers)
        row.number(QStringLiteral("NCUST"), *r.customers);
    return row;
}

// The WHERE of the day's row of the key (the article or operator only where the key has one).
QString keyWhere(const TotalsRow& r, bool withPlu)
{
    // %3 exists only in the form with PLU_CODE, so the third number may be supplied only under the
    // same condition.
    db::Sql where(withPlu ? "DATANR = %1 AND " + depColumn(r) + " = %2 AND PLU_CODE = %3"
                          : "DATANR = %1 AND " + depColumn(r) + " = %2");
    where.number(today()).number(r.depCode);
    if (withPlu)
        where.number(r.pluCode);
    return where.sql();
}

// A query that returns no value counts as no row, which makes store() insert.
bool dayRowExists(const TotalsRow& r, bool withPlu)
{
    const auto n = db::SelectField(QStringLiteral("SELECT COUNT(*) AS N FROM ") + r.table + QStringLiteral(" WHERE ")
                                       + keyWhere(r, withPlu),
                                   QStringLiteral("N"));
    return n && n->toLong() > 0;
}

// The figures are overwritten, not added: a reading of 1000 followed by one of 1500 on the same
// day leaves 1500. Descriptions, REC_TYPE and NCUST keep what the insert wrote.
void replaceFigures(const TotalsRow& r, bool withPlu)
{
    // The WHERE is joined on after sql() has filled this statement, because keyWhere numbers its
    // own placeholders from %1 again.
    db::Execute(db::Sql("UPDATE " + r.table + " SET AMOUNT = %1, WEIGHT = %2, NITEMS = %3, MARGIN = %4 WHERE ")
                    .number(r.amount)
                    .number(r.weight)
                    .number(r.items)
                    .number(r.margin)
                    .sql()
                + keyWhere(r, withPlu));
}

// OnlyWithAmount holds back the update alone; when the day has no row yet, one is inserted even
// with an amount of 0.
enum class Rule { Always, OnlyWithAmount };

QString errorText(const basic::BasicError& e) { return QString::number(e.number()) + QLatin1Char(' ') + e.description(); }

// The store rule: the day's row of the key takes the figures (under `rule`), or a new row.
// The text of the error when a statement failed (the row then stays as it was).
std::optional<QString> store(const TotalsRow& r, bool withPlu, Rule rule)
{
    try {
        if (dayRowExists(r, withPlu)) {
            // Under OnlyWithAmount a later line with amount 0 cannot wipe the day's figures: a
            // stored 1250 stays 1250. An amount that is no number throws here and comes back as
            // the error text.
            if (rule == Rule::Always || FieldNumber(r.amount) != 0)
                replaceFigures(r, withPlu);
        } else {
            db::Execute(insertRow(r).insert());
        }
        // Also reached when the rule skipped the update, so nullopt means that nothing failed, not
        // that something was written.
        return std::nullopt;
    } catch (const basic::BasicError& e) {
        return errorText(e);
    }
}

// The box of 502, 504 and 505 after a data line with a failed statement: the error number and
// its description.
void reportFailure(const std::optional<QString>& error)
{
    if (error)
        common::Show(common::ErrorBoxForm::Engine(), *error);
}

// What a totals line takes from its article: price type, cost and sale price, VAT percentage and
// merchandise group (the text of DEP_DESC).
struct TotalsArticle {
    // When set, weight times price is divided by 1000, the weight being in grams and the price per
    // kilogram.
    bool pricePerKg = false;  // CODPRE 0
    double cost = 0, sale = 0, vat = 0;
    QString group;
};

// Without a row the defaults remain, so the cost is 0 and the group text empty. A failure part way
// is swallowed too and keeps the values read up to then.
TotalsArticle readArticle(const QString& department, const QString& article, bool euro)
{
    TotalsArticle a;
    try {
        db::Recordset rs =
            db::Select(db::Sql("SELECT * FROM PLU WHERE CODREP = %1 AND CODPLU = %2").number(department).number(article));
        if (rs.eof())
            return a;
        const auto num = [&](const char* column) {
            const auto v = rs.field(QLatin1String(column));
            return v.isNull() ? 0.0 : v.toDouble();
        };
        const auto codpre = rs.field(QStringLiteral("CODPRE"));
        // The test for blanks is needed because an empty text also converts to 0 and would pass
        // for a price per kilogram.
        a.pricePerKg = !codpre.isNull() && codpre.toString().trimmed().toDouble() == 0
            && !codpre.toString().trimmed().isEmpty();
        a.cost = num(euro ? "PREZZO5E" : "PREACQ");
        a.sale = num(euro ? "PREZZO1E" : "PREVEN1");
        a.vat = num("PERIVA1");
        const auto group = rs.field(QStringLiteral("CODGM"));
        // Written as a plain number without leading zeros, because 505 stores it as DEP_DESC of
        // RP_GEN and 504 later compares that column with its own group in the same form.
        a.group = group.isNull() ? QStringLiteral("0") : QString::number(group.toLong());
    } catch (const std::exception&) {}
    return a;
}

// The difference of revenue and cost (with VAT) of the weight sold, from the article's prices;
// nullopt when the cost comes to 0 (the margin is then the amount).
std::optional<double> marginDifference(const TotalsRow& r, const TotalsArticle& a)
{
    // Worked example per kilogram: weight 1500, cost 8.00, sale 12.00 and VAT 10 give a cost of
    // 12.00, raised to 13.20, against a revenue of 18.00. VAT is added to the cost alone. A weight
    // that is no number throws error 13.
    const double q = static_cast<double>(FieldNumber(r.weight));
    double cost = q * a.cost, revenue = q * a.sale;
    if (a.pricePerKg) {
        cost /= 1000.0;
        revenue /= 1000.0;
    }
    cost += cost * a.vat / 100.0;
    // Comes about with a cost price of 0, a missing article or a weight of 0.
    if (cost == 0)
        return std::nullopt;
    return common::CalcDifferenza(static_cast<float>(cost), static_cast<float>(revenue));
}

// 408 in lire: whole lire, half away from zero. 408 in euro: cents, half away from zero. 505:
// two decimals with the half to even, times 100. The sign stays in every form.
enum class MarginForm { WholeUnits, EuroCents, RoundedCents };
QString articleMargin(const TotalsRow& r, const TotalsArticle& a, MarginForm form)
{
    const auto difference = marginDifference(r, a);
    // The amount goes back as the text of the line, with no rounding and no change of unit.
    if (!difference)
        return r.amount;
    // The forms differ on halves: a difference of 0.125 gives 13 as EuroCents but 12 as
    // RoundedCents, where it is first rounded to the even 0.12.
    switch (form) {
    case MarginForm::WholeUnits: return QString::number(std::llround(*difference));
    case MarginForm::EuroCents: return QString::number(std::llround(*difference * 100.0));
    case MarginForm::RoundedCents: break;
    }
    // The outer rounding removes the binary remainder of the product: 0.29 times 100 is slightly
    // under 29 and would lose a cent if cut off.
    return QString::number(std::llround(basic::Round(basic::Variant(*difference), 2) * 100.0));
}

// extraWhere is appended as it stands, so it must be empty or begin with a blank and AND. A SUM
// over no rows is Null and becomes "0".
QString dayMarginSum(const QString& extraWhere)
{
    const auto sum = db::SelectField(QStringLiteral("SELECT SUM(MARGIN) AS M FROM RP_GEN WHERE DATANR = ")
                                         + QString::number(today()) + extraWhere,
                                     QStringLiteral("M"));
    return sum && !sum->isNull() ? QString::number(std::llround(sum->toDouble())) : QStringLiteral("0");
}

// A margin that is no number counts as not zero: it is left in place and refused when the
// statement is composed, instead of being replaced by a calculated one.
bool marginIsZero(const TotalsRow& r) { return FieldValue(r.margin).value_or(1) == 0; }

// A field with content is returned untouched, its blanks included; only a wholly blank one is
// replaced, since it could not be read as a number.
QString blankAsZero(const QString& field) { return field.trimmed().isEmpty() ? QStringLiteral("0") : field; }
QString blankAsBlank(const QString& field) { return field.trimmed().isEmpty() ? QStringLiteral(" ") : field; }

}  // namespace

void Answer400(const QString& line)
{
    // The values follow the declaration order of TotalsRow, so moving a member there would shift
    // the columns here and in the other answer functions.
    TotalsRow r{QStringLiteral("RP_PLU"), 0, Cols(line, 11, 14), QStringLiteral(" "), QStringLiteral("0"),
                QStringLiteral(" "), Cols(line, 17, 27), Cols(line, 28, 38), Cols(line, 39, 49), Cols(line, 50, 60),
                Cols(line, 61, 71)};
    try {
        db::Execute(insertRow(r).insert());
    } catch (const basic::BasicError&) {}
}

// Operators have no department, so the key is department 0 plus the operator code in PLU_CODE. An
// error text from store() is dropped and the line passed over.
void Answer404(const QString& line)
{
    const QString op = Cols(line, 17, 18);
    // PLU_CODE takes numbers only, so the two letter codes get 100 and 101; other codes go in as
    // the line gives them.
    const QString code = op == QLatin1String("SB")   ? QStringLiteral("100")
                         : op == QLatin1String("VV") ? QStringLiteral("101")
                                                     : op;
    TotalsRow r{QStringLiteral("RP_OPE"), 0, QStringLiteral("0"), QString(), code, QStringLiteral(" "),
                Cols(line, 19, 29), Cols(line, 30, 40), Cols(line, 41, 51)};
    try {
        store(r, true, Rule::OnlyWithAmount);
    } catch (const basic::BasicError&) {}
}

void Answer408(const QString& line)
{
    const QString department = Cols(line, 11, 14), article = blankAsZero(Cols(line, 17, 22));
    TotalsRow r{QStringLiteral("RP_PLU"), 0, department, QString(), article, blankAsBlank(Cols(line, 36, 55)),
                Cols(line, 56, 66), Cols(line, 67, 77), Cols(line, 78, 88), Cols(line, 89, 99)};
    try {
        const bool euro = mainwin::ModoLire != 1;
        const TotalsArticle a = readArticle(department, article, euro);
        r.depDesc = a.group;
        // A margin other than 0 on the line wins; the article's prices are used only in its place.
        if (marginIsZero(r))
            r.margin = articleMargin(r, a, euro ? MarginForm::EuroCents : MarginForm::WholeUnits);
        store(r, true, Rule::OnlyWithAmount);
    } catch (const basic::BasicError&) {}
    // Stands outside the try, so the movement is booked even when the totals row was not stored.
    RecordSaleMovement(department, article, r.weight, r.amount);
}

void Answer411(const QString& line)
{
    TotalsRow r{QStringLiteral("RP_VAT"), 0, Cols(line, 17, 18), QString(), QStringLiteral("0"), QString(),
                Cols(line, 19, 29), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    try {
        // Both statements are composed before ReplaceRow is called, so a field that is no number
        // throws while the day's old row is still there.
        db::ReplaceRow(QStringLiteral("DELETE FROM RP_VAT WHERE ") + keyWhere(r, false), insertRow(r).insert());
    } catch (const basic::BasicError&) {}
}

void Answer502(const QString& line)
{
    TotalsHeaders& h = SalesTotalsHeaders;
    // Type 0 is the header and has to come before its data lines: it only fills the shared state,
    // and each type 1 line after it is filed under the department kept there.
    const qint64 type = LeadingValue(Cols(line, 17, 19));
    if (type == 0) {
        h.depCode502 = Cols(line, 20, 23);
        h.depDesc502 = Cols(line, 24, 43);
        return;
    }
    if (type != 1)
        return;
    TotalsRow r{QStringLiteral("RP_DEP"), 1, h.depCode502, h.depDesc502, QStringLiteral("0"), QStringLiteral(" "),
                Cols(line, 20, 30), Cols(line, 31, 41), Cols(line, 42, 52), Cols(line, 53, 63)};
    std::optional<QString> error;
    try {
        if (marginIsZero(r))
            r.margin = dayMarginSum({});
    } catch (const basic::BasicError& e) {
        error = errorText(e);
    }
    // The row is stored even when the margin sum failed, then with the margin of the line. If both
    // steps fail, the box shows the first error.
    const auto stored = store(r, false, Rule::Always);
    reportFailure(error ? error : stored);
}

void Answer504(const QString& line)
{
    TotalsHeaders& h = SalesTotalsHeaders;
    const qint64 type = LeadingValue(Cols(line, 17, 19));
    if (type == 0) {
        h.depCode504 = Cols(line, 11, 14);
        // The lookup gets the code without leading zeros, 0005 as "5", while the header keeps the
        // four columns as read.
        h.depDesc504 = lookups::GetDesRep(QString::number(LeadingValue(h.depCode504)), 0);
        h.groupCode504 = Cols(line, 20, 23);
        h.groupDesc504 = lookups::GetDesGM(h.depCode504, h.groupCode504, 0);
        return;
    }
    if (type != 1)
        return;
    // A blank group could not be read as a number further down. The "0" is written into the shared
    // header, so it also holds for the data lines that follow.
    if (h.groupCode504.trimmed().isEmpty())
        h.groupCode504 = QStringLiteral("0");
    if (h.groupDesc504.isEmpty())
        h.groupDesc504 = QStringLiteral(" ");
    TotalsRow r{QStringLiteral("RP_GRP"), 0, h.depCode504, h.depDesc504, h.groupCode504, h.groupDesc504,
                Cols(line, 21, 31), Cols(line, 32, 42), Cols(line, 43, 53), Cols(line, 54, 64)};
    std::optional<QString> error;
    try {
        // Inside the try because a column 20 that is no digit throws; the error is then reported
        // like a failed statement.
        r.recType = FieldNumber(Cols(line, 20, 20));
        // Sums the RP_GEN rows of this department whose DEP_DESC is the group number. FieldNumber
        // turns 0012 into "12", the form in which 505 wrote it.
        if (marginIsZero(r))
            r.margin = dayMarginSum(db::Sql(" AND DEP_CODE = %1 AND DEP_DESC = '%2'")
                                        .number(r.depCode)
                                        .text(QString::number(FieldNumber(r.pluCode))));
    } catch (const basic::BasicError& e) {
        error = errorText(e);
    }
    // Unlike 502, an error before this point means that nothing is stored.
    const auto stored = error ? error : store(r, true, Rule::Always);
    reportFailure(stored);
}

void Answer505(const QString& line)
{
    TotalsHeaders& h = SalesTotalsHeaders;
    const qint64 type = LeadingValue(Cols(line, 17, 19));
    if (type == 0) {
        h.depCode505 = Cols(line, 20, 23);
        return;
    }
    // The figures are still empty here; each record type below takes them from its own columns,
    // and the type itself becomes REC_TYPE.
    TotalsRow r{QStringLiteral("RP_GEN"), type, h.depCode505};
    if (type == 1) {
        r.pluCode = blankAsZero(Cols(line, 20, 25));
        r.pluDesc = blankAsBlank(Cols(line, 39, 58));
        r.amount = Cols(line, 59, 69);
        r.weight = Cols(line, 70, 80);
        r.items = Cols(line, 81, 91);
        r.margin = Cols(line, 92, 102);
    } else if (type == 3) {
        static const QStringList kinds{QStringLiteral("Variazione Manuale +"), QStringLiteral("Variazione Manuale -"),
                                       QStringLiteral("Variazione Manuale altro")};
        const qint64 kind = LeadingValue(Cols(line, 20, 20));
        r.pluCode = QStringLiteral("999999");
        // Kinds 1 to 3 select entries 0 to 2, so "2" gives "Variazione Manuale -"; anything else
        // gets a blank description.
        r.pluDesc = kind >= 1 && kind <= 3 && Cols(line, 20, 20).trimmed().size() == 1 ? kinds[int(kind) - 1]
                                                                                       : QStringLiteral(" ");
        r.amount = Cols(line, 21, 31);
        r.weight = Cols(line, 32, 42);
        r.items = Cols(line, 43, 53);
        r.margin = Cols(line, 54, 64);
    } else {
        return;  // a record type that carries nothing the report reads
    }
    std::optional<QString> error;
    try {
        const TotalsArticle a = readArticle(r.depCode, r.pluCode, mainwin::ModoLire != 1);
        r.depDesc = a.group;
        if (marginIsZero(r))
            r.margin = articleMargin(r, a, MarginForm::RoundedCents);
    } catch (const basic::BasicError& e) {
        error = errorText(e);
    }
    if (!error)
        error = store(r, true, Rule::Always);
    // Counts stored lines only, separately for each network code.
    if (!error)
        ++GeneralTotalsRead[transfer::CurrentNetworkCode];
    reportFailure(error);
    // Booked whether or not the totals were stored, and under the department in columns 11-14 of
    // this line, not the one kept from the header.
    RecordSaleMovement(Cols(line, 11, 14), r.pluCode, r.weight, r.amount);
}

}  // namespace talvero::answers
