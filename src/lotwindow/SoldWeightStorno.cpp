/*
 * Keeps the fields of the storno window and writes the row that takes sold weight back from a lot.
 * load() must run first: it sums the lot's sales and resets the fields. After that each setter
 * stores its text and runs the field's handling, which may set further fields, so the order inside
 * the handlers matters. bancoValido_ tells whether a department is in force, pluTrovato_ whether
 * the article is coded, and soldInDepartment_ is the most that can be taken back. SalvaStorno()
 * checks the same conditions as confirmEnabled() again before it writes.
 */
#include "lotwindow/SoldWeightStorno.h"

#include "common/HandlerErrors.h"
#include "lots/TraceLookups.h"
#include "db/ErrorMap.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Dates.h"
#include "platform/basic/Strings.h"
#include "platform/clock/Clock.h"
#include "state/Setup.h"
#include "lots/LotUpkeep.h"
#include "lots/LotWeights.h"

#include <optional>

namespace talvero::lotwindow {

namespace {

constexpr int kTextWidth = 100;  // DESSHORT and IDKEY

// Text that does not begin with a number counts as 0, so an empty field compares as zero.
double number(const QString& text) { return basic::Val(basic::Variant(text)); }
// Fifteen significant digits keep large gram sums readable: 1234567 stays "1234567", where the
// default precision of six would give an exponent.
QString shown(double value) { return QString::number(value, 'g', 15); }

// The text as it is written: a whole number, or none.
std::optional<qint64> wholeNumber(const QString& text)
{
    // Stricter than number(): "12a" reads as 12 there but gives none here, as do "1.5" and an
    // empty text.
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}
// The department and the article are written as their last four and six digits.
QString cut(const QString& text, int width) { return (QString(width, QLatin1Char('0')) + text).right(width); }
// Pads as well as cuts: department "7" becomes "0007", and article "123" becomes "000123" below.
QString departmentWritten(const QString& text) { return cut(text, 4); }
QString articleWritten(const QString& text) { return cut(text, 6); }

// A field's text written from the code runs its change handling when the text really changes.
void assign(QString& field, const QString& text, const std::function<void()>& changed)
{
    // The handlers set each other's fields; stopping at an equal text is what ends these chains.
    // The field is stored before the handler runs, because the handler reads the new text from f_.
    if (field == text)
        return;
    field = text;
    changed();
}

bool blank(const QString& text) { return text.trimmed().isEmpty(); }
}  // namespace

StornoLot StornoLot::of(const lots::LotEntry& entry, const QString& row, const QString& description,
                        const QString& loaded, const std::function<QString(int)>& columnText)
{
    // The column number counts from 1 and columnText from 0, so column 3 is read as index 2. Below
    // 1 there is no lot column: the code is then made from the row and idKey stays empty.
    const int16_t n = lots::GetColonnaLottoRep(entry.department, entry.group);
    const QString code = n < 1 ? QStringLiteral("LOTTO: ") + row : columnText(n - 1);
    return {.row = row,
            .lotCode = code,
            .idKey = n < 1 ? QString() : basic::RTrim(code),
            .description = description,
            .loaded = loaded,
            .serial = entry.serialNumber};
}

SoldWeightStorno::SoldWeightStorno(StornoLot lot) : lot_(std::move(lot)) {}

void SoldWeightStorno::load()
{
    f_.sold = shown(soldSum(db::Sql("")));
    f_.soldHere = QStringLiteral("0");
    // With 10000 g loaded and 2500 g sold, 7500 g remain; a storno adds its value to that figure.
    f_.remaining = f_.newTotal = shown(number(lot_.loaded) - number(f_.sold));
    f_.articleLocked = true;
    setValue(QStringLiteral("0"));
    setReason({});
    f_.inputsEnabled = number(f_.sold) != 0;
    setDepartment(QStringLiteral("0"));
    setArticle(QStringLiteral("0"));
    pluTrovato_ = false;
    // Has to come last: writing department "0" above can run noDepartment(), which turns the flag
    // off.
    bancoValido_ = true;
}

void SoldWeightStorno::setDepartment(const QString& text) { assign(f_.department, text, [this] { departmentChanged(); }); }
void SoldWeightStorno::setArticle(const QString& text) { assign(f_.article, text, [this] { articleChanged(); }); }
void SoldWeightStorno::setValue(const QString& text) { assign(f_.value, text, [this] { valueChanged(); }); }
void SoldWeightStorno::setReason(const QString& text)
{
    // The reason enters no total, but the value's handling also puts "0" into number fields left
    // blank.
    assign(f_.reason, text, [this] {
        if (bancoValido_)
            valueChanged();
    });
}

void SoldWeightStorno::departmentChanged()
{
    // An empty or non-numeric department also reads as 0 and ends here.
    if (number(f_.department) <= 0) {
        noDepartment();
        return;
    }
    f_.articleLocked = false;
    setArticle(QStringLiteral("0"));
    bancoValido_ = true;
    // Summed after the article went back to "0", so the figure covers the whole department. It is
    // needed here because an article that already was "0" runs no handling of its own.
    soldInDepartment_ = GetVendutoBancoPlu();
    showSoldHere();
    f_.newTotal = f_.remaining;
    setValue(QStringLiteral("0"));
}

void SoldWeightStorno::noDepartment()
{
    // Comes before bancoValido_ is turned off: while the flag is still on, articleChanged() goes
    // on to CercaPLU(), which for article 0 leaves pluTrovato_ false.
    setArticle(QStringLiteral("0"));
    f_.articleLocked = true;
    soldInDepartment_ = 0;
    f_.soldHere = QStringLiteral("0");
    bancoValido_ = false;
    f_.newTotal = f_.remaining;
    setValue(QStringLiteral("0"));
}

void SoldWeightStorno::departmentLeft()
{
    // Catches a department that was never changed: after load() it is "0" with bancoValido_ still
    // on, and leaving the field turns the flag off.
    if (number(f_.department) == 0)
        noDepartment();
}

void SoldWeightStorno::articleChanged()
{
    // The value goes first because its upper limit belongs to the previous article.
    setValue(QStringLiteral("0"));
    if (!bancoValido_)
        return;
    pluTrovato_ = CercaPLU();
    // The value's handling again, so that "&Conferma" and the totals follow the value reset to 0.
    valueChanged();
}

// Sets the article's text and group and the limit soldInDepartment_. A coded article gets its own
// sold weight, article 0 that of the whole department, and an article missing from PLU gets 0, so
// no value can be confirmed for it.
bool SoldWeightStorno::CercaPLU()
{
    f_.articleText = QStringLiteral("Non codificato");
    gruppoPlu_ = QStringLiteral("1");
    soldInDepartment_ = 0;
    const double department = number(f_.department), article = number(f_.article);
    bool found = false;
    if (department > 0 && article > 0) {
        db::Recordset rs = db::Select(
            db::Sql("SELECT DesPLU, CODGM FROM PLU WHERE CODREP = %1 AND CODPLU = %2").number(department).number(article));
        found = !rs.eof();
        if (found) {
            // A Null column keeps its default, yet the article still counts as found.
            const basic::Variant des = rs.field(QStringLiteral("DesPLU")), group = rs.field(QStringLiteral("CODGM"));
            f_.articleText = des.isNull() ? QStringLiteral("Non codificato") : basic::CStr(des);
            gruppoPlu_ = group.isNull() ? QStringLiteral("1") : basic::CStr(group);
            soldInDepartment_ = GetVendutoBancoPlu();
        }
    } else {
        f_.soldHere = QStringLiteral("0");
        if (department > 0 && article == 0)
            soldInDepartment_ = GetVendutoBancoPlu();
    }
    showSoldHere();
    return found;
}

void SoldWeightStorno::valueFocused()
{
    // Runs before bancoValido_ is read, since filling a blank field triggers handlers that can
    // change the flag.
    const bool normal = NormalizzaCampi();
    f_.valueLocked = !(bancoValido_ && (number(f_.article) == 0 || normal));
}

void SoldWeightStorno::valueChanged()
{
    if (!bancoValido_)
        return;
    const bool normal = NormalizzaCampi();
    if (number(f_.article) > 0 && number(f_.department) > 0 && !normal)
        return;  // an article that is not coded takes no value
    // With 7500 g remaining, 2000 g sold here and a value of 500, the new total is 8000 and the
    // sold weight shown falls to 1500.
    f_.newTotal = shown(number(f_.remaining) + number(f_.value));
    showSoldHere();
}

// Fills blank number fields with "0" and returns true only for a coded article in a department.
// The setters run handlers that may call this again; that ends because "0" is not blank.
bool SoldWeightStorno::NormalizzaCampi()
{
    const QString zero = QStringLiteral("0");
    if (blank(f_.article))
        setArticle(zero);
    if (blank(f_.department))
        setDepartment(zero);
    if (blank(f_.value))
        setValue(zero);
    return number(f_.department) > 0 && pluTrovato_;
}

bool SoldWeightStorno::confirmEnabled() const
{
    if (!f_.inputsEnabled || !bancoValido_ || f_.reason.isEmpty() || number(f_.department) <= 0)
        return false;
    // Tests the texts as they will be written: "12a" passes number() as 12, but "012a" is no whole
    // number.
    if (!wholeNumber(departmentWritten(f_.department)) || !wholeNumber(articleWritten(f_.article)))
        return false;
    // Article 0 is allowed and means a storno on the department as a whole.
    if (number(f_.article) != 0 && !pluTrovato_)
        return false;
    const auto value = wholeNumber(f_.value);
    // The limit itself is accepted: with 2000 g sold, 2000 passes and 2001 does not.
    return value && *value > 0 && double(*value) <= soldInDepartment_;
}

double SoldWeightStorno::GetVendutoBancoPlu() const
{
    const double department = number(f_.department), article = number(f_.article);
    if (department <= 0)
        return 0;
    // Without an article the PLU condition is left out, which widens the sum to the whole
    // department.
    db::Sql plu = article > 0 ? db::Sql(" AND PLU = %1") : db::Sql("");
    if (article > 0)
        plu.number(article);
    return soldSum(db::Sql(" AND REPARTO = %1%2").number(department).part(plu));
}

double SoldWeightStorno::soldSum(const db::Sql& condition) const
{
    // Storno rows carry TIPOTRAN 12 and a negative weight, so they are part of this sum: after
    // 2000 g sold and 500 g taken back, the next storno can reach 1500 g at most.
    const auto sum = db::SelectField(db::Sql("SELECT SUM(TOTALEPESO) AS VENDUTO FROM SHORTCODE WHERE TIPOTRAN < 99 "
                                             "AND SERIALNUMBER = %1%2")
                                         .number(qint64(lot_.serial))
                                         .part(condition),
                                     QStringLiteral("VENDUTO"));
    // SUM over no rows is Null, which counts as nothing sold.
    return !sum || sum->isNull() ? 0 : basic::Val(*sum);
}

void SoldWeightStorno::showSoldHere() { f_.soldHere = shown(soldInDepartment_ - number(f_.value)); }

bool SoldWeightStorno::SalvaStorno()
{
    refusal_.clear();
    // Also guarantees that the wholeNumber() results dereferenced below hold a value.
    if (!confirmEnabled())
        return false;
    const auto& s = settings::setup();
    const QDateTime now = clock::Now();
    const QDate today(2000 + now.date().year() % 100, now.date().month(), now.date().day());
    // A reason of blanks alone passes confirmEnabled(), is trimmed to nothing here and is stored
    // as "Storno".
    const QString reason = basic::RTrim(f_.reason);
    const QString plu = articleWritten(f_.article);
    const QString minute = now.time().toString(QStringLiteral("HH:mm"));
    // Builds the same row for a given second: at 14:05, second 7 gives "14:05:07". The seconds are
    // a counter, not the clock's. The weight is negated, so a value of 500 is stored as -500, and
    // without an article the goods group is 1.
    const auto rowAt = [&](int second) {
        db::SqlRow row(QStringLiteral("SHORTCODE"));
        row.number(QStringLiteral("SCONTRINO"), qint64(0))
            .date(QStringLiteral("DATA"), lots::SqlDay(today))
            .number(QStringLiteral("DATANR"), qint64(basic::DayNumber(today)))
            .date(QStringLiteral("ORA"), minute + QStringLiteral(":%1").arg(second, 2, 10, QLatin1Char('0')))
            .number(QStringLiteral("REPARTOSCO"), departmentWritten(f_.department))
            .number(QStringLiteral("REPARTO"), departmentWritten(f_.department))
            .number(QStringLiteral("BILANCIA"), qint64(0))
            .number(QStringLiteral("OPERATORE"), qint64(0))
            .number(QStringLiteral("TRANSAZIONE"), qint64(1))
            .number(QStringLiteral("TIPOTRAN"), qint64(12))
            .number(QStringLiteral("PESOPEZZO"), qint64(2))
            .number(QStringLiteral("TOTALEARTICOLI"), qint64(1))
            .number(QStringLiteral("TOTALEPESO"), -*wholeNumber(f_.value))
            .number(QStringLiteral("TOTALE"), qint64(0))
            .number(QStringLiteral("LOTTO"), lot_.row)
            .number(QStringLiteral("PLU"), plu)
            .text(QStringLiteral("DESPLU"), reason.isEmpty() ? QStringLiteral("Storno") : reason)
            .text(QStringLiteral("DESSHORT"), basic::RTrim(lot_.description), kTextWidth)
            .number(QStringLiteral("GMERCE"), qint64(*wholeNumber(plu) > 0 ? number(gruppoPlu_) : 1))
            .text(QStringLiteral("IDKEY"), lot_.idKey, kTextWidth)
            .number(QStringLiteral("SERIALNUMBER"), qint64(lot_.serial));
        return row;
    };
    try {
        db::Transaction transaction;
        // The sales key holds the minute: a second storno of the lot, department and article in
        // the same minute takes its next free second.
        int second = 0;
        // Seconds 0 to 59 are tried in turn; the return at 60 leaves the transaction without a
        // commit.
        while (!db::InsertRowUnlessHeld(rowAt(second))) {
            if (++second == 60) {
                refusal_ = QStringLiteral("In questo minuto sono già stati registrati 60 storni dello stesso lotto, "
                                          "reparto e PLU: riprovare fra un minuto.");
                return false;
            }
        }
        db::Execute(db::Sql("UPDATE RTRC SET FLAG = 1, DATA_VALID = NULL, DATA_REPAC = NULL WHERE SERIALNUMBER = %1")
                        .number(qint64(lot_.serial)));
        // Follows the clearing of the two dates and precedes the commit, so the storno row, the
        // cleared dates and the upkeep are kept or dropped together.
        lots::UpdateRTRCDatesInTransaction(s.LimitePeso, s.PrimaSogliaGiorni, s.SecondaSogliaGiorni);
        transaction.commit();
        return true;
    } catch (const basic::BasicError& error) {
        // After other database errors refusal() stays empty and the caller has only the false
        // result.
        if (db::IsBusyError(error))  // another station holds the database: nothing written, try again
            refusal_ = common::BusyArchiveText();
        return false;
    }
}

}  // namespace talvero::lotwindow
