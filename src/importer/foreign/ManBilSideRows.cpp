/*
 * Writes the label, ingredient and short-code rows that follow an article row. Each helper builds
 * a change that holds only what the record's presence flags switch on and hands it to the matching
 * writer. The new lines come split and joined by "|" in ManBilValues, while the stored ingredient
 * text uses CR LF, so the merge converts both ways.
 */
#include "importer/foreign/ManBilSideRows.h"

#include "importer/foreign/ManBilImport.h"
#include "importer/foreign/ManBilRecord.h"
#include "importer/writer/ArticleWriter.h"
#include "importer/writer/DefaultRows.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "state/ImporterState.h"

#include <optional>

namespace talvero::importer {

namespace {

using basic::Variant;
namespace m = manbil;

const QString kCrLf = QStringLiteral("\r\n");

// A label value: its whole number, blank 0, any other text error 13.
int32_t labelValue(const QString& value) { return value.isEmpty() ? 0 : basic::CLng(Variant(value)); }

// The switched-on label fields.
void labelRow(const ManBilValues& v)
{
    // Matched by position with the column names below; keep both lists in the same order and the
    // loop's 3 in step with them.
    const std::pair<const QString&, const QString&> fields[] = {
        {m::Etichetta, v.labelN}, {m::UseOff, v.useOff}, {m::SelOff, v.selOff}};
    const char* columns[] = {"LABELN", "USEOFF", "SELOFF"};
    LabelChange c{
        .department = v.department, .plu = v.plu, .columns = {}, .newAlwaysStored = true, .zeroesInPlace = false};
    for (int i = 0; i < 3; ++i)
        if (ManBilOn(fields[i].first))
            c.columns.append({QString::fromLatin1(columns[i]), Variant(labelValue(fields[i].second))});
    WriteLabel(c);
}

QString asLines(const QString& joined) { return QString(joined).replace(QLatin1Char('|'), kCrLf); }

void ingredientRow(const ManBilValues& v)
{
    IngredientChange c{
        .department = v.department, .plu = v.plu, .text = {}, .fromTemplate = true, .emptyWritesNothing = false};
    // With the text field off, the change carries no text function. The function refers to v,
    // which must outlive WriteIngredients.
    if (ManBilOn(m::Testo))
        c.text = [&v](const QString& stored, bool bare) {
            // A new row without template takes the lines as they are; any other merges them.
            return bare ? asLines(RemoveEndRecord(v.ingredients, QStringLiteral("|")))
                        : MergeIngredients(v.ingredients, stored, v.rd, v.ri);
        };
    WriteIngredients(c);
}

void shortCodeRow(const ImportRecord& r, const ManBilValues& v)
{
    ShortCodeChange c{.department = v.department,
                      .plu = v.plu,
                      .traced = {},
                      .shortCode = 0,
                      .group = {},
                      .untracedFlag = 1,
                      .fromTemplate = true};
    // With the marker off, traced stays unset and the short code 0. A blank marker that is
    // switched on reads as 0 and takes PluTraccNo.
    if (ManBilOn(m::Tracc)) {
        const ForeignSettings& s = Importer().Foreign;
        c.traced = BlanksAsZeros(r.field(m::Tracc)) != 0;
        c.shortCode = *c.traced ? s.PluTraccSi : s.PluTraccNo;
    }
    WriteShortCode(c);
}

}  // namespace

QString MergeIngredients(const QString& ingredients, const QString& old, int rd, int ri)
{
    const QStringList fresh = (ingredients + QString(10, QLatin1Char('|'))).split(QLatin1Char('|'));
    // The added line ends give a short old text blank lines to merge with.
    QString oldJoined = old;
    for (int i = 0; i < 10; ++i)
        oldJoined += kCrLf;
    const QStringList kept = oldJoined.replace(kCrLf, QStringLiteral("|")).split(QLatin1Char('|'));
    QString merged;
    // The ingredients follow the description in the record's text, so ingredient line i has flag
    // rd + i + 1.
    for (int i = 0; i < ri && i < kept.size() && i + rd < ManBilLineFlagCount() && i < fresh.size(); ++i)
        merged += (ManBilLineOn(i + rd + 1) ? fresh.at(i) : kept.at(i)) + QLatin1Char('|');
    // Old lines from position ri on are beyond what a record can set and are carried over.
    for (int i = ri; i < kept.size(); ++i)
        merged += kept.at(i) + QLatin1Char('|');
    return asLines(RemoveEndRecord(merged, QStringLiteral("|")));
}

void WriteManBilSideRows(const ImportRecord& record, const ManBilValues& values)
{
    labelRow(values);
    ingredientRow(values);
    shortCodeRow(record, values);
}

}  // namespace talvero::importer
