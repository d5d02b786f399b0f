#include "importer/writer/ArticleWriter.h"

#include "common/ArticlePrices.h"
#include "db/Recordset.h"
#include "db/Sql.h"
#include "importer/writer/ArticleRows.h"
#include "platform/basic/Conversions.h"
#include "state/ImporterState.h"

namespace talvero::importer {

namespace {

using basic::Variant;

const QString kFlag = QStringLiteral("FLAG");
const QString kDescription = QStringLiteral("DESPLU");
constexpr int kDescriptionWidth = 100;

// The updatable row of the table for the department and article (at its end when there is none),
// and the row of the department's template article (DefaultPluNo), none when it is missing; a
// missing one is remembered until a record of that article.
db::Recordset ArticleRow(const QString& table, int16_t department, int32_t plu)
{
    return db::Select(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE CODREP = ? AND CODPLU = ?"),
                      {Variant(department), Variant(plu)}, true);
}

std::optional<db::Recordset> TemplateRow(const QString& table, int16_t department)
{
    ForeignSettings& s = Importer().Foreign;
    const QString key = table + QString::number(department);
    if (s.NoTemplate.contains(key))
        return std::nullopt;
    db::Recordset model =
        db::Select(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE CODREP = ? AND CODPLU = ?"),
                   {Variant(department), Variant(s.DefaultPluNo)});
    if (!model.eof())
        return model;
    s.NoTemplate.insert(key);
    return std::nullopt;
}

// An article's row being edited: the stored row, or a new one.
struct EditedRow {
    db::Recordset rs;
    bool isNew = false;
    bool bare = false;  // new, without a template row
    RowSnapshot before;  // as opened, IDINDEX left out
};

using RowDefaults = void (*)(int16_t department, int32_t plu, db::Recordset& rs);

// Opens the article's row of `table`; a new one takes `defaults`, then the template row but for
// its key and IDINDEX (without one: `bare`, when given), and FLAG 1. Then sets `columns`, after
// the snapshot.
EditedRow openRow(const QString& table, int16_t department, int32_t plu, RowDefaults defaults,
                  const QList<ColumnValue>* bare, const QList<ColumnValue>& columns)
{
    EditedRow row{.rs = ArticleRow(table, department, plu), .isNew = false, .bare = false, .before = {}};
    db::Recordset& rs = row.rs;
    row.isNew = rs.eof();
    if (row.isNew) {
        rs.addNew();
        defaults(department, plu, rs);
        if (const auto model = TemplateRow(table, department)) {
            CopyRow(*model, rs, {QStringLiteral("CODREP"), QStringLiteral("CODPLU"), QStringLiteral("IDINDEX")});
        } else {
            row.bare = true;
            for (const auto& [column, value] : bare ? *bare : QList<ColumnValue>{})
                rs.setField(column, value);
        }
        rs.setField(QStringLiteral("CODREP"), Variant(department));
        rs.setField(QStringLiteral("CODPLU"), Variant(plu));
        rs.setField(kFlag, Variant(int16_t(1)));
    }
    row.before = RecordsetDuplicate(rs);
    row.before.remove(QStringLiteral("IDINDEX"));
    for (const auto& [column, value] : columns)
        rs.setField(column, value);
    return row;
}

}  // namespace

QString CutDescription(const QString& text) { return text.left(kDescriptionWidth); }

Variant WriteArticle(const ArticleChange& c)
{
    EditedRow row = openRow(QStringLiteral("PLU"), c.department, c.plu, SetDefaultPLU, &c.bareDefaults, c.columns);
    db::Recordset& rs = row.rs;
    const bool isNew = row.isNew;
    if (c.price)
        rs.setField(common::ColumnsOf(common::ArticlePrice::First).euro, Variant(*c.price));
    if (c.description)
        rs.setField(kDescription,
                    Variant(CutDescription(c.description(TextOrEmpty(rs.field(kDescription)), row.bare))));
    const bool save = isNew || RowToSave(rs, row.before);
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
        db::Execute(
            withGroup
                ? QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, GMERCE, FLAG) VALUES (?, ?, ?, ?, 1)")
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

namespace {

// True when the columns leave a new label row as its defaults.
bool leavesDefaults(const LabelChange& c)
{
    const QList<ColumnValue> defaults = DefaultETIPLU(c.department, c.plu);
    for (const auto& [column, value] : c.columns)
        for (const auto& [name, initial] : defaults)
            if (name == column && ValuesDiffer(value, initial))
                return false;
    return true;
}

bool allZero(const QList<ColumnValue>& columns)
{
    for (const auto& [column, value] : columns)
        if (ValuesDiffer(value, Variant(int16_t(0))))
            return false;
    return true;
}

bool rowExists(const char* table, int16_t department, int32_t plu)
{
    db::Recordset rs = db::Select(QStringLiteral("SELECT COUNT(*) AS N FROM ") + QString::fromLatin1(table)
                                      + QStringLiteral(" WHERE CODREP = ? AND CODPLU = ?"),
                                  {Variant(department), Variant(plu)});
    return basic::CLng(rs.field(QStringLiteral("N"))) > 0;
}

void execute(const char* statement, int16_t department, int32_t plu)
{
    db::Execute(db::Sql(statement).number(int(department)).number(qint64(plu)));
}

}  // namespace

void WriteLabel(const LabelChange& c)
{
    const QString table = QStringLiteral("ETIPLU");
    if (c.zeroesInPlace && allZero(c.columns)) {
        QString set = QStringLiteral("UPDATE ETIPLU SET FLAG = 1");
        QList<Variant> values;
        for (const auto& [column, value] : c.columns) {
            set += QStringLiteral(", ") + column + QStringLiteral(" = ?");
            values.append(value);
        }
        db::Execute(set + QStringLiteral(" WHERE CODREP = ? AND CODPLU = ?"),
                    values + QList<Variant>{Variant(c.department), Variant(c.plu)});
        return;
    }
    // A new row of the defaults alone is not stored: no row set needs opening for it.
    if (leavesDefaults(c) && !TemplateRow(table, c.department) && !rowExists("ETIPLU", c.department, c.plu))
        return;
    EditedRow row = openRow(table, c.department, c.plu, SetDefaultETIPLU, nullptr, c.columns);
    db::Recordset& rs = row.rs;
    const bool isNew = row.isNew;
    bool save = (isNew && c.newAlwaysStored) || RowToSave(rs, row.before);
    rs.setField(kFlag, Variant(int16_t(1)));
    if (IsDefaultETIPLU(rs)) {
        rs.setField(kFlag, Variant(int16_t(2)));
        save = !isNew;
    }
    if (save)
        rs.update();
    else
        rs.cancelUpdate();
}

void WriteIngredients(const IngredientChange& c)
{
    const QString table = QStringLiteral("INGREDIENTI");
    const QString column = QStringLiteral("LISTA");
    db::Recordset rs = ArticleRow(table, c.department, c.plu);
    const bool isNew = rs.eof();
    bool bare = false;
    if (isNew) {
        rs.addNew();
        const auto model = c.fromTemplate ? TemplateRow(table, c.department) : std::nullopt;
        if (model) {
            CopyRow(*model, rs);
        } else {
            bare = true;
            rs.setField(QStringLiteral("CODREP"), Variant(c.department));
        }
        rs.setField(QStringLiteral("CODPLU"), Variant(c.plu));
    }
    const RowSnapshot before = isNew ? RowSnapshot{} : RecordsetDuplicate(rs);
    const QString stored = TextOrEmpty(rs.field(column));
    const QString list = c.text ? c.text(stored, bare) : isNew ? QString() : stored;
    if (list.isEmpty() && (isNew || c.emptyWritesNothing)) {
        rs.cancelUpdate();
        return;
    }
    if (c.text)
        rs.setField(column, Variant(list));
    if (!isNew && !RowToSave(rs, before)) {
        rs.cancelUpdate();
        return;
    }
    rs.setField(kFlag, Variant(int16_t(list.isEmpty() ? 2 : 1)));
    rs.update();
}

bool ArticleMissingOrDeleted(int16_t department, int32_t plu)
{
    const db::Recordset article = db::Select(QStringLiteral("SELECT FLAG FROM PLU WHERE CODREP = ? AND CODPLU = ?"),
                                             {Variant(department), Variant(plu)});
    return article.eof() || MarkedDeleted(article.field(kFlag));
}

void WithdrawIngredients(int16_t department, int32_t plu)
{
    execute("UPDATE INGREDIENTI SET FLAG = 2 WHERE CODREP = %1 AND CODPLU = %2", department, plu);
}

void MarkArticleDeleted(int16_t department, int32_t plu)
{
    MarkArticleDeleted(QString::number(department), QString::number(plu));
}

void ForgetTemplateRows(int16_t department)
{
    ForeignSettings& s = Importer().Foreign;
    for (const char* table : {"PLU", "ETIPLU", "INGREDIENTI", "SHCODE"})
        s.NoTemplate.remove(QString::fromLatin1(table) + QString::number(department));
}

}  // namespace talvero::importer
