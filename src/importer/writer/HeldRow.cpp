#include "importer/writer/HeldRow.h"

#include "db/ErrorMap.h"
#include "db/Recordset.h"
#include "db/RowStatements.h"
#include "db/Sql.h"
#include "state/ImporterState.h"

#include <QByteArray>
#include <QHash>
#include <algorithm>

namespace talvero::importer {

using basic::Variant;

// What the writers derive from a table's columns as one read statement gave them
// (db::Recordset::columnsKey): the names, which columns are counters, which are compared, the
// types the values are written for. Never changed once made: other columns make another layout.
struct HeldLayout {
    std::shared_ptr<const void> key;
    QString table;
    std::vector<QString> names;  // as stored
    std::vector<bool> counter;
    std::vector<bool> compared;  // neither a counter nor IDINDEX
    std::vector<db::FieldType> types;
    QHash<QString, int> byName;  // by upper-case name
};

namespace {

const QString kRowid = QStringLiteral("HELD$ROWID");

HeldTable& heldTable(const QString& table)
{
    HeldTable& held = Importer().HeldTables[table];
    if (held.select.isEmpty())
        held.select = QStringLiteral("SELECT rowid AS %1, * FROM [%2] WHERE CODREP = ? AND CODPLU = ?").arg(kRowid, table);
    return held;
}

std::shared_ptr<const HeldLayout> layoutOf(const QString& table, const db::Recordset& rs)
{
    auto layout = std::make_shared<HeldLayout>();
    layout->key = rs.columnsKey();
    layout->table = table;
    for (int i = 1; i < rs.fieldCount(); ++i) {  // the rowid first
        const db::FieldInfo info = rs.fieldInfo(i);
        const QString upper = info.name.toUpper();
        layout->byName.insert(upper, int(layout->names.size()));
        layout->names.push_back(info.name);
        layout->counter.push_back(info.isCounter);
        layout->compared.push_back(!info.isCounter && upper != QLatin1String("IDINDEX"));
        layout->types.push_back(info.type);
    }
    return layout;
}

// The text that writes the columns set: an INSERT of a new row, an UPDATE of a stored one by rowid.
QString storeText(const HeldLayout& layout, const std::vector<bool>& set, bool isNew)
{
    QStringList names;
    for (size_t i = 0; i < set.size(); ++i)
        if (set[i])
            names << QLatin1Char('[') + layout.names[i] + QLatin1Char(']');
    const QString table = QLatin1Char('[') + layout.table + QLatin1Char(']');
    return isNew ? db::BoundInsertText(table, names) : db::BoundUpdateText(table, names, {QStringLiteral("rowid")});
}

}  // namespace

HeldRow HeldRow::read(const QString& table, int16_t department, int32_t plu)
{
    HeldTable& held = heldTable(table);
    const db::Recordset rs = db::Select(held.select, {Variant(department), Variant(plu)});
    if (!held.layout || held.layout->key != rs.columnsKey()) {
        held.layout = layoutOf(table, rs);
        held.inserts.clear();
        held.updates.clear();
    }
    HeldRow row;
    row.layout_ = held.layout;
    const size_t count = row.layout_->names.size();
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

int HeldRow::find(const QString& column) const
{
    auto found = layout_->byName.constFind(column);
    if (found == layout_->byName.constEnd())
        found = layout_->byName.constFind(column.toUpper());
    return found == layout_->byName.constEnd() ? -1 : found.value();
}

int HeldRow::indexOf(const QString& column) const
{
    const int i = find(column);
    if (i < 0)
        throw db::makeError(db::DbFault::ItemNotFound, column);
    return i;
}

Variant HeldRow::field(const QString& column) const { return values_[size_t(indexOf(column))]; }

Variant HeldRow::openedField(const QString& column) const { return opened_[size_t(indexOf(column))]; }

void HeldRow::setField(const QString& column, const Variant& value)
{
    const size_t i = size_t(indexOf(column));
    values_[i] = db::WrittenValue(layout_->types[i], value);
    set_[i] = true;
}

void HeldRow::setFields(const QList<ColumnValue>& columns)
{
    for (const auto& [column, value] : columns)
        setField(column, value);
}

void HeldRow::copyFrom(const HeldRow& model, const QStringList& except)
{
    const bool sameLayout = model.layout_ == layout_;
    for (size_t i = 0; i < values_.size(); ++i) {
        if (layout_->counter[i] || except.contains(layout_->names[i].toUpper()))
            continue;
        // A model read with other columns gives those it has by name.
        const int from = sameLayout ? int(i) : model.find(layout_->names[i]);
        if (from < 0)
            continue;
        values_[i] = model.values_[size_t(from)];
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
    values.reserve(qsizetype(std::count(set_.begin(), set_.end(), true)) + 1);  // the rowid last
    for (size_t i = 0; i < set_.size(); ++i)
        if (set_[i]) {
            mask[qsizetype(i)] = '1';
            values.append(values_[i]);
        }
    if (values.isEmpty() && !isNew())
        return;
    // The texts are kept for the table's layout as it stands; a row read before its columns
    // changed has its own written.
    HeldTable& held = heldTable(layout_->table);
    QString text;
    if (held.layout == layout_) {
        QHash<QByteArray, QString>& texts = isNew() ? held.inserts : held.updates;
        auto found = texts.constFind(mask);
        if (found == texts.constEnd())
            found = texts.insert(mask, storeText(*layout_, set_, isNew()));
        text = found.value();
    } else {
        text = storeText(*layout_, set_, isNew());
    }
    if (!isNew())
        values.append(Variant(rowid_));
    db::SharedConnection().executeBound(text, values);
    set_.assign(set_.size(), false);
}

}  // namespace talvero::importer
