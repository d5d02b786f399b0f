#include "importer/foreign/ManBilSideRows.h"

#include "db/Sql.h"
#include "importer/foreign/ArticleWriter.h"
#include "importer/foreign/DefaultRows.h"
#include "importer/foreign/ManBilImport.h"
#include "importer/foreign/ManBilRecord.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "state/ImporterState.h"

#include <optional>

namespace talvero::importer {

namespace {

using basic::Variant;
using db::Sql;
namespace m = manbil;

const QString kCrLf = QStringLiteral("\r\n");

// The row of table for department and article: updatable, possibly at its end.
db::Recordset rowOf(const char* table, int16_t department, int32_t plu)
{
    return ArticleRow(QString::fromLatin1(table), department, plu);
}

std::optional<db::Recordset> templateOf(const char* table, int16_t department)
{
    return TemplateRow(QString::fromLatin1(table), department);
}


// Which of the article's label, ingredient and short-code rows exist, in one statement: a new
// article opens only the rows it will store.
struct Present {
    bool label = false, ingredients = false, shortCode = false;
};
Present present(const ManBilValues& v)
{
    const Variant d(v.department), p(v.plu);
    db::Recordset rs = db::Select(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM ETIPLU WHERE CODREP = ? AND CODPLU = ?) AS E, "
                       "(SELECT COUNT(*) FROM INGREDIENTI WHERE CODREP = ? AND CODPLU = ?) AS I, "
                       "(SELECT COUNT(*) FROM SHCODE WHERE CODREP = ? AND CODPLU = ?) AS S"),
        {d, p, d, p, d, p});
    return {basic::CLng(rs.field(0)) > 0, basic::CLng(rs.field(1)) > 0, basic::CLng(rs.field(2)) > 0};
}

// A label value: its whole number, blank 0, any other text error 13.
int32_t labelValue(const QString& value) { return value.isEmpty() ? 0 : basic::CLng(Variant(value)); }

// The three label fields; those switched off are left as they stand, or set to 0 when asked.
bool setLabelFields(const ManBilValues& v, db::Recordset& rs, bool zeroWhenOff)
{
    const std::pair<const QString&, const QString&> fields[] = {
        {m::Etichetta, v.labelN}, {m::UseOff, v.useOff}, {m::SelOff, v.selOff}};
    const char* columns[] = {"LABELN", "USEOFF", "SELOFF"};
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        const bool on = ManBilOn(fields[i].first);
        any = any || on;
        if (on || zeroWhenOff)
            rs.setField(QString::fromLatin1(columns[i]), Variant(on ? labelValue(fields[i].second) : 0));
    }
    return any;
}

// Whether a new label row without a template holds something: a switched-on field that is not 0.
bool newLabelWorthStoring(const ManBilValues& v)
{
    for (const auto& [field, value] : {std::pair{&m::Etichetta, &v.labelN}, std::pair{&m::UseOff, &v.useOff},
                                       std::pair{&m::SelOff, &v.selOff}})
        if (ManBilOn(*field) && labelValue(*value) != 0)
            return true;
    return false;
}

void labelRow(const ManBilValues& v, bool exists)
{
    if (!exists && !templateOf("ETIPLU", v.department) && !newLabelWorthStoring(v))
        return;
    const QStringList idIndex{QStringLiteral("IDINDEX")};
    db::Recordset rs = rowOf("ETIPLU", v.department, v.plu);
    if (!rs.eof()) {
        RowSnapshot before = RecordsetDuplicate(rs);
        before.remove(idIndex.first());
        setLabelFields(v, rs, false);
        const bool save = RowToSave(rs, before);
        rs.setField(QStringLiteral("FLAG"), Variant(int16_t(1)));
        if (IsDefaultETIPLU(rs)) {
            rs.setField(QStringLiteral("FLAG"), Variant(int16_t(2)));
            rs.update();
        } else if (save) {
            rs.update();
        } else {
            rs.cancelUpdate();
        }
        return;
    }
    const std::optional<db::Recordset> model = templateOf("ETIPLU", v.department);
    rs.addNew();
    bool worth = true;
    if (model) {
        CopyRow(*model, rs, idIndex);
        rs.setField(QStringLiteral("CODPLU"), Variant(v.plu));
        setLabelFields(v, rs, false);
        rs.setField(QStringLiteral("FLAG"), Variant(int16_t(1)));
    } else {
        SetDefaultETIPLU(v.department, v.plu, rs);
        worth = setLabelFields(v, rs, true);
    }
    if (worth && !IsDefaultETIPLU(rs))
        rs.update();
    else
        rs.cancelUpdate();
}

