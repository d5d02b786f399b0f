/*
 * Builds the PLU row from the window's texts and writes it as an insert or an update, with prices
 * in lire and euro side by side. The four saves share one path: check the department, fill empty
 * fields, read every number, build the row, then execute it in a transaction. An update builds a
 * second row from the fields as loaded and keeps the columns that differ. Deletion and the
 * department list work on the same table through its FLAG column. Database errors end in an error
 * box and a result, not in an exception for the caller.
 */
#include "masters/articles/ArticleStore.h"

#include "common/ArticlePrices.h"
#include "common/ErrorBox.h"
#include "common/NumberText.h"
#include "common/Prices.h"
#include "common/TextHelpers.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "masters/articles/ArticleNumbers.h"
#include "masters/articles/PriceChangeList.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "state/CurrentUser.h"

#include <optional>

namespace talvero::masters::articles {

namespace {
using basic::Variant;

// Says which currency the price fields hold; the other one is computed when the row is built.
enum class Currency { Lire, Euro };
enum class Operation { Insert, Update };

// Matters to updates only: an insert decides on Null by the amount alone and leaves both marks
// false.
struct StoredNulls {
    bool prezzo3E = false;
    bool prezzo4E = false;
};

// The numbers of the fields that go into PLU as numbers, read before anything is written.
struct Numbers {
    // Indexed like Msk1. Slots outside kNumberFields stay 0 and say nothing about their field.
    std::array<double, 21> value{};
};

// Each index that articleRow reads through n.value must stand here, or its column would be stored
// as 0 whatever the field holds. Codes that go in as keys or text, such as the VAT codes, are left
// out.
constexpr int kNumberFields[] = {field::Group,  field::Tare,      field::Markup1,   field::Markup2, field::DiscountMarkup1,
                                 field::DiscountMarkup2, field::Price1, field::Price2, field::Discount1,
                                 field::Discount2, field::Limit1, field::Limit2, field::Cost};

// Nothing when a field is no number; the user is told when `tell`.
std::optional<Numbers> readNumbers(const ArticleInput& a, bool tell = true)
{
    Numbers n;
    // Stops at the first unreadable field, so a save shows one refusal at most, even when several
    // fields are wrong.
    for (const int index : kNumberFields) {
        const auto v = FieldNumber(a.msk[index]);
        if (!v) {
            if (tell)
                RefuseNumber(index, a.msk[index]);
            return std::nullopt;
        }
        n.value[index] = *v;
    }
    return n;
}

QString vatCode(const QString& text, Currency currency, Operation operation)
{
    // The euro insert stores the code's number ("05" becomes "5"), the others the text as typed.
    if (currency == Currency::Euro && operation == Operation::Insert)
        return QString::number(basic::Val(Variant(text)), 'g', 15);
    return text;
}

// A decimal of the record: the shortest text of the single, with a point.
QString single(float value) { return common::NumToDot(value); }

// Gives the complete row, both currencies included. changedRow builds its comparison row here too,
// with the same currency and operation, so that two equal inputs give equal columns.
db::SqlRow articleRow(const ArticleInput& a, const Numbers& n, Currency currency, Operation operation,
                      StoredNulls stored)
{
    const bool lire = currency == Currency::Lire;
    QString description = a.description;
    // Lines go in as "|" in both currencies: a line break would split the article's scale record.
    description.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    // Runs after the CR LF replacement: the other way round, each CR LF would leave a stray CR in
    // front of its "|".
    description.replace(QLatin1Char('\n'), QLatin1Char('|'));

    // The lire and the euro amount of a price field, whichever the field holds.
    const auto lireOf = [&](int index) {
        // With 15 significant digits a lire amount such as 1500 goes in as "1500", without an
        // exponent.
        return lire ? QString::number(n.value[index], 'g', 15)
                    : QString::number(common::PriceLire(n.value[index]));
    };
    const auto euroOf = [&](int index) {
        // The euro amount is narrowed to a single before it becomes text, so 12.9 is written as
        // "12.9" and not with the digits of a widened value.
        return lire ? single(common::LireToEuro(Variant(n.value[index]))) : single(float(n.value[index]));
    };
    using common::ArticlePrice;
    const auto lireColumn = [](ArticlePrice price) { return common::ColumnsOf(price).lire; };
    const auto euroColumn = [](ArticlePrice price) { return common::ColumnsOf(price).euro; };
    const auto absent = [&](int index, bool entered, bool storedNull) {
        // On insert a zero discounted price means no such price and becomes Null. On update it
        // stays Null only if it was Null in the table and the field was never entered: a user who
        // goes into the field and leaves 0 there stores a real 0, and a stored 0 is not turned
        // into Null.
        const bool zero = n.value[index] == 0.0;
        return operation == Operation::Insert ? zero : zero && !entered && storedNull;
    };

    db::SqlRow row(QStringLiteral("PLU"));
    row.key(QStringLiteral("CODREP"), a.msk[field::Department], db::KeyKind::Number)
        .key(QStringLiteral("CODPLU"), a.msk[field::Article], db::KeyKind::Number)
        .text(QStringLiteral("DESPLU"), description, 100)
        .number(QStringLiteral("CODGM"), n.value[field::Group])
        .text(QStringLiteral("SAN"), a.msk[field::San], 13)
        .number(QStringLiteral("CODTARA"), n.value[field::Tare])
        .text(QStringLiteral("CODPRE"), a.msk[field::PriceType], 4)
        // The cost's lire: in euro mode computed on update as on insert (the sales margins read it).
        .number(lireColumn(ArticlePrice::Cost), lireOf(field::Cost))
        .text(QStringLiteral("CODIVA1"), vatCode(a.msk[field::Vat1], currency, operation), 2)
        .number(QStringLiteral("PERIVA1"), FieldNumber(a.vat1Percent).value_or(0.0))
        .text(QStringLiteral("CODIVA2"), vatCode(a.msk[field::Vat2], currency, operation), 2)
        .number(QStringLiteral("PERIVA2"), FieldNumber(a.vat2Percent).value_or(0.0))
        .number(QStringLiteral("RICCO1"), n.value[field::Markup1])
        .number(QStringLiteral("RICCO2"), n.value[field::Markup2])
        .number(QStringLiteral("RICAP1"), n.value[field::DiscountMarkup1])
        .number(QStringLiteral("RICAP2"), n.value[field::DiscountMarkup2])
        .number(lireColumn(ArticlePrice::First), lireOf(field::Price1))
        .number(lireColumn(ArticlePrice::Second), lireOf(field::Price2));
    // Decided once for each discounted price and used for its lire and its euro column, so the two
    // are Null together or filled together.
    const bool absent1 = absent(field::Discount1, a.entered13, stored.prezzo3E);
    const bool absent2 = absent(field::Discount2, a.entered14, stored.prezzo4E);
    const QString lire1 = lireColumn(ArticlePrice::FirstDiscounted), lire2 = lireColumn(ArticlePrice::SecondDiscounted);
    absent1 ? row.null(lire1) : row.number(lire1, lireOf(field::Discount1));
    absent2 ? row.null(lire2) : row.number(lire2, lireOf(field::Discount2));
    row.text(QStringLiteral("TIPTES"), a.msk[field::TextType], 4)
        .text(QStringLiteral("CODTES"), a.msk[field::TextCode], 3)
        .number(QStringLiteral("QTALI1"), n.value[field::Limit1])
        .number(QStringLiteral("QTALI2"), n.value[field::Limit2])
        .number(QStringLiteral("FLAG2"), 1)
        .number(euroColumn(ArticlePrice::First), euroOf(field::Price1))
        .number(euroColumn(ArticlePrice::Second), euroOf(field::Price2));
    const QString euro1 = euroColumn(ArticlePrice::FirstDiscounted), euro2 = euroColumn(ArticlePrice::SecondDiscounted);
    absent1 ? row.null(euro1) : row.number(euro1, euroOf(field::Discount1));
    absent2 ? row.null(euro2) : row.number(euro2, euroOf(field::Discount2));
    // Only the value 1 of prezzoModificabile sets PREFIS; other values store 0. FLAG 1 is the
    // counterpart of the 2 that DeleteData writes.
    row.number(euroColumn(ArticlePrice::Cost), euroOf(field::Cost))
        .number(QStringLiteral("PREFIS"), a.prezzoModificabile == 1 ? 1 : 0)
        .number(QStringLiteral("FLAG"), 1)
        .number(QStringLiteral("MAC"), a.minced ? 1 : 0);
    return row;
}

void zeroEmpty(ArticleInput& a, Currency currency)
{
    // In euro only the two VAT codes are filled. Empty euro prices stay empty in the window, yet
    // still go in as 0, because FieldNumber reads an empty text as 0.
    const int last = currency == Currency::Lire ? field::Limit2 : field::Vat2;
    for (int index = field::Vat1; index <= last; ++index)
        if (a.msk[index].trimmed().isEmpty())
            a.msk[index] = QStringLiteral("0");
}

// The update of what the user changed since the article was loaded: the columns whose value the
// loaded fields give as well keep what another station may have stored meanwhile. The row marks
// (FLAG, FLAG2) are written by every save.
db::SqlRow changedRow(const db::SqlRow& row, const ArticleInput* loaded, Currency currency, StoredNulls stored)
{
    // Without the loaded fields there is nothing to compare with, so all columns are written.
    if (!loaded)
        return row;
    // The copy gets the same zeros as the article being saved. Otherwise a VAT code that was empty
    // at loading and is now "0" would count as a change by the user.
    ArticleInput before = *loaded;
    zeroEmpty(before, currency);
    // Read silently, since the user can do nothing about a loaded text that is no number; the
    // update then falls back to the whole row.
    const auto numbers = readNumbers(before, false);
    if (!numbers)
        return row;
    // Both rows get the same stored Null marks, but each its own entered marks. A discounted price
    // that was Null and has since been entered as 0 is Null in the loaded row and 0 in the new
    // one, so it counts as changed.
    return row.changedSince(articleRow(before, *numbers, currency, Operation::Update, stored),
                            {QStringLiteral("FLAG"), QStringLiteral("FLAG2")});
}

StoreResult store(ArticleInput& a, Currency currency, Operation operation, StoredNulls stored = {},
                  const ArticleInput* loaded = nullptr)
{
    // Comes before zeroEmpty, so a refused department leaves the window's fields untouched.
    if (!DepartmentAllowed(a.msk[field::Department]))
        return StoreResult::Refused;
    zeroEmpty(a, currency);
    // All numbers are read before the transaction opens, so a refusal here has nothing to undo.
    // The zeros just filled in stay in the caller's fields.
    const auto numbers = readNumbers(a);
    if (!numbers)
        return StoreResult::Refused;
    ui::HourglassScope hourglass;
    try {
        const db::SqlRow whole = articleRow(a, *numbers, currency, operation, stored);
        const db::SqlRow row = operation == Operation::Update ? changedRow(whole, loaded, currency, stored) : whole;
        // The list row and the article go together: a refused article leaves no list row.
        db::Transaction transaction;
        // Must run before the article's own statement: it reads the old prices from PLU, which the
        // update is about to overwrite. Lire saves write no list row.
        if (currency == Currency::Euro)
            CreaListaModifiche(a, operation == Operation::Insert, operation == Operation::Update ? loaded : nullptr);
        db::Execute(operation == Operation::Insert ? row.insert() : row.update());
        // A failing statement jumps past this line to the handler, so neither the list row nor the
        // article is kept.
        transaction.commit();
        return StoreResult::Done;
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), 
            operation == Operation::Insert ? QStringLiteral("SaveData") : QStringLiteral("ModifyData"), e);
        return StoreResult::Failed;
    }
}
}  // namespace

