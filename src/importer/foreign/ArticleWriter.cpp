#include "importer/foreign/ArticleWriter.h"

#include "common/ArticlePrices.h"
#include "db/Recordset.h"
#include "db/Sql.h"
#include "importer/foreign/ManBilImport.h"

namespace talvero::importer {

namespace {

using basic::Variant;

const QString kFlag = QStringLiteral("FLAG");
const QString kDescription = QStringLiteral("DESPLU");
constexpr int kDescriptionWidth = 100;

}  // namespace

QString CutDescription(const QString& text) { return text.left(kDescriptionWidth); }

Variant WriteArticle(const ArticleChange& c)
{
    const QString table = QStringLiteral("PLU");
    db::Recordset rs = ArticleRow(table, c.department, c.plu);
    const bool isNew = rs.eof();
    bool bare = false;
    if (isNew) {
        rs.addNew();
        SetDefaultPLU(c.department, c.plu, rs);
        if (const auto model = TemplateRow(table, c.department)) {
            CopyRow(*model, rs, {QStringLiteral("CODREP"), QStringLiteral("CODPLU")});
        } else {
            bare = true;
            for (const auto& [column, value] : c.bareDefaults)
                rs.setField(column, value);
        }
        rs.setField(QStringLiteral("CODREP"), Variant(c.department));
        rs.setField(QStringLiteral("CODPLU"), Variant(c.plu));
        rs.setField(kFlag, Variant(int16_t(1)));
    }
    RowSnapshot before = RecordsetDuplicate(rs);
    before.remove(QStringLiteral("IDINDEX"));
    for (const auto& [column, value] : c.columns)
        rs.setField(column, value);
    if (c.price)
        rs.setField(common::ColumnsOf(common::ArticlePrice::First).euro, Variant(*c.price));
    if (c.description)
        rs.setField(kDescription, Variant(CutDescription(c.description(TextOrEmpty(rs.field(kDescription)), bare))));
    const bool save = isNew || RowToSave(rs, before);
    rs.setField(kFlag, Variant(int16_t(1)));
    if (save)
        rs.update();
    else
        rs.cancelUpdate();
    return rs.field(QStringLiteral("CODGM"));
}

void WriteShortCode(const ShortCodeChange& c)
{
    const QString table = QStringLiteral("SHCODE");
    const QList<Variant> key{Variant(c.department), Variant(c.plu)};
    std::optional<QString> current;
    bool deleted = false;
    {
        db::Recordset rs = ArticleRow(table, c.department, c.plu);
        if (!rs.eof()) {
            current = TextOrEmpty(rs.field(table));
            deleted = MarkedDeleted(rs.field(kFlag));
        } else if (c.fromTemplate) {
            if (const auto model = TemplateRow(table, c.department)) {
                current = TextOrEmpty(model->field(table));
                rs.addNew();
                CopyRow(*model, rs);
                rs.setField(QStringLiteral("CODPLU"), Variant(c.plu));
                rs.setField(kFlag, Variant(int16_t(1)));
                rs.update();
            }
        }
    }
    const QString where = QStringLiteral(" WHERE CODREP = ? AND CODPLU = ?");
    if (!c.traced) {
        if (deleted)
            db::Execute(QStringLiteral("UPDATE SHCODE SET FLAG = 1") + where, key);
        return;
    }
    const int16_t flag = *c.traced ? 1 : c.untracedFlag;
    const bool withGroup = flag == 1 && c.group.has_value();
    if (!current) {
        if (!*c.traced)
            return;
        db::Execute(withGroup ? QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, GMERCE, FLAG) VALUES (?, ?, ?, ?, 1)")
                              : QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (?, ?, ?, 1)"),
                    key + QList<Variant>{Variant(c.shortCode)} + (withGroup ? QList<Variant>{*c.group} : QList<Variant>{}));
        return;
    }
    if (*current == QString::number(c.shortCode) && !(deleted && flag == 1))
        return;
    QList<Variant> values{Variant(c.shortCode)};
    QString set = QStringLiteral("UPDATE SHCODE SET SHCODE = ?");
    if (withGroup) {
        set += QStringLiteral(", GMERCE = ?");
        values.append(*c.group);
    }
    set += QStringLiteral(", FLAG = ") + QString::number(flag);
    db::Execute(set + where, values + key);
}

}  // namespace talvero::importer
