#include "masters/frame/MasterController.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "common/ErrorBox.h"
#include "state/CurrentUser.h"
#include "common/lookups/DescriptionLookups.h"
#include "masters/frame/RowSave.h"
#include "state/Setup.h"

namespace talvero::masters {

namespace {

const QString kInsert = QStringLiteral("&Inserisci");
const QString kModify = QStringLiteral("&Modifica");

}  // namespace

QString LeaveQuestion()
{
    return QStringLiteral("Attenzione. Sono state apportate delle modifiche che non sono state salvate.\n"
                          "Si desidera salvarle?");
}

MasterController::MasterController(const MasterTableSpec& spec, MasterView& view)
    : hooks(spec.hooks), spec_(spec), view_(view)
{}

void MasterController::load()
{
    if (spec_.replaces) {  // the buttons stay as they are: a table without a delete has it off
        enableSave(true);
        enableDelete(true);
    }
    ClearMask();
    ShowData();
    dataChanged_ = false;
}

// The key part.

QString MasterController::keyText() const { return view_.fieldText(spec_.key.index); }
QString MasterController::field(int index) const { return view_.fieldText(index); }

QString MasterController::scope() const
{
    return spec_.key.scope.index >= 0 ? view_.fieldText(spec_.key.scope.index) : scope_;
}

bool MasterController::scopeUsable() const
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

bool MasterController::keyAllowed() const
{
    return spec_.key.departments != DepartmentKey::Key || settings::userDepartments().allows(keyText());
}

void MasterController::refuseKey()
{
    ClearMask();
    emptyKeyAndDescription();
}

QString MasterController::keyLiteral() const
{
    return db::Sql(QStringLiteral("%1")).key(keyText(), spec_.key.kind).sql();
}

QString MasterController::keyWhere() const
{
    const QString key = QStringLiteral("%1 = %2").arg(spec_.key.column, keyLiteral());
    if (spec_.key.scope.column.isEmpty())
        return key;
    return QStringLiteral("%1 = %2 AND ").arg(spec_.key.scope.column, db::NumberText(scope().trimmed())) + key;
}

QString MasterController::loadStatement() const
{
    return QStringLiteral("SELECT * FROM %1 WHERE %2").arg(spec_.table, keyWhere());
}

void MasterController::keyRow(db::SqlRow& row) const
{
    if (!spec_.key.scope.column.isEmpty())
        row.key(spec_.key.scope.column, scope().trimmed(), db::KeyKind::Number);
    row.key(spec_.key.column, keyText(), spec_.key.kind);
}

void MasterController::keyLeft()
{
    if (spec_.replaces)
        return;  // the key was looked up while it was typed
    if (!keyAllowed()) {
        refuseKey();
        return;
    }
    if (hooks.keyLeaving && !hooks.keyLeaving(keyText()))
        view_.focusKey();
    if (spec_.key.leave == KeyLeave::ClearsAndLooksUp)
        ClearMask();
    if (spec_.key.leave != KeyLeave::LooksNothingUp)
        fillDescription();
    if (spec_.changes == DataChangedRule::KeyLeave && !keyText().isEmpty())
        dataChanged_ = true;
}

// The fields.

void MasterController::setField(int index, const QString& text)
{
    if (!view_.hasField(index))
        return;
    const QString before = view_.fieldText(index);
    view_.setFieldText(index, text);
    if (before != text)
        changed(index);
}

void MasterController::fieldChanged(int index)
{
    if (index == spec_.key.index && hooks.keyTyped) {
        if (const std::optional<QString> text = hooks.keyTyped(keyText()))
            setField(spec_.description.index, *text);
    }
    changed(index);
}

void MasterController::enableSave(bool enabled) { view_.setSaveEnabled(enabled && spec_.save); }
void MasterController::enableDelete(bool enabled) { view_.setDeleteEnabled(enabled && spec_.remove); }

void MasterController::changed(int index)
{
    const QString text = view_.fieldText(index);
    // A description that is never empty lets the save button wait for a key as well.
    const bool needsKey = !spec_.description.form.cleared.isEmpty();
    if (spec_.replaces) {
        if (index == spec_.key.index)
            LoadData();
    } else if (index == spec_.description.index || (needsKey && index == spec_.key.index))
        enableSave(!field(spec_.description.index).trimmed().isEmpty()
                   && (!needsKey || !keyText().trimmed().isEmpty()));
    if (isFlag(index)) {
        flagValues_[index] = text == QLatin1String("1") ? 1 : 0;
        return;
    }
    if (spec_.changes == DataChangedRule::FieldChange && !text.isEmpty())
        dataChanged_ = true;
    if (index == spec_.key.scope.index && !text.isEmpty())
        ShowData();  // another department: its rows
    if (hooks.changed)
        hooks.changed(*this, index);
}

bool MasterController::isFlag(int index) const
{
    for (const MasterField& field : spec_.fields)
        if (field.index == index)
            return field.kind == FieldKind::Flag;
    return false;
}

void MasterController::ClearMask()
{
    if (hooks.clearing)
        hooks.clearing(*this);
    if (spec_.replaces) {
        setField(spec_.key.index, QString());  // its lookup empties the other fields
        emptyOtherFields();
        return;
    }
    const DescriptionPart& description = spec_.description;
    for (int index = 1; index <= 99; ++index)
        if ((!description.clearKeeps || index != description.index) && index != spec_.key.scope.index)
            setField(index, QString());
    if (!description.clearKeeps)
        setField(description.index, QString());
    for (const MasterField& field : spec_.fields)
        if (!field.clearText.isEmpty())
            setField(field.index, field.clearText);
    if (!description.form.cleared.isEmpty())
        setField(description.index, description.form.cleared);
    view_.setSaveCaption(kInsert);
    if (!spec_.save || spec_.save->cleared == ClearedSave::Disabled)
        enableSave(false);
    enableDelete(false);
}

void MasterController::emptyFields()
{
    view_.setSaveCaption(kInsert);
    for (const MasterField& field : spec_.fields)
        setField(field.index, QString());
    enableSave(false);
    enableDelete(false);
}

void MasterController::emptyKeyAndDescription()
{
    setField(spec_.key.index, QString());
    setField(spec_.description.index, QString());
}

QString MasterController::DesRep() { return lookUp().value_or(QString()); }

void MasterController::emptyOtherFields()
{
    setField(spec_.description.index, QString());
    for (const MasterField& field : spec_.fields)
        setField(field.index, field.clearText);
}

void MasterController::LoadData()
{
    const QString key = keyText().trimmed();
    if (key.isEmpty() && !spec_.key.emptyLooksUp)
        return;
    emptyOtherFields();
    // An empty number key names no row: nothing is asked of the database for it.
    if (key.isEmpty() && spec_.key.kind == db::KeyKind::Number)
        return;
    try {
        const db::Recordset rs = db::Select(loadStatement());
        if (rs.eof())
            return;
        showRow(rs);
        if (const basic::Variant description = rs.field(spec_.description.column); !description.isNull())
            setField(spec_.description.index, description.toString());
        if (hooks.loaded)
            hooks.loaded(*this, rs);
    } catch (const basic::BasicError&) {
        spec_.replaces->tellFailed(spec_.replaces->readFailed);
    }
}

std::optional<QString> MasterController::lookUp()
{
    ui::HourglassScope hourglass;
    const QString key = keyText().trimmed();
    if (key.isEmpty() && !spec_.key.emptyLooksUp)
        return QString();
    QString result;
    try {
        // An empty number key names no row: nothing is asked of the database for it.
        const bool none = (key.isEmpty() && spec_.key.kind == db::KeyKind::Number) || !scopeUsable();
        db::Recordset rs;
        if (!none)
            rs = db::Select(loadStatement());
        if (none || rs.eof()) {
            emptyFields();
            return std::nullopt;
        }
        showRow(rs);
        const basic::Variant description = rs.field(spec_.description.column);
        if (!description.isNull())
            result = spec_.description.form.shown ? spec_.description.form.shown(description.toString())
                                                  : description.toString();
        view_.setSaveCaption(kModify);
        enableSave(true);
        if (hooks.loaded)
            hooks.loaded(*this, rs);
        enableDelete(true);
    } catch (const basic::BasicError& e) {
        const QString& box = spec_.messages.boxes.desRep;
        if (!common::PassedOverByLookup(e) && !box.isEmpty())
            common::Show({.number = spec_.messages.errorForm}, box, e);
    }
    return result;
}

void MasterController::showRow(const db::Recordset& rs)
{
    for (const MasterField& field : spec_.fields) {
        const basic::Variant value = rs.field(field.column);
        if (field.kind == FieldKind::Flag) {
            const qint64 stored = value.isNull() ? 0 : qint64(basic::Val(value.toString()));
            setField(field.index, stored == 1 ? QStringLiteral("1") : QStringLiteral("0"));
            flagValues_[field.index] = stored;
        } else if (!value.isNull())
            setField(field.index, value.toString());
    }
}

void MasterController::fillDescription()
{
    const std::optional<QString> found = lookUp();
    if (found || spec_.key.leave != KeyLeave::LooksUpKeepingTyped)
        setField(spec_.description.index, found.value_or(QString()));
    // The save button follows the description, also when the text put there was already there.
    if (view_.fieldText(spec_.description.index).trimmed().isEmpty())
        enableSave(false);
}

void MasterController::descriptionLeft()
{
    changed(spec_.description.index);
    if (spec_.description.form.left)
        setField(spec_.description.index, spec_.description.form.left(field(spec_.description.index)));
}

void MasterController::addValue(db::SqlRow& row, const QString& column, FieldKind kind, const QString& text,
                                int width) const
{
    if (kind == FieldKind::Number)  // the workstation's number rules: "4,5" is 4.5
        row.number(column, basic::CDbl(basic::Variant(text)));
    else if (kind == FieldKind::LeadingNumber)
        row.number(column, basic::Val(text));
    else
        row.text(column, text, width);
}

void MasterController::addDescription(db::SqlRow& row, RowWrite write) const
{
    const DescriptionPart& description = spec_.description;
    addValue(row, description.column, description.form.kind,
             description.form.store(write, view_.fieldText(description.index)), description.width);
}

// The list.

QString MasterController::listWhere() const
{
    QStringList conditions;
    if (!spec_.key.scope.column.isEmpty())
        conditions << QStringLiteral("%1 = %2").arg(spec_.key.scope.column, db::NumberText(scope().trimmed()));
    if (!spec_.list.filter.isEmpty())
        conditions << spec_.list.filter;
    if (const QString users = settings::userDepartments().in();
        spec_.key.departments == DepartmentKey::Key && !users.isEmpty())
        conditions << users;
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(" AND ");
}

QString MasterController::listCell(const ListColumn& column, const basic::Variant& value) const
{
    if ((value.isNull() && !column.formsNull) || value.isEmpty())
        return QString();  // a Null cell lists as empty, the rows after it are still listed
    return column.form ? column.form(value) : value.toString().trimmed();
}

void MasterController::ShowData()
{
    ui::HourglassScope hourglass;
    std::vector<ListColumn> columns = spec_.list.columns;
    if (columns.empty())
        columns = {{QStringLiteral("Codice"), spec_.key.column},
                   {QStringLiteral("Descrizione"), spec_.description.column}};
    QStringList headers;
    for (const ListColumn& column : columns)
        headers << column.header;
    std::vector<QStringList> rows;
    // A scope the user may not see lists nothing.
    if (scopeUsable()) {
        try {
            const QString order = spec_.list.order.isEmpty()
                ? QString()
                : QStringLiteral(" ORDER BY %1 ASC").arg(spec_.list.order);
            for (db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM %1%2%3").arg(spec_.table, listWhere(), order));
                 !rs.eof(); rs.moveNext()) {
                QStringList row;
                for (const ListColumn& column : columns)
                    row << listCell(column, rs.field(column.column));
                rows.push_back(row);
            }
        } catch (const basic::BasicError& e) {
            procedureError(spec_.messages.boxes.showData, e);
        }
    }
    view_.setList(headers, rows);  // the rows read before a failure stay listed
    ClearMask();
}

void MasterController::listClicked(const QString& key)
{
    if (spec_.list.click == ListClick::Nothing)
        return;
    if (spec_.replaces) {
        setField(spec_.key.index, key);  // the change looks it up
        return;
    }
    try {
        ClearMask();
        setField(spec_.key.index, key);
        view_.setSaveCaption(kModify);
        fillDescription();
        if (hooks.listClicked)
            hooks.listClicked(*this);
    } catch (const basic::BasicError&) {  // the list click passes over a failing step
    }
}

// The save.

void MasterController::notice(const QString& text) const
{
    ui::MsgBox(text, ui::mb::OKOnly | spec_.messages.notice.icon, spec_.messages.notice.title);
}

bool MasterController::checked()
{
    const MessagesPart& m = spec_.messages;
    if (!scopeUsable()) {  // no department, or one the user may not see
        if (!spec_.key.scope.missingMessage.isEmpty())
            notice(spec_.key.scope.missingMessage);
        return false;
    }
    const std::pair<QString, QString> required[] = {{m.missingKey, keyText()},
                                                    {m.missingDescription, field(spec_.description.index)}};
    for (const auto& [message, text] : required)
        if (!message.isEmpty() && text.trimmed().isEmpty()) {
            notice(message);
            return false;
        }
    for (const MasterField& field : spec_.fields)
        if (!field.requiredMessage.isEmpty() && view_.fieldText(field.index).trimmed().isEmpty()) {
            notice(field.requiredMessage);
            return false;
        }
    return keyAllowed() && (!hooks.saving || hooks.saving(*this));
}

db::SqlRow MasterController::rowOfFields(std::optional<int> flag, RowWrite write) const
{
    db::SqlRow row(spec_.table);
    keyRow(row);
    addDescription(row, write);
    for (const MasterField& field : spec_.fields) {
        const QString text = view_.fieldText(field.index);
        if (field.kind == FieldKind::Flag) {
            const auto kept = flagValues_.find(field.index);
            row.number(field.column, kept != flagValues_.end() ? kept->second : qint64(text == QLatin1String("1")));
        } else
            addValue(row, field.column, field.kind, text, field.width);
    }
    if (flag)
        row.number(QStringLiteral("FLAG"), qint64(*flag));
    if (hooks.row)
        hooks.row(*this, row);
    return row;
}

void MasterController::afterSave(bool inserted)
{
    ClearMask();
    emptyKeyAndDescription();
    ShowData();
    dataChanged_ = false;
    // The save button just turned off handed the focus on: the next row starts at its code.
    view_.focusKey();
    if (hooks.saved)
        hooks.saved(*this, inserted);
}

SaveOutcome MasterController::save()
{
    if (!spec_.save)
        return SaveOutcome::Refused;
    if (spec_.replaces)
        return replaceRow();
    ui::HourglassScope hourglass;
    SaveOutcome outcome = SaveOutcome::Failed;
    try {
        if (!checked())
            outcome = SaveOutcome::Refused;
        else {
            const ProcedureBoxes& boxes = spec_.messages.boxes;
            // A refused statement keeps what was typed and the changed-data flag.
            const RowSaved saved = SaveRow({
                .query = [this] { return loadStatement(); },
                .statement =
                    [this](bool exists) {
                        const db::SqlRow row =
                            rowOfFields(spec_.save->flag, exists ? RowWrite::Update : RowWrite::Insert);
                        return exists ? row.update() : row.insert();
                    },
                .queryFailed = [this](const basic::BasicError& e) { clickError(e); },
                .writeFailed =
                    [&](bool exists, const basic::BasicError& e) {
                        procedureError(exists ? boxes.modifyData : boxes.saveData, e);
                    },
                .before = hooks.alsoSaved
                    ? std::function<void(bool)>([this](bool exists) { hooks.alsoSaved(*this, exists); })
                    : nullptr,
            });
            if (saved == RowSaved::Inserted || saved == RowSaved::Updated) {
                outcome = SaveOutcome::Done;
                afterSave(saved == RowSaved::Inserted);
            }
        }
    } catch (const basic::BasicError& e) {
        clickError(e);
    }
    if (outcome == SaveOutcome::Refused && spec_.save->refused == RefusedSave::DisablesButton)
        enableSave(false);
    return outcome;
}

// The delete.

QStringList MasterController::deleteStatements() const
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

bool MasterController::DeleteData()
{
    ui::HourglassScope hourglass;
    if (!scopeUsable() || !keyAllowed())
        return true;  // nothing of a department the user may not see is deleted
    QStringList statements;
    try {
        statements = deleteStatements();
    } catch (const basic::BasicError& e) {
        procedureError(spec_.messages.boxes.deleteData, e);
        return false;
    }
    try {
        std::optional<db::Transaction> together;
        if (hooks.alsoDeleted) {
            together.emplace();
            hooks.alsoDeleted(*this);
        }
        const std::set<long>& passed = spec_.remove->errorsPassed;
        for (const QString& statement : statements) {
            try {
                db::Execute(statement);
            } catch (const basic::BasicError& e) {
                if (!passed.contains(e.number()))
                    throw;
            }
        }
        if (together)
            together->commit();
    } catch (const basic::BasicError& e) {
        procedureError(spec_.messages.boxes.deleteData, e);
        return false;
    }
    return true;
}

void MasterController::remove()
{
    if (!spec_.remove)
        return;
    if (spec_.replaces) {
        removeReplaced();
        return;
    }
    ui::HourglassScope hourglass;
    try {
        // A key typed and not left yet: nothing is asked, as its tables would be named.
        if (!keyAllowed()) {
            refuseKey();
            return;
        }
        if (hooks.mayDelete && !hooks.mayDelete(*this))
            return;  // refused before the question: the fields and the flag stay
        const QuestionBox& question = spec_.messages.question;
        const int yes = question.buttons == ui::mb::OKCancel ? ui::mb::OK : ui::mb::Yes;
        if (ui::MsgBox(spec_.messages.deleteQuestion, question.buttons | question.icon, question.title) == yes
            && (!hooks.deleting || hooks.deleting(*this))) {
            if (!DeleteData())
                return;  // a refused delete keeps the fields and the flag
            ShowData();
        }
        emptyKeyAndDescription();
        ClearMask();
        dataChanged_ = false;
    } catch (const basic::BasicError& e) {
        clickError(e);
    }
}

// The table whose rows are replaced.

SaveOutcome MasterController::replaceRow()
{
    try {
        ui::HourglassScope hourglass;
        // The key and the numbers are read before anything is deleted: a blank number key writes nothing.
        const db::SqlRow row = rowOfFields(spec_.save->flag, RowWrite::Insert);
        db::Transaction together;
        if (hooks.alsoSaved)
            hooks.alsoSaved(*this, true);
        db::ReplaceRow(row);
        together.commit();
    } catch (const basic::BasicError&) {
        spec_.replaces->tellFailed(spec_.replaces->saveFailed);
        return SaveOutcome::Failed;  // what was typed stays, the old row with it
    }
    spec_.replaces->tellDone(spec_.replaces->saved);
    ClearMask();
    ShowData();
    if (hooks.saved)
        hooks.saved(*this, true);
    return SaveOutcome::Done;
}

void MasterController::removeReplaced()
{
    if (spec_.replaces->ask(spec_.messages.deleteQuestion)
        && (!hooks.deleting || hooks.deleting(*this))) {
        try {
            ui::HourglassScope hourglass;
            db::Transaction together;
            if (hooks.alsoDeleted)
                hooks.alsoDeleted(*this);
            for (const QString& statement : deleteStatements())
                db::Execute(statement);
            together.commit();
        } catch (const basic::BasicError&) {
            spec_.replaces->tellFailed(spec_.replaces->deleteFailed);
        }
    }
    ClearMask();
    ShowData();
}

// Print, leave, clear, send.

void MasterController::print()
{
    ui::HourglassScope hourglass;
    const PrintPart& print = spec_.print;
    if (print.report.isEmpty())
        return;  // a window that names no report prints nothing
    // A window without a selection prints with no selection formula.
    const QString selection = print.selection ? print.selection(scope(), keyText()) : QString();
    view_.printReport(print.title, selection, settings::setup().CartellaRapporti + print.report);
}

void MasterController::leave()
{
    if (dataChanged_) {
        if (ui::MsgBox(LeaveQuestion(), ui::mb::YesNo, QStringLiteral("Conferma")) == ui::mb::Yes) {
            if (hooks.leaving)
                hooks.leaving(*this);
            if (save() != SaveOutcome::Done)
                return;  // a save refused or failed keeps the window open with what was typed
        }
    }
    dataChanged_ = false;
    view_.closeWindow();
}

void MasterController::clear()
{
    if (!spec_.save)
        return;
    if (spec_.replaces) {
        ClearMask();
        return;
    }
    if (spec_.key.scope.index >= 0)
        setField(spec_.key.scope.index, QString());  // the list stays as it was
    emptyKeyAndDescription();
    ClearMask();
}

void MasterController::transmit()
{
    if (spec_.send)
        spec_.send(keyText());
}

// The messages.

void MasterController::procedureError(const QString& procedure, const basic::BasicError& error) const
{
    common::Show({.number = spec_.messages.errorForm, .title = spec_.messages.boxes.title, .beep = true}, procedure, error);
}

void MasterController::clickError(const basic::BasicError& error) const
{
    if (spec_.messages.boxes.click == ClickErrorBox::Debug)
        common::Show(common::ErrorBoxForm::DebugLine(), QStringLiteral("Command2_Click"), error);
    else
        common::Show({.number = spec_.messages.errorForm}, QStringLiteral("Command2_Click"), error);
}

}  // namespace talvero::masters
