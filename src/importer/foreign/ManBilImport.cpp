/*
 * Turns the records of a MANBIL file into article rows and the rows that hang on them.
 * ImportManBilRecord sorts the records: a flag record changes the shared Importer().ManBilFlags
 * for the records after it, one with neither department nor article number is rejected, and the
 * rest go through insManBil. That function settles department and number, then either marks the
 * article deleted or gathers the switched-on fields, writes the article row and last the side
 * rows. Settings and flags have to be set up before the first record, as readManBil does.
 */
#include "importer/foreign/ManBilImport.h"

#include "db/Sql.h"
#include "importer/foreign/ForeignFields.h"
#include "importer/foreign/ForeignSettingsReader.h"
#include "importer/foreign/ManBilRecord.h"
#include "importer/foreign/ManBilSideRows.h"
#include "importer/foreign/TareCodes.h"
#include "importer/foreign/WriterResult.h"
#include "importer/shell/BatchedRecords.h"
#include "importer/shell/ImportVarno.h"
#include "importer/writer/ArticleWriter.h"
#include "importer/writer/DefaultRows.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "state/ImporterState.h"

#include <optional>

namespace talvero::importer {

namespace {

using basic::Variant;
using db::Sql;
namespace m = manbil;

// A field's whole number: blank gives 0 only where the caller allows it; any other text that is
// no number raises error 13.
int32_t wholeNumber(const QString& field, bool blankIsZero)
{
    const QString t = field.trimmed();
    if (t.isEmpty() && blankIsZero)
        return 0;
    // Reached only where the caller does not allow a blank, as for the VAT percentage.
    if (t.isEmpty())
        basic::raiseError(basic::err::TypeMismatch);
    return basic::CLng(Variant(t));
}

// A deletion has no marker of its own: it is a zero price, sale type exactly "1" and an empty text
// together. The presence flags are not asked, so a field that is switched off still counts here.
bool deletes(const ImportRecord& r)
{
    if (BlanksAsZeros(r.field(m::Prezzo)) != 0 || r.field(m::TipoVendita) != QLatin1String("1"))
        return false;
    // Ten leading separators are enough, even when later lines hold text; with fewer, every line
    // must be blank.
    const QString text = r.field(m::Testo);
    if (text.startsWith(QString(10, kGroupSeparator)))
        return true;
    for (const QString& line : text.split(kGroupSeparator))
        if (!line.trimmed().isEmpty())
            return false;
    return true;
}

// The VAT code of the percentage, a rate "IVA" added when none has it.
QString vatCode(int32_t percent)
{
    // A reference into the importer state, so a code found once serves the later records without a
    // query.
    QHash<int32_t, QString>& known = Importer().Foreign.VatCodes;
    if (const auto found = known.constFind(percent); found != known.constEnd())
        return found.value();
    if (const auto code = db::SelectField(Sql("SELECT CODIVA FROM IVA WHERE PERIVA = %1").number(qint64(percent)),
                                          QStringLiteral("CODIVA")))
        return known.insert(percent, basic::CStr(*code)).value();
    // An empty table starts at code 0, otherwise the code is one above the highest: 4 gives 5. The
    // new code is not put in the cache here; the next call for this percentage reads it from the
    // table.
    const auto highest = db::SelectField(QStringLiteral("SELECT MAX(CODIVA) AS TOP FROM IVA"), QStringLiteral("TOP"));
    const int32_t code = !highest || highest->isNull() ? 0 : basic::CLng(*highest) + 1;
    db::Execute(Sql("INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES (%1, 'IVA', %2)")
                    .number(qint64(code))
                    .number(qint64(percent)));
    return QString::number(code);
}

// The pair of values a sale type gives the columns CODPRE and PREFIS.
struct PriceType {
    const char* codpre;
    int16_t prefis;
};
// Expects the decimal text of CodAlfaToNum, so the letter "A" arrives as "10" and counts like 2.
// Types not listed, and text that is no number, give the same pair as type 1.
PriceType priceType(const QString& saleType)
{
    const int t = saleType.toInt();
    if (t == 1)
        return {"0", 0};
    if (t == 2 || t == 10)
        return {"1", 0};
    if (t == 3 || t == 5)
        return {"0", 1};
    if (t == 4 || t == 6)
        return {"1", 1};
    return {"0", 0};
}

// The description and ingredient texts of the text field under the line flags.
void textLines(const QString& field, ManBilValues& v)
{
    const QStringList lines = field.split(kGroupSeparator);
    for (int k = 1; k <= lines.size(); ++k) {
        // The limit is the number of line flags, on or off. The default eleven flags take a text
        // of eleven lines; a twelfth raises error 9, even if it lies beyond rd + ri.
        if (k > ManBilLineFlagCount())
            basic::raiseError(basic::err::SubscriptOutOfRange);
        const QString line = ManBilLineOn(k) ? lines.at(k - 1).trimmed() : QString();
        if (k <= v.rd)
            v.description += line + QLatin1Char('|');
        else if (k <= v.rd + v.ri)
            v.ingredients += line + QLatin1Char('|');
    }
    // Takes off the "|" after the last line: "A|B|" becomes "A|B".
    for (QString* text : {&v.description, &v.ingredients})
        if (!text->trimmed().isEmpty())
            text->chop(1);
}

// The article row's values of the switched-on fields.
struct ArticleFields {
    // An unset value means the field is switched off, and its columns then stay out of the change.
    // The pair is the VAT code and its percentage.
    std::optional<std::pair<QString, int32_t>> vat;
    std::optional<PriceType> sale;
    std::optional<int32_t> group;
    std::optional<double> price;
    std::optional<int32_t> tare;
    bool text = false;
    std::optional<QString> ean;
};

// The article change of the switched-on fields.
ArticleChange articleChange(const ArticleFields& f, const ManBilValues& v)
{
    ArticleChange c{.department = v.department,
                    .plu = v.plu,
                    .columns = {},
                    .price = f.price,
                    .description = {},
                    .bareDefaults = {{QStringLiteral("CODIVA1"), Variant(QStringLiteral("0"))},
                                     {QStringLiteral("PERIVA1"), Variant(int16_t(0))},
                                     {QStringLiteral("CODPRE"), Variant(QStringLiteral("1"))},
                                     {QStringLiteral("CODGM"), Variant(int16_t(0))}}};
    if (f.vat) {
        c.columns.append({QStringLiteral("CODIVA1"), Variant(f.vat->first)});
        c.columns.append({QStringLiteral("PERIVA1"), Variant(f.vat->second)});
    }
    if (f.sale) {
        c.columns.append({QStringLiteral("CODPRE"), Variant(QString::fromLatin1(f.sale->codpre))});
        c.columns.append({QStringLiteral("PREFIS"), Variant(f.sale->prefis)});
    }
    AddCarried(c.columns, QStringLiteral("CODGM"), f.group);
    AddCarried(c.columns, QStringLiteral("CODTARA"), f.tare);
    AddCarried(c.columns, QStringLiteral("SAN"), f.ean);
    // The function holds v by reference, so v must live until WriteArticle has returned. Without
    // it the change carries no description at all, which differs from an empty one.
    if (f.text)
        c.description = [&v](const QString& stored, bool bare) {
            // A new row without template takes the lines as they are; any other merges them.
            return bare ? RemoveEndRecord(v.description, QStringLiteral("|"))
                        : MergeDescription(v.description, stored, v.rd);
        };
    return c;
}

QString insManBil(const ImportRecord& r)
{
    ManBilValues v;
    // The department code is one character: "A" is 10 and looks up ConvBanco10.
    const int16_t department = ConvBancoOf(CodAlfaToNum(r.field(m::Reparto)).toInt());
    if (department == 0)
        return QStringLiteral("REP 0 SKIPPED");
    v.department = department;
    v.plu = CodAlfa3ToNum(r.field(m::CodAlfa));
    // The flag defaults to off, so the three-character code normally gives the number. Switched
    // on, NumeroPlu wins, and the code steps in only when that field is blank or 0 and CodAlfa is
    // on too.
    if (ManBilOn(m::NumeroPlu)) {
        v.plu = wholeNumber(r.field(m::NumeroPlu), true);
        if (v.plu == 0 && ManBilOn(m::CodAlfa))
            v.plu = CodAlfa3ToNum(r.field(m::CodAlfa));
    }
    if (v.plu == 0)
        return QStringLiteral("PLU 0 SKIPPED");
    // A record of the template article itself: whatever it writes, the next records read the
    // department's template rows again.
    struct Forget {
        const ManBilValues& v;
        // Runs on every way out from here on, including the deletion and an error raised between
        // the writes.
        ~Forget()
        {
            if (v.plu == Importer().Foreign.DefaultPluNo)
                ForgetTemplateRows(v.department);
        }
    } forget{v};
    const bool deletion = deletes(r);
    // Read before the deletion branch, so a department outside 1 to 20 raises its error for a
    // deletion record as well.
    v.rd = RigheToDesOf(v.department);
    v.ri = RigheToIngOf(v.department);
    if (deletion) {
        MarkArticleDeleted(v.department, v.plu);
        return {};
    }

    ArticleFields f;
    // A switched-on percentage may not be blank: that raises error 13 before the article row is
    // written.
    if (ManBilOn(m::Iva)) {
        const int32_t percent = wholeNumber(r.field(m::Iva), false);
        f.vat = {vatCode(percent), percent};
    }
    if (ManBilOn(m::TipoVendita))
        f.sale = priceType(CodAlfaToNum(r.field(m::TipoVendita)));
    if (ManBilOn(m::Gruppo)) {
        // The return value is not used; the converted group is read from CurrentGroup, so this
        // call has to come first.
        ConvGruppoOf(CodAlfaToNum(r.field(m::Gruppo)).toInt());
        f.group = wholeNumber(Importer().Foreign.CurrentGroup, true);
    }
    if (ManBilOn(m::Prezzo))
        f.price = CentsPrice(r.field(m::Prezzo));
    if (ManBilOn(m::Tara))
        f.tare = GetTareIndex(QString::number(v.department), r.field(m::Tara)).toInt();
    // Kept as text here; the side rows convert the switched-on ones to numbers after the article
    // row is written.
    v.labelN = r.field(m::Etichetta).trimmed();
    v.useOff = r.field(m::UseOff).trimmed();
    v.selOff = r.field(m::SelOff).trimmed();
    f.text = ManBilOn(m::Testo);
    if (f.text)
        textLines(r.field(m::Testo), v);
    if (ManBilOn(m::Ean))
        f.ean = EanByFormat(r.field(m::Ean).trimmed());

    WriteArticle(articleChange(f, v));
    WriteManBilSideRows(r, v);
    return {};
}

bool readManBil(ImportJob& job)
{
    // Settings and flags live in the shared importer state, so each file resets them; otherwise
    // the flag record of the file before would still apply.
    InizializzoValori_INI();
    InizializzaRecordFlag();
    ReadInBatches(
        job, {QStringLiteral("PLU"), QStringLiteral("ETIPLU"), QStringLiteral("INGREDIENTI"), QStringLiteral("SHCODE")},
        ImportManBilRecord, ManBil());
    return true;
}

}  // namespace

QString MergeDescription(const QString& description, const QString& old, int16_t rd)
{
    // The ten extra separators give both sides at least eleven pieces, so a short old text
    // supplies blank lines instead of ending the loop early.
    const QString ten(10, QLatin1Char('|'));
    const QStringList fresh = (description + ten).split(QLatin1Char('|'));
    const QStringList kept = (old + ten).split(QLatin1Char('|'));
    QString merged;
    for (int i = 0; i < rd && i < ManBilLineFlagCount() && i < fresh.size() && i < kept.size(); ++i)
        merged += (ManBilLineOn(i + 1) ? fresh.at(i) : kept.at(i)) + QLatin1Char('|');
    return RemoveEndRecord(merged, QStringLiteral("|")).left(100);
}

QString InsManBil(const ImportRecord& record)
{
    return WriterResult([&] { return insManBil(record); });
}

RecordResult ImportManBilRecord(const ImportRecord& record)
{
    // The department code sits in this same first character, so a record starting with "S" is
    // never read as department code 28.
    if (record.raw().startsWith(QLatin1Char('S'))) {
        sRecordFlag(record);
        return RecordResult::imported();
    }
    if (record.field(m::Reparto).trimmed().isEmpty() && record.field(m::CodAlfa).trimmed().isEmpty()
        && record.field(m::NumeroPlu).trimmed().isEmpty())
        return RecordResult::rejected();
    // An empty text means imported; anything else is passed on as the reject text.
    const QString result = InsManBil(record);
    return result.isEmpty() ? RecordResult::imported() : RecordResult::rejected(result);
}

void InstallManBilReader() { SetKindReader(kinds::ManBil, readManBil); }

}  // namespace talvero::importer
