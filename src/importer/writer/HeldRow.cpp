#include "importer/writer/HeldRow.h"

#include "db/ErrorMap.h"
#include "db/Recordset.h"
#include "db/Sql.h"
#include "platform/basic/Conversions.h"

#include <QByteArray>
#include <QHash>

namespace talvero::importer {

using basic::Variant;

// What the writers derive from a table's columns, kept while the read statement's columns stand
// (db::Recordset::columnsKey): the names, which columns are compared and take a date as text, the
// statements by the columns they write.
struct HeldLayout {
    std::shared_ptr<const void> key;
    QString table;
    QString select;
    std::vector<QString> names;  // as stored
    std::vector<bool> counter;
    std::vector<bool> compared;  // neither a counter nor IDINDEX
    std::vector<bool> textual;
    QHash<QString, int> byName;  // by upper-case name
    QHash<QByteArray, QString> inserts, updates;  // by the mask of the columns written
};

namespace {

const QString kRowid = QStringLiteral("HELD$ROWID");

std::shared_ptr<HeldLayout>& layoutOf(const QString& table)
{
    static QHash<QString, std::shared_ptr<HeldLayout>> layouts;
    std::shared_ptr<HeldLayout>& layout = layouts[table];
    if (!layout) {
        layout = std::make_shared<HeldLayout>();
        layout->table = table;
        layout->select = QStringLiteral("SELECT rowid AS %1, * FROM [%2] WHERE CODREP = ? AND CODPLU = ?").arg(kRowid, table);
    }
    return layout;
}

void learn(HeldLayout& layout, const db::Recordset& rs)
{
    layout.key = rs.columnsKey();
    layout.names.clear();
    layout.counter.clear();
    layout.compared.clear();
    layout.textual.clear();
    layout.byName.clear();
    layout.inserts.clear();
    layout.updates.clear();
    for (int i = 1; i < rs.fieldCount(); ++i) {  // the rowid first
        const db::FieldInfo info = rs.fieldInfo(i);
        const QString upper = info.name.toUpper();
        layout.byName.insert(upper, int(layout.names.size()));
        layout.names.push_back(info.name);
        layout.counter.push_back(info.isCounter);
        layout.compared.push_back(!info.isCounter && upper != QLatin1String("IDINDEX"));
        layout.textual.push_back(info.type == db::FieldType::Text || info.type == db::FieldType::Memo);
    }
}

QString insertText(const HeldLayout& layout, const std::vector<bool>& set)
{
    QString names, marks;
    for (size_t i = 0; i < set.size(); ++i) {
        if (!set[i])
            continue;
        if (!names.isEmpty()) {
            names += QLatin1Char(',');
            marks += QLatin1Char(',');
        }
        names += QLatin1Char('[') + layout.names[i] + QLatin1Char(']');
        marks += QLatin1Char('?');
    }
    return QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(layout.table, names, marks);
}

QString updateText(const HeldLayout& layout, const std::vector<bool>& set)
{
    QString sets;
    for (size_t i = 0; i < set.size(); ++i) {
        if (!set[i])
            continue;
        if (!sets.isEmpty())
            sets += QLatin1Char(',');
        sets += QLatin1Char('[') + layout.names[i] + QStringLiteral("] = ?");
    }
    return QStringLiteral("UPDATE [%1] SET %2 WHERE rowid = ?").arg(layout.table, sets);
}

}  // namespace

HeldRow HeldRow::read(const QString& table, int16_t department, int32_t plu)
{
    std::shared_ptr<HeldLayout>& layout = layoutOf(table);
    const db::Recordset rs = db::Select(layout->select, {Variant(department), Variant(plu)});
    if (layout->key != rs.columnsKey())
        learn(*layout, rs);
    HeldRow row;
    row.layout_ = layout;
    const size_t count = layout->names.size();
    row.set_.assign(count, false);
    if (rs.eof()) {
        row.values_.assign(count, Variant::null());
        return row;
    }
    row.rowid_ = int64_t(rs.field(0).toDouble());
    row.values_.reserve(count);
    for (size_t i = 0; i < count; ++i)
        row.values_.push_back(rs.field(int(i) + 1));
    return row;
}

int HeldRow::indexOf(const QString& column) const
{
    auto found = layout_->byName.constFind(column);
    if (found == layout_->byName.constEnd())
        found = layout_->byName.constFind(column.toUpper());
    if (found == layout_->byName.constEnd())
        throw db::makeError(db::DbFault::ItemNotFound, column);
    return found.value();
}

Variant HeldRow::field(const QString& column) const { return values_[size_t(indexOf(column))]; }

void HeldRow::setField(const QString& column, const Variant& value)
{
    const size_t i = size_t(indexOf(column));
    // A date put into a text column is written as its text, as a row set writes it.
    values_[i] = layout_->textual[i] && value.type() == Variant::Type::Date ? Variant(basic::CStr(value)) : value;
    set_[i] = true;
}

void HeldRow::setFields(const QList<ColumnValue>& columns)
{
    for (const auto& [column, value] : columns)
        setField(column, value);
}

void HeldRow::copyFrom(const HeldRow& model, const QStringList& except)
{
    for (size_t i = 0; i < values_.size(); ++i)
        if (!layout_->counter[i] && !except.contains(layout_->names[i].toUpper())) {
            values_[i] = model.values_[i];
            set_[i] = true;
        }
}

void HeldRow::markOpened() { opened_ = values_; }

bool HeldRow::toSave() const
{
    for (size_t i = 0; i < values_.size(); ++i)
        if (layout_->compared[i] && ValuesDiffer(values_[i], opened_[i]))
            return true;
    const int flag = indexOf(QStringLiteral("FLAG"));
    return MarkedDeleted(opened_[size_t(flag)]);
}

void HeldRow::store()
{
    QByteArray mask(qsizetype(set_.size()), '0');
    QList<Variant> values;
    for (size_t i = 0; i < set_.size(); ++i)
        if (set_[i]) {
            mask[qsizetype(i)] = '1';
            values.append(values_[i]);
        }
    if (values.isEmpty() && !isNew())
        return;
    QHash<QByteArray, QString>& texts = isNew() ? layout_->inserts : layout_->updates;
    auto text = texts.constFind(mask);
    if (text == texts.constEnd())
        text = texts.insert(mask, isNew() ? insertText(*layout_, set_) : updateText(*layout_, set_));
    if (!isNew())
        values.append(Variant(rowid_));
    db::SharedConnection().executeBound(text.value(), values);
    set_.assign(set_.size(), false);
}

}  // namespace talvero::importer
