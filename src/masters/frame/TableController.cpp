/*
 * Carries a master window's work between the database and the view: the table's spec decides what
 * is read, listed, written and printed, and the derived controller supplies the steps that differ.
 * Field texts stay in the view and are read from it when a row is composed; flag numbers are also
 * kept here. Typed text and text set through setField() both end in changed(), which keeps the
 * flags, the mark of unsaved data and the list in step. ShowData() empties the fields after
 * filling the list, so a row has to be put into them after it, not before.
 */
#include "masters/frame/TableController.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "common/ErrorBox.h"
#include "state/CurrentUser.h"
#include "state/Setup.h"

namespace talvero::masters {

QString LeaveQuestion()
{
    return QStringLiteral("Attenzione. Sono state apportate delle modifiche che non sono state salvate.\n"
                          "Si desidera salvarle?");
}

QString InsertCaption() { return QStringLiteral("&Inserisci"); }
QString ModifyCaption() { return QStringLiteral("&Modifica"); }

TableController::TableController(const MasterTableSpec& spec, MasterView& view)
    : hooks(spec.hooks), spec_(spec), view_(view)
{}

void TableController::load()
{
    ClearMask();
    ShowData();
    // Cleared last, because emptying the fields runs their change handling, and a field whose
    // empty text is not blank can set the mark.
    dataChanged_ = false;
}

// The key part.

QString TableController::keyText() const { return view_.fieldText(spec_.key.index); }
QString TableController::field(int index) const { return view_.fieldText(index); }

QString TableController::scope() const
{
    // An index below zero means the window has no field for the scope; the value given to
    // setScope() is used then.
    return spec_.key.scope.index >= 0 ? view_.fieldText(spec_.key.scope.index) : scope_;
}

// Decides whether ShowData() may read the table, so that listWhere() can turn the scope into a
// number. A one-part key passes at once. A blank scope or one that is no number is turned down,
// and under DepartmentKey::Scope so is a department the user may not see.
bool TableController::scopeUsable() const
{
    if (spec_.key.scope.column.isEmpty())
        return true;
    const QString scope = this->scope().trimmed();
    if (scope.isEmpty())
        return false;
    try {
        db::NumberText(scope);
    } catch (const basic::BasicError&) {
        return false;  // no number names no department: nothing is asked of the database
    }
    return spec_.key.departments != DepartmentKey::Scope || settings::userDepartments().allows(scope);
}

QString TableController::keyLiteral() const
{
    return db::Sql(QStringLiteral("%1")).key(keyText(), spec_.key.kind).sql();
}

QString TableController::keyWhere() const
{
    const QString key = QStringLiteral("%1 = %2").arg(spec_.key.column, keyLiteral());
    if (spec_.key.scope.column.isEmpty())
        return key;
    // With scope column A, scope 3, key column B and number key 12 this gives A = 3 AND B = 12.
    // The key alone would also match the same key in other departments, for a delete as well as
    // for a read.
    return QStringLiteral("%1 = %2 AND ").arg(spec_.key.scope.column, db::NumberText(scope().trimmed())) + key;
}

QString TableController::loadStatement() const
{
    return QStringLiteral("SELECT * FROM %1 WHERE %2").arg(spec_.table, keyWhere());
}

void TableController::keyRow(db::SqlRow& row) const
{
    if (!spec_.key.scope.column.isEmpty())
        row.key(spec_.key.scope.column, scope().trimmed(), db::KeyKind::Number);
    row.key(spec_.key.column, keyText(), spec_.key.kind);
}

// The fields.

void TableController::setField(int index, const QString& text)
{
    if (!view_.hasField(index))
        return;
    // Read before the view overwrites it. The view reports no change for a text set from here, so
    // the change logic is run by hand, and only if the text differs.
    const QString before = view_.fieldText(index);
    view_.setFieldText(index, text);
    if (before != text)
        changed(index);
}

void TableController::fieldChanged(int index)
{
    // The hook sees the key as typed and may offer a description, which gets its own change
    // handling before that of the key. An empty optional leaves the description alone.
    if (index == spec_.key.index && hooks.keyTyped) {
        if (const std::optional<QString> text = hooks.keyTyped(keyText()))
            setField(spec_.description.index, *text);
    }
    changed(index);
}

void TableController::enableSave(bool enabled) { view_.setSaveEnabled(enabled && spec_.save); }
void TableController::enableDelete(bool enabled) { view_.setDeleteEnabled(enabled && spec_.remove); }

void TableController::showLookedUp(bool found)
{
    view_.setSaveCaption(found ? ModifyCaption() : InsertCaption());
    enableSave(found);
    enableDelete(found);
}

// Runs for typed and for set text alike. edited() may set other fields and so come back in here
// for them. A flag ends early: its number is kept, but it neither sets the mark nor reaches
// hooks.changed.
void TableController::changed(int index)
{
    const QString text = view_.fieldText(index);
    edited(index);
    if (isFlag(index)) {
        flagValues_[index] = text == QLatin1String("1") ? 1 : 0;
        return;
    }
    // Empty text sets no mark, so emptying the fields with blank texts does not lead to the
    // question on leaving.
    if (spec_.changes == DataChangedRule::FieldChange && !text.isEmpty())
        dataChanged_ = true;
    if (index == spec_.key.scope.index && !text.isEmpty())
        ShowData();  // another department: its rows
    if (hooks.changed)
        hooks.changed(*this, index);
}

bool TableController::isFlag(int index) const
{
    for (const MasterField& field : spec_.fields)
        if (field.index == index)
            return field.kind == FieldKind::Flag;
    return false;
}

void TableController::ClearMask()
{
    // The hook runs while the fields still hold their texts.
    if (hooks.clearing)
        hooks.clearing(*this);
    emptyMask();
}

void TableController::showRow(const db::Recordset& rs)
{
    // A Null leaves a field other than a flag as it is, so the fields must be emptied before a row
    // is shown.
    for (const MasterField& field : spec_.fields) {
        const basic::Variant value = rs.field(field.column);
        if (field.kind == FieldKind::Flag) {
            // A flag may hold a number other than 0 and 1, while the box shows only whether it is
            // 1. setField() can store 0 or 1 through changed(), so the number read is put in after
            // it. A stored 2 shows as "0" and is still saved as 2 unless the box is changed; a
            // Null counts as 0.
            const qint64 stored = value.isNull() ? 0 : qint64(basic::Val(value.toString()));
            setField(field.index, stored == 1 ? QStringLiteral("1") : QStringLiteral("0"));
            flagValues_[field.index] = stored;
        } else if (!value.isNull())
            setField(field.index, value.toString());
    }
}

void TableController::descriptionLeft()
{
    // Runs even if the text is as it was. The form's rewriting follows, and setField() runs the
    // change logic once more only if that alters the text.
    changed(spec_.description.index);
    if (spec_.description.form.left)
        setField(spec_.description.index, spec_.description.form.left(field(spec_.description.index)));
}

void TableController::addValue(db::SqlRow& row, const QString& column, FieldKind kind, const QString& text,
                               int width) const
{
    // Number raises a BasicError for text that is no number, so composing a row can fail before
    // any statement runs; LeadingNumber takes the number the text begins with.
    if (kind == FieldKind::Number)  // the workstation's number rules: "4,5" is 4.5
        row.number(column, basic::CDbl(basic::Variant(text)));
    else if (kind == FieldKind::LeadingNumber)
        row.number(column, basic::Val(text));
    else
        row.text(column, text, width);
}

void TableController::addDescription(db::SqlRow& row, RowWrite write) const
{
    const DescriptionPart& description = spec_.description;
    // The form's store turns the text into what is written and is told whether the row is inserted
    // or updated.
    addValue(row, description.column, description.form.kind,
             description.form.store(write, view_.fieldText(description.index)), description.width);
}

db::SqlRow TableController::rowOfFields(std::optional<int> flag, RowWrite write) const
{
    db::SqlRow row(spec_.table);
    keyRow(row);
    addDescription(row, write);
    for (const MasterField& field : spec_.fields) {
        const QString text = view_.fieldText(field.index);
        if (field.kind == FieldKind::Flag) {
            // The kept number goes before the box's text, so a stored value other than 0 or 1
            // survives a save. Without a kept number the box decides: "1" gives 1, anything else
            // 0.
            const auto kept = flagValues_.find(field.index);
            row.number(field.column, kept != flagValues_.end() ? kept->second : qint64(text == QLatin1String("1")));
        } else
            addValue(row, field.column, field.kind, text, field.width);
    }
    if (flag)
        row.number(QStringLiteral("FLAG"), qint64(*flag));
    // Called last, so the hook finds the key, the description, the fields and the flag already in
    // the row.
    if (hooks.row)
        hooks.row(*this, row);
    return row;
}

// The list.

QString TableController::listWhere() const
{
    QStringList conditions;
    // NumberText() raises an error for text that is no number; ShowData() gets here only after
    // scopeUsable() has tried the same conversion.
    if (!spec_.key.scope.column.isEmpty())
        conditions << QStringLiteral("%1 = %2").arg(spec_.key.scope.column, db::NumberText(scope().trimmed()));
    if (!spec_.list.filter.isEmpty())
        conditions << spec_.list.filter;
    // Under DepartmentKey::Key the limit to the user's departments is a condition on the rows, not
    // a check of the scope. An empty in() adds none.
    if (const QString users = settings::userDepartments().in();
        spec_.key.departments == DepartmentKey::Key && !users.isEmpty())
        conditions << users;
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(" AND ");
}

QString TableController::listCell(const ListColumn& column, const basic::Variant& value) const
{
    if ((value.isNull() && !column.formsNull) || value.isEmpty())
        return QString();  // a Null cell lists as empty, the rows after it are still listed
    return column.form ? column.form(value) : value.toString().trimmed();
}

void TableController::ShowData()
{
    ui::HourglassScope hourglass;
    std::vector<ListColumn> columns = spec_.list.columns;
    // The key comes first because the window takes a clicked row's key from the first column.
    if (columns.empty())
        columns = {{QStringLiteral("Codice"), spec_.key.column},
                   {QStringLiteral("Descrizione"), spec_.description.column}};
    QStringList headers;
    for (const ListColumn& column : columns)
        headers << column.header;
    std::vector<QStringList> rows;
    // A scope the user may not see lists nothing. A list that could not be read is told with the
    // offer to read it again; given up, the rows read before the failure stay listed.
    if (scopeUsable())
        common::ReadOrOfferAgain(procedureForm(), spec_.messages.boxes.showData, [&] {
        // Reading again repeats this whole step, so the rows of the failed reading are dropped
        // first; otherwise they would be listed twice.
        rows.clear();
        const QString order = spec_.list.order.isEmpty() ? QString()
                                                         : QStringLiteral(" ORDER BY %1 ASC").arg(spec_.list.order);
        for (db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM %1%2%3").arg(spec_.table, listWhere(), order));
             !rs.eof(); rs.moveNext()) {
            QStringList row;
            for (const ListColumn& column : columns)
                row << listCell(column, rs.field(column.column));
            rows.push_back(row);
        }
    });
    view_.setList(headers, rows);
    // Also reached when the scope is not usable: the list then shows only its headers, and the
    // fields are emptied all the same.
    ClearMask();
}

void TableController::listClicked(const QString& key)
{
    if (spec_.list.click != ListClick::Nothing)
        rowClicked(key);
}

// The save and the delete.

void TableController::notice(const QString& text) const
{
    ui::MsgBox(text, ui::mb::OKOnly | spec_.messages.notice.icon, spec_.messages.notice.title);
}

// Refused for a table without a save also keeps leave() from closing the window after the user
// asked to save.
SaveOutcome TableController::save() { return spec_.save ? saveRow() : SaveOutcome::Refused; }

// Needs spec_.remove, which remove() checks before it calls removeRow(). Without a soft delete the
// key's rows are deleted. With one the row stays in the table and an update sets its FLAG,
// together with all the fields, with the description or alone, as soft.writes says.
QStringList TableController::deleteStatements() const
{
    if (!spec_.remove->soft)
        return {QStringLiteral("DELETE FROM %1 WHERE %2").arg(spec_.table, keyWhere())};
    const SoftDelete& soft = *spec_.remove->soft;
    if (soft.writes == SoftWrites::Fields)
        return {rowOfFields(soft.flag, RowWrite::Update).update()};
    db::SqlRow row(spec_.table);
    if (soft.writes == SoftWrites::Description)
        addDescription(row, RowWrite::Update);
    row.number(QStringLiteral("FLAG"), qint64(soft.flag));
    keyRow(row);
    return {row.update()};
}

void TableController::remove()
{
    if (spec_.remove)
        removeRow();
}

// Print, leave, clear, send.

void TableController::print()
{
    ui::HourglassScope hourglass;
    const PrintPart& print = spec_.print;
    if (print.report.isEmpty())
        return;  // a window that names no report prints nothing
    // A window without a selection prints with no selection formula.
    const QString selection = print.selection ? print.selection(scope(), keyText()) : QString();
    // Folder and report name are joined as they stand, with no separator put between them.
    view_.printReport(print.title, selection, settings::setup().CartellaRapporti + print.report);
}

void TableController::leave()
{
    if (dataChanged_) {
        if (ui::MsgBox(LeaveQuestion(), ui::mb::YesNo, QStringLiteral("Conferma")) == ui::mb::Yes) {
            // The hook comes before save(), so a field text it sets can still go into the saved
            // row.
            if (hooks.leaving)
                hooks.leaving(*this);
            if (save() != SaveOutcome::Done)
                return;  // a save refused or failed keeps the window open with what was typed
        }
    }
    // An answer other than Yes gets here too: the changes are given up and the window closes.
    dataChanged_ = false;
    view_.closeWindow();
}

void TableController::clear()
{
    if (spec_.save)
        clearFields();
}

void TableController::transmit()
{
    if (spec_.send)
        spec_.send(keyText());
}

// The messages.

common::ErrorBoxForm TableController::procedureForm() const
{
    return {{.number = spec_.messages.errorForm, .title = spec_.messages.boxes.title, .beep = true}};
}

void TableController::procedureError(const QString& procedure, const basic::BasicError& error) const
{
    common::Show(procedureForm(), procedure, error);
}

}  // namespace talvero::masters
