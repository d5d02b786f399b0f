#include "importer/foreign/Bz00VateImport.h"

#include "importer/foreign/Bz00Settings.h"
#include "importer/foreign/Bz00VarpRecord.h"
#include "importer/foreign/Bz00VateRecord.h"
#include "importer/foreign/ForeignSettingsReader.h"
#include "importer/foreign/WriterResult.h"
#include "importer/shell/BatchedRecords.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/ImporterHelpers.h"
#include "importer/writer/ArticleWriter.h"
#include "importer/writer/DefaultRows.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "state/ImporterState.h"

#include <limits>

namespace talvero::importer {

namespace {

using basic::Variant;
namespace v = bz00vate;

const QString kCrLf = QStringLiteral("\r\n");

QString line(const ImportRecord& r, int k) { return basic::RTrim(r.field(v::Riga(k))); }
int16_t font(const ImportRecord& r, int k) { return Bz00VateFontValue(r.field(v::Font(k))); }

// Whether line 2 goes to the ingredients instead of the description.
bool secondLineMoves(const QString& line2)
{
    const ForeignSettings& s = Importer().Foreign;
    if (s.OverWriteToDes < 1)
        return false;
    if (!s.CheckSecondaRigaDescrizione.isEmpty())
        return line2.toUpper().contains(basic::RTrim(s.CheckSecondaRigaDescrizione).toUpper());
    return s.OverWriteToDes == 2;
}

// The description with lines 1 and 2 in place of its first two parts.
QString description(const QString& current, const QString& line1, const QString& line2, bool moved)
{
    const QString& sep = Importer().Foreign.SeparatoreRighePlu;
    QStringList parts = current.split(QLatin1Char('|'));
    QString result;
    // A stored text without "|", an empty one included, is replaced whole. Otherwise the parts
    // from the third on are kept: stored A|B|C with lines X and Y and separator "|" gives X|Y|C|
    // before RemoveEndRecord.
    if (parts.size() == 1) {
        result = line1 + sep + (moved ? QString() : line2);
    } else {
        parts[0] = line1;
        parts[1] = moved ? QString() : line2;
        for (const QString& part : parts)
            result += basic::RTrim(part) + sep;
    }
    return RemoveEndRecord(result, QStringLiteral("|"));
}

void labelRow(const ImportRecord& r, const Bz00Article& a, bool moved)
{
    LabelChange c{
        .department = a.department, .plu = a.plu, .columns = {}, .newAlwaysStored = false, .zeroesInPlace = false};
    c.columns.append({QStringLiteral("TF1"), Variant(font(r, 1))});
    if (moved) {
        c.columns.append({QStringLiteral("INGFONT"), Variant(font(r, 2))});
    } else {
        c.columns.append({QStringLiteral("TF2"), Variant(font(r, 2))});
        c.columns.append({QStringLiteral("INGFONT"), Variant(font(r, 3))});
    }
    WriteLabel(c);
}

QString insBz00Vate(const ImportRecord& r)
{
    const Bz00Article a = Bz00ArticleOf(r.field(bz00::Articolo));
    if (!a.reject.isEmpty())
        return a.reject;
    if (ArticleMissingOrDeleted(a.department, a.plu)) {
        WithdrawIngredients(a.department, a.plu);
        return {};
    }
    const ForeignSettings& s = Importer().Foreign;
    const QString line1 = line(r, 1), line2 = line(r, 2);
    const bool moved = secondLineMoves(line2);
    QString lista;
    if (s.OverWriteToDes < 1) {
        lista = line1 + kCrLf + line2 + s.SeparatoreIngredienti;
    } else {
        if (moved)
            lista = line2 + s.SeparatoreIngredienti;
        WriteArticle(
            {.department = a.department,
             .plu = a.plu,
             .columns = {},
             .price = {},
             .description = [&](const QString& stored, bool) { return description(stored, line1, line2, moved); },
             .bareDefaults = {}});
    }
    for (int k = 3; k < v::Lines; ++k)
        lista += line(r, k) + s.SeparatoreIngredienti;
    lista = RemoveEndRecord(lista + line(r, v::Lines), kCrLf);
    WriteIngredients({.department = a.department,
                      .plu = a.plu,
                      .text = [&lista](const QString&, bool) { return lista; },
                      .fromTemplate = false,
                      .emptyWritesNothing = false});
    if (s.HandleFont > 0)
        labelRow(r, a, moved);
    // A record of the template article itself: the records after it read its rows again.
    if (a.plu == s.DefaultPluNo)
        ForgetTemplateRows(a.department);
    return {};
}

bool readBz00Vate(ImportJob& job)
{
    InizializzoValoriBZ00_INI(QStringLiteral("BZ00VA"));
    ReadInBatches(job, {QStringLiteral("PLU"), QStringLiteral("ETIPLU"), QStringLiteral("INGREDIENTI")},
                  ImportBz00VateRecord, Bz00Vate());
    return true;
}

}  // namespace

QString Bz00Slice(const QString& text, const std::array<int16_t, 2>& offsetLen)
{
    // Negative numbers are refused here because QString::mid would take a negative length as the
    // whole rest of the text.
    if (offsetLen[0] < 0 || offsetLen[1] < 0)
        basic::raiseError(basic::err::InvalidProcedureCall);
    return text.mid(offsetLen[0], offsetLen[1]);
}

Bz00Article Bz00ArticleOf(const QString& articleNumber)
{
    const ForeignSettings& s = Importer().Foreign;
    Bz00Article a;
    // With the slices 1,2 and 3,3 the article number 012345 gives department code 12 and article
    // 345. An empty department slice counts as code 0, which still goes through ConvBancoOf.
    QString rep = Bz00Slice(articleNumber, s.BncOffSetLen);
    if (rep.isEmpty())
        rep = QStringLiteral("0");
    if (!IsAllDigits(rep))
        return {.reject = QStringLiteral("REP NOT NUMERIC SKIPPED")};
    const qlonglong code = rep.toLongLong();
    if (code > 99)
        basic::raiseError(basic::err::SubscriptOutOfRange);
    a.department = ConvBancoOf(int(code));
    if (a.department == 0)
        return {.reject = QStringLiteral("REP 0 SKIPPED")};
    const QString plu = Bz00Slice(articleNumber, s.PluOffSetLen);
    if (!IsAllDigits(plu))
        return {.reject = QStringLiteral("PLU NOT NUMERIC SKIPPED")};
    const qlonglong number = plu.toLongLong();
    // The range is checked while the number is still 64 bits wide, since the cast below would
    // silently change a larger one.
    if (number > std::numeric_limits<int32_t>::max())
        basic::raiseError(basic::err::Overflow);
    a.plu = int32_t(number);
    if (a.plu == 0)
        return {.reject = QStringLiteral("PLU 0 SKIPPED")};
    return a;
}

QString InsBZ00Vate(const ImportRecord& record)
{
    return WriterResult([&] { return insBz00Vate(record); });
}

RecordResult ImportBz00VateRecord(const ImportRecord& record)
{
    return KeyedRecordResult(record.field(bz00::Articolo), [&] { return InsBZ00Vate(record); });
}

void InstallBz00VateReader() { SetKindReader(kinds::Bz00Vate, readBz00Vate); }

}  // namespace talvero::importer