StoreResult SaveData(ArticleInput& article) { return store(article, Currency::Lire, Operation::Insert); }
StoreResult SaveDataEuro(ArticleInput& article) { return store(article, Currency::Euro, Operation::Insert); }

StoreResult ModifyData(ArticleInput& article, bool nullPrezzo3E, bool nullPrezzo4E, const ArticleInput* loaded)
{
    // The two marks fill StoredNulls by position, so their order must match its members.
    return store(article, Currency::Lire, Operation::Update, {nullPrezzo3E, nullPrezzo4E}, loaded);
}

StoreResult ModifyDataEuro(ArticleInput& article, bool nullPrezzo3E, bool nullPrezzo4E, const ArticleInput* loaded)
{
    return store(article, Currency::Euro, Operation::Update, {nullPrezzo3E, nullPrezzo4E}, loaded);
}

bool DeleteData(const QString& department, const QString& article)
{
    if (!DepartmentAllowed(department))
        return false;
    ui::HourglassScope hourglass;
    try {
        // Each pattern takes the department as %1 and the article as %2; a statement added here
        // must keep that order. The article's mark comes first, and each statement stands alone,
        // outside a common transaction.
        for (const char* pattern : {"UPDATE PLU SET FLAG = 2 WHERE CODREP = %1 AND CODPLU = %2",
                                    "DELETE FROM GLEAM WHERE CODREP = %1 AND CODPLU = %2",
                                    "UPDATE INGREDIENTI SET FLAG = 2 WHERE CODREP = %1 AND CODPLU = %2",
                                    "UPDATE ETIPLU SET FLAG = 2 WHERE CODREP = %1 AND CODPLU = %2",
                                    "DELETE FROM TRACC WHERE CODREP = %1 AND CODPLU = %2"})
            db::Execute(db::Sql(pattern).number(department).number(article));
        return true;
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("DeleteData"), e);
        return false;
    }
}

