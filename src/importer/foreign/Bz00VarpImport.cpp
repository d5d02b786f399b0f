#include "importer/foreign/Bz00VarpImport.h"

#include "db/Sql.h"
#include "importer/foreign/Bz00Settings.h"
#include "importer/foreign/Bz00VarpRecord.h"
#include "importer/foreign/Bz00VateImport.h"
#include "importer/foreign/ForeignFields.h"
#include "importer/foreign/ForeignSettingsReader.h"
#include "importer/foreign/TareCodes.h"
#include "importer/foreign/WriterResult.h"
#include "importer/shell/BatchedRecords.h"
#include "importer/shell/ImportVarno.h"
#include "importer/writer/ArticleWriter.h"
#include "importer/writer/DefaultRows.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "state/ImporterState.h"

#include <limits>
#include <optional>

namespace talvero::importer {

namespace {

using basic::Variant;
using F = Bz00Flag;

QString cut(const records::RecordLayout& layout, const QString& buffer, const QString& name)
{
    const records::FieldSpec* f = layout.field(name);
    return buffer.mid(f->first - 1, f->width);
}
QString field(const QString& name) { return cut(Bz00Varp(), Importer().Bz00Varp.Record, name); }
QString xelField(const QString& name) { return cut(Bz00VarpXEL(), Importer().Bz00Varp.RecordXel, name); }

// The number a field begins with, blanks removed; 0 when it begins with none.
double numeric(const QString& name) { return basic::Val(Variant(field(name))); }
// The whole part of the number a field begins with; error 6 for one beyond an int ("1e99").
int wholePart(const QString& name)
{
    const double value = numeric(name);
    if (!(value > double(std::numeric_limits<int>::min()) - 1 && value < double(std::numeric_limits<int>::max()) + 1))
        basic::raiseError(basic::err::Overflow);
    return int(value);
}
// A whole number with blanks around it; anything else raises error 13.
int32_t wholeNumber(const QString& text) { return basic::CLng(Variant(text.trimmed())); }

// What the record gives the article row, each only when its flag is on.
struct Values {
    std::optional<std::pair<QString, Variant>> vat;  // code and rate
    std::optional<QString> priceType;
    std::optional<int16_t> prefix;
    std::optional<int16_t> group;
    std::optional<double> price;
    std::optional<int32_t> tare;
    QString useBy;
    std::optional<QString> ean;
};

Values values(const Bz00Article& a)
{
    Values v;
    if (Bz00On(F::Vat)) {
        const QString code = QString::number(qint64(numeric(bz00::Iva)));
        const auto rate = VatRateAddingCode(code);
        if (rate && rate->isNull())
            basic::raiseError(basic::err::InvalidUseOfNull);
        v.vat = {code, rate ? *rate : Variant(int16_t(0))};
    }
    if (Bz00On(F::PriceType))
        v.priceType = QString::fromLatin1(QStringLiteral("MmHh").contains(field(bz00::TipoPrezzo)) ? "1" : "0");
    if (Bz00On(F::Prefix)) {
        const QString p = field(bz00::Prefisso);
        v.prefix = int16_t(p == QLatin1String("0") || p == QLatin1String(" ") ? 0 : 1);
    }
    if (Bz00On(F::Group))
        v.group = ConvGruppoOf(wholePart(bz00::Gruppo));
    if (Bz00On(F::Price))
        v.price = CentsPrice(field(bz00::Prezzo));
    if (Bz00On(F::Tare))
        v.tare = GetTareIndex(QString::number(a.department), field(bz00::Tara)).toInt();
    if (Bz00On(F::UseBy))
        v.useBy = field(bz00::UseOff).trimmed();
    if (Bz00On(F::Ean)) {
        const QString code = field(bz00::Ean).trimmed();
        v.ean = code.startsWith(QLatin1Char('8')) ? code.left(12) : EanByFormat(code);
    }
    return v;
}

// The description with the record's lines in place of its first two; lines beyond stay.
QString description(const QString& current)
{
    const ForeignSettings& s = Importer().Foreign;
    QStringList lines = (current + QStringLiteral("||")).split(QLatin1Char('|'));
    if (Importer().XelFormat) {
        // The 41 characters of the first part, the joining character and the second part.
        if (Bz00On(F::Line1))
            lines[0] = basic::RTrim(Importer().Bz00Varp.RecordXel.mid(29, 41));
    } else {
        if (Bz00On(F::Line1))
            lines[0] = basic::RTrim(field(bz00::Riga1));
        if (Bz00On(F::Line2)) {
            lines[1] = basic::RTrim(field(bz00::Riga2));
            const QString check = basic::RTrim(s.CheckSecondaRigaDescrizione).toUpper();
            if (s.OverWriteToDes == 1 && !check.isEmpty() && lines[1].toUpper().contains(check)) {
                lines[1].clear();
            } else if (s.OverWriteToDes == 2) {
                lines[0] = basic::RTrim(field(bz00::Riga1) + field(bz00::Riga2));
                lines[1].clear();
            }
        }
    }
    return RemoveEndRecord(lines.join(QLatin1Char('|')) + QLatin1Char('|'), QStringLiteral("|"));
}

bool textTwo() { return numeric(bz00::Testo) == 2; }

// Saves the article row when it is new or changed; gives the group its short-code row takes
// (`forShortCode`; Empty without).
Variant writeArticle(const Bz00Article& a, const Values& v, bool forShortCode)
{
    ArticleChange c{.department = a.department,
                    .plu = a.plu,
                    .columns = {},
                    .price = v.price,
                    .description = {},
                    .bareDefaults = {}};
    if (v.vat) {
        c.columns.append({QStringLiteral("CODIVA1"), Variant(v.vat->first)});
        c.columns.append({QStringLiteral("PERIVA1"), v.vat->second});
    }
    AddCarried(c.columns, QStringLiteral("CODPRE"), v.priceType);
    AddCarried(c.columns, QStringLiteral("PREFIS"), v.prefix);
    AddCarried(c.columns, QStringLiteral("CODGM"), v.group);
    AddCarried(c.columns, QStringLiteral("CODTARA"), v.tare);
    AddCarried(c.columns, QStringLiteral("SAN"), v.ean);
    if (Bz00On(F::Text)) {
        c.columns.append({QStringLiteral("CODTES"), Variant(QString::fromLatin1(textTwo() ? "1" : "0"))});
        c.columns.append({QStringLiteral("TIPTES"), Variant(QString::fromLatin1(textTwo() ? "3" : "0"))});
    }
    if (Bz00On(F::Line1) || Bz00On(F::Line2))
        c.description = [](const QString& stored, bool) { return description(stored); };
    if (forShortCode && !v.group)
        return WriteArticleGroup(c);
    WriteArticle(c);
    return v.group ? Variant(*v.group) : Variant();
}

// The label columns the record sets, in the order they are set.
QList<ColumnValue> labelValues(const Values& v)
{
    const ForeignSettings& s = Importer().Foreign;
    QList<ColumnValue> c;
    if (Bz00On(F::Font1) || Bz00On(F::Font2)) {
        c.append({QStringLiteral("LABELN"), Variant(s.PluLayout)});
        if (s.PluLayout > 0 && Bz00On(F::Font1))
            c.append({QStringLiteral("TF1"), Variant(int16_t(numeric(bz00::Font1)))});
        if (s.PluLayout > 0 && Bz00On(F::Font2))
            c.append({QStringLiteral("TF2"), Variant(int16_t(numeric(bz00::Font2)))});
    }
    if (Bz00On(F::UseBy)) {
        const int32_t days = v.useBy.isEmpty() ? 0 : wholeNumber(v.useBy);
        c.append({QStringLiteral("USEOFF"), Variant(days)});
        c.append(
            {QStringLiteral("DFLAGS"), Variant(days > 0 ? getDFLAGS(s.DefaultDateFormat) : QStringLiteral("0000"))});
        c.append({QStringLiteral("USETEXT"), Variant(days > 0 ? s.DefaultDateText : int16_t(0))});
    }
    if (Bz00On(F::Text))
        c.append({QStringLiteral("ADVTEXT"), Variant(int16_t(textTwo() ? 1 : 0))});
    return c;
}

void writeLabel(const Bz00Article& a, const Values& v)
{
    WriteLabel({.department = a.department,
                .plu = a.plu,
                .columns = labelValues(v),
                .newAlwaysStored = false,
                .zeroesInPlace = false});
}

void writeShortCode(const Bz00Article& a, const Variant& group)
{
    const ForeignSettings& s = Importer().Foreign;
    const bool traced = numeric(bz00::Tracc) != 0 || numeric(bz00::Testo) != 0;
    WriteShortCode({.department = a.department,
                    .plu = a.plu,
                    .traced = traced,
                    .shortCode = traced ? s.PluTraccSi : s.PluTraccNo,
                    .group = group,
                    .untracedFlag = 2,
                    .fromTemplate = false});
}

// The article on exactly the picture key of scale 0 and category 0 that the record names; a blank
// key takes it off all of them, PLU 999 takes the key away.
void writeKey(const Bz00Article& a, bool written)
{
    const QString keyField = xelField(bz00::Tasto);
    const QString where = QStringLiteral(" WHERE CODREP = ? AND BILANCIA = 0 AND CATEG = 0 AND ");
    const Variant rep(a.department);
    if (a.plu == 999) {
        db::Execute(QStringLiteral("UPDATE PKEY SET FLAG = 2") + where + QStringLiteral("KEYNUM = ?"),
                    {rep, Variant(wholeNumber(keyField))});
        return;
    }
    db::Execute(QStringLiteral("UPDATE PKEY SET FLAG = 2") + where + QStringLiteral("KEYPLU = ?"),
                {rep, Variant(a.plu)});
    if (!written || basic::Val(Variant(keyField)) <= 0)
        return;
    const Variant keyNum(wholeNumber(keyField));
    const QList<Variant> key{rep, Variant(a.plu), keyNum};
    const bool found =
        !db::Select(QStringLiteral("SELECT KEYNUM FROM PKEY") + where + QStringLiteral("KEYPLU = ? AND KEYNUM = ?"),
                    key)
             .eof();
    if (!found)
        db::Execute(QStringLiteral("INSERT INTO PKEY (CODREP, KEYPLU, KEYNUM, KEYREP, BILANCIA, CATEG, FLAG) "
                                   "VALUES (?, ?, ?, ?, 0, 0, 1)"),
                    key + QList<Variant>{rep});
    else
        db::Execute(QStringLiteral("UPDATE PKEY SET FLAG = 1, KEYNUM = ?, KEYREP = ?") + where
                        + QStringLiteral("KEYPLU = ? AND KEYNUM = ?"),
                    QList<Variant>{keyNum, rep} + key);
}

QString insBz00Varp()
{
    const Bz00Article a = Bz00ArticleOf(field(bz00::Articolo));
    if (!a.reject.isEmpty())
        return a.reject;
    const bool keys = Importer().XelFormat && Bz00On(F::Key);
    const bool deleted = field(bz00::Cancella).compare(QLatin1String("D"), Qt::CaseInsensitive) == 0;
    const bool written = !deleted && !(keys && a.plu == 999);
    if (deleted)
        MarkArticleDeleted(a.department, a.plu);
    if (written) {
        const Values v = values(a);
        const bool shortCode = Bz00On(F::Trace) || Bz00On(F::Text);
        const Variant group = writeArticle(a, v, shortCode);
        if (Bz00On(F::UseBy) || Bz00On(F::Font1) || Bz00On(F::Font2))
            writeLabel(a, v);
        if (shortCode)
            writeShortCode(a, group);
        // A record of the template article itself: the records after it read its rows again.
        if (a.plu == Importer().Foreign.DefaultPluNo)
            ForgetTemplateRows(a.department);
    }
    if (keys)
        writeKey(a, written);
    return {};
}

bool readBz00Varp(ImportJob& job)
{
    InizializzoValoriBZ00_INI(QStringLiteral("BZ00VA"));
    InizializzaRecordFlagBZ00();
    ReadInBatches(
        job, {QStringLiteral("PLU"), QStringLiteral("ETIPLU"), QStringLiteral("SHCODE"), QStringLiteral("INGREDIENTI")},
        ImportBz00VarpRecord);
    return true;
}

}  // namespace

QString InsBZ00Varp()
{
    return WriterResult([] { return insBz00Varp(); });
}

RecordResult ImportBz00VarpRecord(const ImportRecord& record)
{
    LoadBz00Record(record.raw());
    if (Importer().Bz00Varp.Record.startsWith(QLatin1Char('S'))) {
        if (Importer().Foreign.DefaultSN != 0)
            return RecordResult::rejected();
        sRecordFlagBZ00();
        return RecordResult::imported();
    }
    return KeyedRecordResult(field(bz00::Articolo), [] { return InsBZ00Varp(); });
}

void InstallBz00VarpReader() { SetKindReader(kinds::Bz00Varp, readBz00Varp); }

}  // namespace talvero::importer
