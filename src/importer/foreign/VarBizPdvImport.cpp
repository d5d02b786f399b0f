/*
 * Imports VARBIZPDV lines, each an article with its label and short code. The installed reader
 * passes every line to InsVarBizPdv; insVarBizPdv checks the separators, department and article
 * number, works out all values into PdvValues and only then writes the article, label and
 * short-code rows. Finding the VAT code and the tare can already add rows of their own before
 * that. Unlike a record with presence flags, a line always sets the same columns.
 */
#include "importer/foreign/VarBizPdvImport.h"

#include "db/Sql.h"
#include "importer/foreign/Bz00Settings.h"
#include "importer/foreign/ForeignFields.h"
#include "importer/foreign/ForeignSettingsReader.h"
#include "importer/foreign/TareCodes.h"
#include "importer/foreign/VarBizLine.h"
#include "importer/foreign/VarBizReader.h"
#include "importer/foreign/WriterResult.h"
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/ImporterHelpers.h"
#include "importer/writer/ArticleWriter.h"
#include "importer/writer/DefaultRows.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Regional.h"
#include "platform/basic/Strings.h"
#include "state/ImporterState.h"

#include <limits>

namespace talvero::importer {

namespace {

using basic::Variant;

// What a line gives its rows, worked out before any row is written.
struct PdvValues {
    int16_t department = 0;
    int32_t plu = 0;
    QString vatCode;
    // Stays 0 when the code is blank or has no rate.
    int16_t vatRate = 0;
    QString priceType;
    // In euros, although VarBizPriceCents returns cents: 1250 becomes 12.5.
    double euro = 0;
    // The code from GetTareIndex, not the weight in the line.
    int32_t tare = 0;
    int16_t useOff = 0;
    QString description;
    QString san;
    int16_t labelN = 0;
};

// A whole number of digits (IsAllDigits tested) that must fit 32 bits; empty is 0.
qlonglong digitsValue(const QString& digits, qlonglong max)
{
    if (digits.isEmpty())
        return 0;
    // The conversion itself fails beyond 64 bits; both cases raise the same overflow error.
    bool ok = false;
    const qlonglong n = digits.toLongLong(&ok);
    if (!ok || n > max)
        basic::raiseError(basic::err::Overflow);
    return n;
}

// The VAT code of field 9 and its rate, the code added as "IVA" 0 when the shop lacks it.
void vat(const QString& field, PdvValues& v)
{
    v.vatCode = QStringLiteral("0");
    if (field.isEmpty())
        return;
    // Going through a number drops leading zeros: "04" becomes 4. Str puts a blank before a
    // positive number, which Trim takes off again.
    const double code = basic::Val(Variant(field));
    v.vatCode = basic::Trim(basic::Str(Variant(code)));
    if (const auto rate = VatRateAddingCode(v.vatCode))
        v.vatRate = rate->isNull() ? 0 : basic::CInt(*rate);
}

QString pluDescription(const QString& stored, const QString& description)
{
    // Replaces the first stored line and keeps the others: "OLD|TWO" with the description "NEW"
    // leads to "NEW|TWO". The added separators let an empty stored text split like any other.
    QStringList pieces = (stored + QStringLiteral("||")).split(QLatin1Char('|'));
    pieces[0] = description;
    QString joined;
    for (const QString& piece : pieces)
        joined += piece + QLatin1Char('|');
    return RemoveEndRecord(joined, QStringLiteral("|"));
}

void articleRow(const PdvValues& v)
{
    WriteArticle({.department = v.department,
                  .plu = v.plu,
                  .columns = {{QStringLiteral("CODIVA1"), Variant(v.vatCode)},
                              {QStringLiteral("PERIVA1"), Variant(v.vatRate)},
                              {QStringLiteral("CODPRE"), Variant(v.priceType)},
                              {QStringLiteral("CODTARA"), Variant(v.tare)},
                              {QStringLiteral("SAN"), Variant(v.san)}},
                  .price = v.euro,
                  .description = [&v](const QString& stored, bool) { return pluDescription(stored, v.description); },
                  .bareDefaults = {}});
}

void labelRow(const PdvValues& v)
{
    WriteLabel(
        {.department = v.department,
         .plu = v.plu,
         .columns = {{QStringLiteral("LABELN"), Variant(v.labelN)}, {QStringLiteral("USEOFF"), Variant(v.useOff)}},
         .newAlwaysStored = false,
         .zeroesInPlace = true});
}

void shortCodeRow(const PdvValues& v, bool traced)
{
    const ForeignSettings& s = Importer().Foreign;
    // The marker chooses between the two configured short codes; the group is always set to 0.
    WriteShortCode({.department = v.department,
                    .plu = v.plu,
                    .traced = traced,
                    .shortCode = traced ? s.PluTraccSi : s.PluTraccNo,
                    .group = Variant(int16_t(0)),
                    .untracedFlag = 2,
                    .fromTemplate = false});
}

QString insVarBizPdv(const QString& text)
{
    const VarBizLine line(text);
    // Field 16 is the highest one read below, so 16 separators guarantee that every field used is
    // there.
    if (line.separators() < 16)
        return QStringLiteral("NOT ENOUGHT SEPARATORS, SKIPPED");
    PdvValues v;
    const QString rep = line.field(0);
    if (!IsAllDigits(rep))
        return QStringLiteral("REP NOT NUMERIC SKIPPED");
    if (rep.isEmpty())  // no department to convert
        basic::raiseError(basic::err::TypeMismatch);
    // A code of 101 or more overflows in digitsValue; 100 passes it, but is outside the range of
    // ConvBancoOf and raises error 9 there.
    v.department = ConvBancoOf(int(digitsValue(rep, 100)));
    if (v.department == 0)
        return QStringLiteral("REP 0 SKIPPED");
    if (!IsAllDigits(line.field(1)))
        return QStringLiteral("PLU NOT NUMERIC SKIPPED");
    // The limit keeps the cast to 32 bits from cutting the number.
    v.plu = int32_t(digitsValue(line.field(1), std::numeric_limits<int32_t>::max()));
    if (v.plu == 0)
        return QStringLiteral("PLU 0 SKIPPED");

    vat(line.field(9), v);
    v.priceType = basic::Val(Variant(line.field(12))) == 1 ? QStringLiteral("1") : QStringLiteral("0");
    v.euro = VarBizPriceCents(line.field(4), Importer().EuroPrices) / 100.0;
    const QString tare = line.field(6);
    // An empty field skips the lookup, so it neither shows an error box nor adds a tare.
    v.tare = tare.isEmpty() ? 0 : basic::CLng(Variant(GetTareIndex(QString::number(v.department), tare)));
    const QString useOff = basic::Trim(line.field(5));
    v.useOff = useOff.isEmpty() ? 0 : basic::CInt(Variant(useOff));
    // The cut to 100 comes before the exchange of "#" for "|", which is one character for one and
    // leaves the length alone.
    v.description = basic::RTrim(line.field(3)).left(100).replace(QLatin1Char('#'), QLatin1Char('|'));
    // Two and five places filled with zeros, or cut from the left: "7" and "123" give "0700123".
    v.san = (QStringLiteral("00") + line.field(14)).right(2) + (QStringLiteral("00000") + line.field(15)).right(5);
    v.labelN = ConvEtinOf(line.field(16));

    // All conversions that can raise an error on a field's text have run by now, except the
    // marker, which Val reads without one.
    articleRow(v);
    labelRow(v);
    shortCodeRow(v, basic::Val(Variant(line.field(7))) != 0);
    // A line of the template article itself: the lines after it find its rows.
    if (v.plu == Importer().Foreign.DefaultPluNo)
        ForgetTemplateRows(v.department);
    return {};
}

}  // namespace

int32_t VarBizPriceCents(const QString& field, bool euroPrices)
{
    if (!euroPrices) {
        // Here the field is already in cents: "1250" is 12.50 euros. A negative price is refused
        // in both modes.
        const int32_t cents = basic::CLng(Variant(field));
        if (cents < 0)
            basic::raiseError(basic::err::InvalidProcedureCall);
        return cents;
    }
    const QString settings = Importer().Foreign.DecimalSeparator;
    // An empty setting falls back to the machine's separator.
    const QString separator = settings.isEmpty() ? QString(basic::regional::DecimalSeparator) : settings;
    QString text = field;
    // A field without the expected separator has its comma, or else its point, taken as the
    // decimal sign. With "," expected, "12.50" becomes "12,50" and ends as 1250 cents.
    if (!text.contains(separator))
        text.replace(text.contains(QLatin1Char(',')) ? QStringLiteral(",") : QStringLiteral("."), separator);
    // Read with the separator the settings took, whatever the machine's.
    text.replace(separator, QString(basic::regional::DecimalSeparator));
    const double euro = basic::CDbl(Variant(text));
    if (euro < 0)
        basic::raiseError(basic::err::InvalidProcedureCall);
    // CLng rounds rather than cuts, which matters because 1.15 * 100 is slightly below 115 in a
    // double.
    return basic::CLng(Variant(euro * 100));
}

QString InsVarBizPdv(const QString& line)
{
    return WriterResult([&] { return insVarBizPdv(line); });
}

void InstallVarBizPdvReader()
{
    SetKindReader(kinds::VarBizPdv, [](ImportJob& job) {
        WriteLOG(job.state.EuroPrices ? QStringLiteral("VARBIZPDV Prezzi espressi in euro con eventuale virgola")
                                      : QStringLiteral("VARBIZPDV Prezzi espressi in centesimi di euro senza virgola"));
        ReadVarBizLines(
            job, {QStringLiteral("PLU"), QStringLiteral("ETIPLU"), QStringLiteral("SHCODE"), QStringLiteral("INGREDIENTI")},
            InsVarBizPdv);
        return true;
    });
}

}  // namespace talvero::importer