QStringList ArticleListHeaders() { return {QStringLiteral("Codice"), QStringLiteral("Descrizione")}; }

// After a database error the rows read up to then are still returned, so a short or empty list can
// also mean a failure the user has been told about.
std::vector<QStringList> ArticleListRows(const QString& department)
{
    std::vector<QStringList> rows;
    ui::HourglassScope hourglass;
    try {
        db::Recordset plu = db::Select(
            db::Sql(QStringLiteral("SELECT * FROM PLU WHERE CODREP = %1 AND ") + db::FlagLive() + QStringLiteral(" ORDER BY CODPLU ASC")).number(department));
        for (; !plu.eof(); plu.moveNext()) {
            const Variant description = plu.field(QStringLiteral("DESPLU"));
            // A Null description is turned into an empty text before it is split.
            const QString text = description.isNull() ? QString() : description.toString();
            // articleRow joins the description's lines with "|", so the part before the first one
            // is the first line: "Pane|integrale" is listed as "Pane".
            rows.push_back({plu.field(QStringLiteral("CODPLU")).toString().trimmed(),
                            text.isEmpty() ? QString() : text.section(QLatin1Char('|'), 0, 0)});
        }
    } catch (const basic::BasicError& e) {
        common::Show(common::ErrorBoxForm::ProcedureError(), QStringLiteral("ShowData"), e);
    }
    return rows;
}

// Saves and deletion call this before they touch the database, and it shows the message itself, so
// callers just stop without a second one.
bool DepartmentAllowed(const QString& department)
{
    if (settings::userDepartments().allows(department))
        return true;
    // Trimmed for the message only; the check above gets the text as it came.
    const QString code = department.trimmed();
    ui::MsgBox(QStringLiteral("Il reparto %1 non è tra i reparti assegnati all'utente.").arg(code),
               ui::mb::Critical, QStringLiteral("Messaggio di Servizio"));
    return false;
}

}  // namespace talvero::masters::articles
