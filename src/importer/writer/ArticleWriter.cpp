/*
 * Writes an article, its label, its ingredients and its short code, and skips a row that needs no
 * write. For the first three the usual path reads the row into a HeldRow, fills a new one from the
 * department's template article where there is one, notes that state with markOpened, applies the
 * change and then decides whether to store. FLAG is set after that decision: 1 for a live row, 2
 * for a withdrawn one. Templates found missing are remembered in Importer().Foreign, shared by the
 * writers, until ForgetTemplateRows clears them.
 */
#include "importer/writer/ArticleWriter.h"

#include "common/ArticlePrices.h"
#include "common/Prices.h"
#include "db/Recordset.h"
#include "db/Sql.h"
#include "importer/writer/ArticleRows.h"
#include "importer/writer/HeldRow.h"
#include "platform/basic/Conversions.h"
#include "state/ImporterState.h"

namespace talvero::importer {

namespace {

using basic::Variant;

const QString kFlag = QStringLiteral("FLAG");
const QString kDescription = QStringLiteral("DESPLU");
const QString kGroup = QStringLiteral("CODGM");
constexpr int kDescriptionWidth = 100;

// The row of the department's template article (DefaultPluNo), none when it is missing; a missing
// one is remembered until a record of that article.
std::optional<HeldRow> TemplateRow(const QString& table, int16_t department)
{
    // The key joins table and department, "PLU3" for department 3, and ForgetTemplateRows must
    // build it the same way. Only a missing template is remembered; one that exists is asked of
    // HeldRow again on each call.
    ForeignSettings& s = Importer().Foreign;
    const QString key = table + QString::number(department);
    if (s.NoTemplate.contains(key))
        return std::nullopt;
    HeldRow model = HeldRow::read(table, department, s.DefaultPluNo);
    if (!model.isNew())
        return model;
    s.NoTemplate.insert(key);
    return std::nullopt;
}

// An article's row being edited: the stored row, or a new one.
struct EditedRow {
    HeldRow row;
    bool bare = false;  // new, without a template row
};

using RowDefaults = QList<ColumnValue> (*)(int16_t department, int32_t plu);

// Reads the article's row of `table`; a new one takes `defaults`, then the template row but for
// its key and IDINDEX (without one: `bare`, when given), and FLAG 1. Then sets `columns`, after
// the row as opened is noted.
EditedRow openRow(const QString& table, int16_t department, int32_t plu, RowDefaults defaults,
                  const QList<ColumnValue>* bare, const QList<ColumnValue>& columns)
{
    EditedRow edited{.row = HeldRow::read(table, department, plu), .bare = false};
    HeldRow& row = edited.row;
    if (row.isNew()) {
        // Later values win: the template covers the defaults, then FLAG 1 covers the FLAG copied
        // from the template, which could be 2.
        row.setFields(defaults(department, plu));
        if (const auto model = TemplateRow(table, department)) {
            row.copyFrom(*model, {QStringLiteral("CODREP"), QStringLiteral("CODPLU"), QStringLiteral("IDINDEX")});
        } else {
            edited.bare = true;
            if (bare)
                row.setFields(*bare);
        }
        row.setField(QStringLiteral("CODREP"), Variant(department));
        row.setField(QStringLiteral("CODPLU"), Variant(plu));
        row.setField(kFlag, Variant(int16_t(1)));
    }
    row.markOpened();
    row.setFields(columns);
    return edited;
}

}  // namespace

QString CutDescription(const QString& text) { return text.left(kDescriptionWidth); }

namespace {

// Writes the article as WriteArticle says; the row in hand and whether it was stored.
std::pair<HeldRow, bool> writeArticle(const ArticleChange& c)
{
    EditedRow edited = openRow(QStringLiteral("PLU"), c.department, c.plu, DefaultPLU, &c.bareDefaults, c.columns);
    HeldRow& row = edited.row;
    // Read from the opened row, since c.columns are already applied and may hold a FLAG of their
    // own.
    const bool revived = !row.isNew() && MarkedDeleted(row.openedField(kFlag));
    if (c.price) {
        const common::PriceColumns& first = common::ColumnsOf(common::ArticlePrice::First);
        row.setField(first.euro, Variant(*c.price));
        row.setField(first.lire, Variant(common::PriceLire(*c.price)));
    }
    // The callback gets the description as it stands after c.columns, and whether a new row had no
    // template to take one from; its answer is cut to 100 characters.
    if (c.description)
        row.setField(kDescription,
                     Variant(CutDescription(c.description(TextOrEmpty(row.field(kDescription)), edited.bare))));
    const bool save = row.isNew() || row.toSave();
    row.setField(kFlag, Variant(int16_t(1)));
    if (save)
        row.store();
    // The deletion marked the ingredients too; a kind that does not write them would leave the
    // revived article without its list.
    if (revived)
        WriteIngredients({.department = c.department,
                          .plu = c.plu,
                          .text = {},
                          .fromTemplate = false,
                          .emptyWritesNothing = false});
    return {std::move(row), save};
}

}  // namespace

void WriteArticle(const ArticleChange& c) { writeArticle(c); }

Variant WriteArticleGroup(const ArticleChange& c)
{
    // Here stored tells whether this call wrote the row. A new row is always written, so without a
    // write the row was already in the table and its opened CODGM is what the table holds.
    const auto [row, stored] = writeArticle(c);
    if (!stored)
        return row.openedField(kGroup);
    // Read back: the column's own type and the form it stores, whatever value was set in memory.
    const db::Recordset rs = db::Select(QStringLiteral("SELECT CODGM FROM PLU WHERE CODREP = ? AND CODPLU = ?"),
                                        {Variant(c.department), Variant(c.plu)});
    return rs.eof() ? Variant::null() : rs.field(0);
}

void WriteShortCode(const ShortCodeChange& c)
{
    const QString table = QStringLiteral("SHCODE");
    const QList<Variant> key{Variant(c.department), Variant(c.plu)};
    // It stays without a value while the article has no SHCODE row; that later chooses between
    // INSERT and UPDATE.
    std::optional<QString> current;
    bool deleted = false;
    {
        HeldRow row = HeldRow::read(table, c.department, c.plu);
        if (!row.isNew()) {
            // The code column bears the table's own name, so table serves as the column name here.
            current = TextOrEmpty(row.field(table));
            deleted = MarkedDeleted(row.field(kFlag));
        } else if (c.fromTemplate) {
            if (const auto model = TemplateRow(table, c.department)) {
                current = TextOrEmpty(model->field(table));
                // The copy is stored at once, so the statements below find a row to update even
                // for an untraced article; it brings CODREP along, the template being of the same
                // department.
                row.copyFrom(*model);
                row.setField(QStringLiteral("CODPLU"), Variant(c.plu));
                row.setField(kFlag, Variant(int16_t(1)));
                row.store();
            }
        }
    }
    const QString where = QStringLiteral(" WHERE CODREP = ? AND CODPLU = ?");
    // Without a value in traced the code stays as it is, and a row marked deleted only goes back
    // to FLAG 1.
    if (!c.traced) {
        if (deleted)
            db::Execute(QStringLiteral("UPDATE SHCODE SET FLAG = 1") + where, key);
        return;
    }
    const int16_t flag = *c.traced ? 1 : c.untracedFlag;
    // The group goes in only with FLAG 1, be it from a traced article or from an untracedFlag of
    // 1.
    const bool withGroup = flag == 1 && c.group.has_value();
    if (!current) {
        if (!*c.traced)
            return;
        // The bound values follow the question marks: key, code, then the group when the statement
        // has it.
        db::Execute(
            withGroup
                ? QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, GMERCE, FLAG) VALUES (?, ?, ?, ?, 1)")
                : QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (?, ?, ?, 1)"),
            key + QList<Variant>{Variant(c.shortCode)} + (withGroup ? QList<Variant>{*c.group} : QList<Variant>{}));
        return;
    }
    // A stored 12 with shortCode 12 needs no statement, unless the row is marked deleted and is to
    // return to FLAG 1.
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
    if (c.columns.isEmpty())
        return true;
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

bool labelRowExists(int16_t department, int32_t plu)
{
    static const QString count = QStringLiteral("SELECT COUNT(*) AS N FROM ETIPLU WHERE CODREP = ? AND CODPLU = ?");
    db::Recordset rs = db::Select(count, {Variant(department), Variant(plu)});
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
    // An UPDATE makes no row, so zeroes for an article without a label store nothing. An empty
    // column list also counts as all zero and sets just FLAG 1.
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
    if (leavesDefaults(c) && !TemplateRow(table, c.department) && !labelRowExists(c.department, c.plu))
        return;
    EditedRow edited = openRow(table, c.department, c.plu, DefaultETIPLU, nullptr, c.columns);
    HeldRow& row = edited.row;
    const bool isNew = row.isNew();
    bool save = (isNew && c.newAlwaysStored) || row.toSave();
    row.setField(kFlag, Variant(int16_t(1)));
    // A label that equals the defaults counts as no label: a stored row is marked 2, and a new one
    // is not written even with newAlwaysStored.
    if (IsDefaultETIPLU(row)) {
        row.setField(kFlag, Variant(int16_t(2)));
        save = !isNew;
    }
    if (save)
        row.store();
}

void WriteIngredients(const IngredientChange& c)
{
    const QString table = QStringLiteral("INGREDIENTI");
    const QString column = QStringLiteral("LISTA");
    HeldRow row = HeldRow::read(table, c.department, c.plu);
    const bool isNew = row.isNew();
    bool bare = false;
    if (isNew) {
        const auto model = c.fromTemplate ? TemplateRow(table, c.department) : std::nullopt;
        if (model) {
            row.copyFrom(*model);
        } else {
            bare = true;
            // A template row brings CODREP with it; a bare row has to be given it.
            row.setField(QStringLiteral("CODREP"), Variant(c.department));
        }
        row.setField(QStringLiteral("CODPLU"), Variant(c.plu));
    }
    row.markOpened();
    const QString stored = TextOrEmpty(row.field(column));
    // Without a callback a stored row keeps its text, while a new one counts as empty, so a list
    // copied from the template is not written on its own.
    const QString list = c.text ? c.text(stored, bare) : isNew ? QString() : stored;
    // An empty list never creates a row; on a stored one emptyWritesNothing chooses between
    // leaving it alone and going on towards FLAG 2.
    if (list.isEmpty() && (isNew || c.emptyWritesNothing))
        return;
    if (c.text)
        row.setField(column, Variant(list));
    if (!isNew && !row.toSave())
        return;
    row.setField(kFlag, Variant(int16_t(list.isEmpty() ? 2 : 1)));
    row.store();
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
    // The QString arguments select the overload of ArticleRows.h, which marks the article's rows
    // in four tables.
    MarkArticleDeleted(QString::number(department), QString::number(plu));
}

void ForgetTemplateRows(int16_t department)
{
    // To be called once the template article has been written; until then TemplateRow answers none
    // for a remembered key without reading the table.
    ForeignSettings& s = Importer().Foreign;
    for (const char* table : {"PLU", "ETIPLU", "INGREDIENTI", "SHCODE"})
        s.NoTemplate.remove(QString::fromLatin1(table) + QString::number(department));
}

}  // namespace talvero::importer