QString asLines(const QString& joined) { return QString(joined).replace(QLatin1Char('|'), kCrLf); }

void ingredientRow(const ManBilValues& v, bool exists)
{
    const bool text_ = ManBilOn(m::Testo);
    if (!exists && !templateOf("INGREDIENTI", v.department)
        && (!text_ || RemoveEndRecord(v.ingredients, QStringLiteral("|")).isEmpty()))
        return;
    db::Recordset rs = rowOf("INGREDIENTI", v.department, v.plu);
    if (!rs.eof()) {
        const RowSnapshot before = RecordsetDuplicate(rs);
        QString list = TextOrEmpty(rs.field(QStringLiteral("LISTA")));
        if (text_) {
            list = MergeIngredients(v.ingredients, list, v.rd, v.ri);
            rs.setField(QStringLiteral("LISTA"), Variant(list));
        }
        if (RowToSave(rs, before)) {
            rs.setField(QStringLiteral("FLAG"), Variant(int16_t(list.isEmpty() ? 2 : 1)));
            rs.update();
        } else {
            rs.cancelUpdate();
        }
        return;
    }
    const std::optional<db::Recordset> model = templateOf("INGREDIENTI", v.department);
    rs.addNew();
    QString list;
    if (!model) {
        rs.setField(QStringLiteral("CODREP"), Variant(v.department));
        rs.setField(QStringLiteral("CODPLU"), Variant(v.plu));
        if (text_)
            list = asLines(RemoveEndRecord(v.ingredients, QStringLiteral("|")));
    } else {
        CopyRow(*model, rs);
        rs.setField(QStringLiteral("CODPLU"), Variant(v.plu));
        if (text_)
            list = MergeIngredients(v.ingredients, TextOrEmpty(model->field(QStringLiteral("LISTA"))), v.rd, v.ri);
    }
    if (text_)
        rs.setField(QStringLiteral("LISTA"), Variant(list));
    rs.setField(QStringLiteral("FLAG"), Variant(int16_t(1)));
    if (list.isEmpty())
        rs.cancelUpdate();
    else
        rs.update();
}

void shortCodeRow(const ImportRecord& r, const ManBilValues& v)
{
    ShortCodeChange c{.department = v.department, .plu = v.plu, .traced = {}, .shortCode = 0, .group = {},
                      .untracedFlag = 1, .fromTemplate = true};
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
    QString oldJoined = old;
    for (int i = 0; i < 10; ++i)
        oldJoined += kCrLf;
    const QStringList kept = oldJoined.replace(kCrLf, QStringLiteral("|")).split(QLatin1Char('|'));
    QString merged;
    for (int i = 0; i < ri && i < kept.size() && i + rd < ManBilLineFlagCount() && i < fresh.size(); ++i)
        merged += (ManBilLineOn(i + rd + 1) ? fresh.at(i) : kept.at(i)) + QLatin1Char('|');
    for (int i = ri; i < kept.size(); ++i)
        merged += kept.at(i) + QLatin1Char('|');
    return asLines(RemoveEndRecord(merged, QStringLiteral("|")));
}

void WriteManBilSideRows(const ImportRecord& record, const ManBilValues& values)
{
    const Present rows = present(values);
    labelRow(values, rows.label);
    ingredientRow(values, rows.ingredients);
    shortCodeRow(record, values);
}

}  // namespace talvero::importer
