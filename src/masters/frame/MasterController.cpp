#include "masters/frame/MasterController.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "common/ErrorBox.h"
#include "state/CurrentUser.h"
#include "common/lookups/DescriptionLookups.h"
#include "state/Setup.h"

namespace talvero::masters {

namespace {

const QString kInsert = QStringLiteral("&Inserisci");
const QString kModify = QStringLiteral("&Modifica");


// A failure of the button handling: its box without the beep, and the handling ends.
template <typename Handler>
void ButtonHandling(const MasterTableSpec& spec, Handler handler)
{
    try {
        handler();
    } catch (const basic::BasicError& e) {
        if (spec.boxes.click == ClickErrorBox::Debug)
            common::Show(common::ErrorBoxForm::DebugLine(), QStringLiteral("Command2_Click"), e);
        else
            common::Show({.number = spec.errorForm}, QStringLiteral("Command2_Click"), e);
    }
}

}  // namespace

QString LeaveQuestion()
{
    return QStringLiteral("Attenzione. Sono state apportate delle modifiche che non sono state salvate.\n"
                          "Si desidera salvarle?");
}

MasterController::MasterController(const MasterTableSpec& spec, MasterView& view) : spec_(spec), view_(view) {}

void MasterController::load()
{
    ClearMask();
    ShowData();
    dataChanged_ = false;
}

QString MasterController::keyText() const { return view_.fieldText(spec_.keyIndex); }
QString MasterController::field(int index) const { return view_.fieldText(index); }

QString MasterController::scope() const
{
    return spec_.scopeIndex >= 0 ? view_.fieldText(spec_.scopeIndex) : scope_;
}

bool MasterController::scopeUsable() const
{
    if (spec_.scopeColumn.isEmpty())
        return true;
    const QString scope = this->scope().trimmed();
    if (scope.isEmpty())
        return false;
    try {
        db::NumberText(scope);
    } catch (const basic::BasicError&) {
        return false;  // no number names no department: nothing is asked of the database
    }
    return !spec_.scopeAllowed || spec_.scopeAllowed(scope);
}

bool MasterController::keyAllowed() const
{
    return !spec_.userDepartmentsOnly || settings::userDepartments().allows(keyText());
}

void MasterController::notice(const QString& text) const
{
    ui::MsgBox(text, ui::mb::OKOnly | spec_.noticeIcon, spec_.noticeTitle);
}

QString MasterController::keyLiteral() const
{
    return db::Sql(QStringLiteral("%1")).key(keyText(), spec_.keyKind).sql();
}

QString MasterController::keyWhere() const
{
    const QString key = QStringLiteral("%1 = %2").arg(spec_.keyColumn, keyLiteral());
    if (spec_.scopeColumn.isEmpty())
        return key;
    return QStringLiteral("%1 = %2 AND ").arg(spec_.scopeColumn, db::NumberText(scope().trimmed())) + key;
}

QString MasterController::loadStatement() const
{
    return QStringLiteral("SELECT * FROM %1 WHERE %2").arg(spec_.table, keyWhere());
}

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
    if (index == spec_.keyIndex && spec_.keyTypedLookup) {
        if (const std::optional<QString> text = spec_.keyTypedLookup(keyText()))
            setField(spec_.descriptionIndex, *text);
    }
    changed(index);
}

void MasterController::transmit()
{
    if (spec_.transmitKey)
        spec_.transmitKey(keyText());
    else if (spec_.transmit)
        spec_.transmit();
}

void MasterController::enableSave(bool enabled) { view_.setSaveEnabled(enabled && !spec_.readOnly); }
void MasterController::enableDelete(bool enabled) { view_.setDeleteEnabled(enabled && !spec_.readOnly); }

void MasterController::changed(int index)
{
    const QString text = view_.fieldText(index);
    if (index == spec_.descriptionIndex || (spec_.saveNeedsKey && index == spec_.keyIndex))
        enableSave(!field(spec_.descriptionIndex).trimmed().isEmpty()
                   && (!spec_.saveNeedsKey || !keyText().trimmed().isEmpty()));
    if (isFlag(index)) {
        flagValues_[index] = text == QLatin1String("1") ? 1 : 0;
        return;
    }
    if (spec_.dataChanged == DataChangedRule::FieldChange && !text.isEmpty() && !spec_.readOnly)
        dataChanged_ = true;
    if (index == spec_.scopeIndex && !text.isEmpty())
        ShowData();  // another department: its rows
    if (hooks.changed)
        hooks.changed(index);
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
        hooks.clearing();
    if (spec_.readOnly)
        setField(spec_.keyIndex, QString());
    for (int index = 1; index <= 99; ++index)
        if ((!spec_.clearKeepsDescription || index != spec_.descriptionIndex) && index != spec_.scopeIndex)
            setField(index, QString());
    if (!spec_.clearKeepsDescription)
        setField(spec_.descriptionIndex, QString());
    for (const MasterField& field : spec_.fields)
        if (!field.clearText.isEmpty())
            setField(field.index, field.clearText);
    if (!spec_.descriptionClearText.isEmpty())
        setField(spec_.descriptionIndex, spec_.descriptionClearText);
    view_.setSaveCaption(kInsert);
    if (spec_.clearedSave == ClearedSave::Disabled)
        enableSave(false);
    enableDelete(false);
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
    std::vector<ListColumn> columns = spec_.columns;
    if (columns.empty())
        columns = {{QStringLiteral("Codice"), spec_.keyColumn, {}},
                   {QStringLiteral("Descrizione"), spec_.descriptionColumn, {}}};
    QStringList headers;
    for (const ListColumn& column : columns)
        headers << column.header;
    std::vector<QStringList> rows;
    try {
        const bool usable = scopeUsable();  // a scope the user may not see lists nothing
        QStringList conditions;
        if (!spec_.scopeColumn.isEmpty() && usable)
            conditions << QStringLiteral("%1 = %2").arg(spec_.scopeColumn, db::NumberText(scope().trimmed()));
        if (!spec_.listFilter.isEmpty())
            conditions << spec_.listFilter;
        if (const QString users = settings::userDepartments().in(); spec_.userDepartmentsOnly && !users.isEmpty())
            conditions << users;
        const QString where = conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(" AND ");
        db::Recordset rs;
        if (usable)
            rs = db::Select(
                QStringLiteral("SELECT * FROM %1%2 ORDER BY %3 ASC").arg(spec_.table, where, spec_.listOrder));
        for (; usable && !rs.eof(); rs.moveNext()) {
            QStringList row;
            for (const ListColumn& column : columns)
                row << listCell(column, rs.field(column.column));
            rows.push_back(row);
        }
    } catch (const basic::BasicError& e) {
        procedureError(spec_.boxes.showData, e);
    }
    view_.setList(headers, rows);  // the rows read before a failure stay listed
    ClearMask();
}

QString MasterController::DesRep() { return lookUp().value_or(QString()); }

std::optional<QString> MasterController::lookUp()
{
    ui::HourglassScope hourglass;
    const QString key = keyText().trimmed();
    if (key.isEmpty() && !spec_.emptyKeyLooksUp)
        return QString();
    QString result;
    try {
        // An empty number key names no row: nothing is asked of the database for it.
        const bool none = (key.isEmpty() && spec_.keyKind == db::KeyKind::Number) || !scopeUsable();
        db::Recordset rs;
        if (!none)
            rs = db::Select(loadStatement());
        if (none || rs.eof()) {
            view_.setSaveCaption(kInsert);
            for (const MasterField& field : spec_.fields)
                setField(field.index, QString());
            enableSave(false);
            enableDelete(false);
            return std::nullopt;
        }
        for (const MasterField& field : spec_.fields) {
            const basic::Variant value = rs.field(field.column);
            if (field.kind == FieldKind::Flag) {
                const qint64 stored = value.isNull() ? 0 : qint64(basic::Val(value.toString()));
                setField(field.index, stored == 1 ? QStringLiteral("1") : QStringLiteral("0"));
                flagValues_[field.index] = stored;
            } else if (!value.isNull())
                setField(field.index, value.toString());
        }
        const basic::Variant description = rs.field(spec_.descriptionColumn);
        if (!description.isNull())
            result = spec_.descriptionShown ? spec_.descriptionShown(description.toString()) : description.toString();
        view_.setSaveCaption(kModify);
        enableSave(true);
        if (hooks.loaded)
            hooks.loaded(rs);
        enableDelete(true);
    } catch (const basic::BasicError& e) {
        if (!common::PassedOverByLookup(e) && !spec_.readOnly)
            common::Show({.number = spec_.errorForm}, QStringLiteral("DesRep"), e);
    }
    return result;
}

void MasterController::fillDescription()
{
    const std::optional<QString> found = lookUp();
    if (found || spec_.keyLeaveMissing == MissingRow::EmptiesDescription)
        setField(spec_.descriptionIndex, found.value_or(QString()));
    // The save button follows the description, also when the text put there was already there.
    if (view_.fieldText(spec_.descriptionIndex).trimmed().isEmpty())
        enableSave(false);
}

void MasterController::refuseKey()
{
    ClearMask();
    setField(spec_.keyIndex, QString());
    setField(spec_.descriptionIndex, QString());
}

void MasterController::keyLeft()
{
    if (!keyAllowed()) {
        refuseKey();
        return;
    }
    if (spec_.keyLeaveCheck && !spec_.keyLeaveCheck(keyText()))
        view_.focusKey();
    if (spec_.clearOnKeyLeave)
        ClearMask();
    if (spec_.keyLeaveLooksUp)
        fillDescription();
    if (spec_.dataChanged == DataChangedRule::KeyLeave && !keyText().isEmpty())
        dataChanged_ = true;
}

void MasterController::descriptionLeft()
{
    changed(spec_.descriptionIndex);
    if (spec_.descriptionLeaveForm)
        setField(spec_.descriptionIndex, spec_.descriptionLeaveForm(field(spec_.descriptionIndex)));
}

void MasterController::listClicked(const QString& key)
{
    try {
        ClearMask();
        setField(spec_.keyIndex, key);
        view_.setSaveCaption(kModify);
        fillDescription();
        if (!spec_.deleteAfterListClick)
            enableDelete(false);
    } catch (const basic::BasicError&) {  // the list click passes over a failing step
    }
}

db::SqlRow MasterController::rowOfFields(std::optional<int> flag, RowWrite write) const
{
    db::SqlRow row(spec_.table);
    if (!spec_.scopeColumn.isEmpty())
        row.key(spec_.scopeColumn, scope().trimmed(), db::KeyKind::Number);
    row.key(spec_.keyColumn, keyText(), spec_.keyKind);
    const QString description = view_.fieldText(spec_.descriptionIndex);
    addValue(row, spec_.descriptionColumn, spec_.descriptionKind, spec_.descriptionStored(write, description),
             spec_.descriptionWidth);
    for (const MasterField& field : spec_.fields) {
        const QString text = view_.fieldText(field.index);
        if (field.kind == FieldKind::Flag) {
            const auto kept = flagValues_.find(field.index);
            row.number(field.column, kept != flagValues_.end() ? kept->second : qint64(text == QLatin1String("1")));
        } else
            addValue(row, field.column, field.kind, text, field.width);
    }
    if (!flag)
        flag = spec_.savedFlag;
    if (flag)
        row.number(QStringLiteral("FLAG"), qint64(*flag));
    if (hooks.row)
        hooks.row(row);
    return row;
}

void MasterController::addValue(db::SqlRow& row, const QString& column, FieldKind kind, const QString& text,
                                int width) const
{
    if (kind == FieldKind::Number)  // the workstation's number rules: "4,5" is 4.5
        row.number(column, basic::CDbl(basic::Variant(text)));
    else
        row.text(column, text, width);
}

bool MasterController::runWrite(const QString& procedure, const QString& statement)
{
    try {
        db::Execute(statement);
        return true;
    } catch (const basic::BasicError& e) {
        procedureError(procedure, e);
        return false;
    }
}

void MasterController::procedureError(const QString& procedure, const basic::BasicError& error) const
{
    common::Show({.number = spec_.errorForm, .title = spec_.boxes.title, .beep = true}, procedure, error);
}

SaveOutcome MasterController::save()
{
    if (spec_.readOnly)
        return SaveOutcome::Refused;
    ui::HourglassScope hourglass;
    SaveOutcome outcome = SaveOutcome::Failed;
    ButtonHandling(spec_, [&] {
        if (!scopeUsable()) {  // no department, or one the user may not see
            if (!spec_.missingScopeMessage.isEmpty())
                notice(spec_.missingScopeMessage);
            outcome = SaveOutcome::Refused;
            return;
        }
        if (!spec_.missingKeyMessage.isEmpty() && keyText().trimmed().isEmpty()) {
            notice(spec_.missingKeyMessage);
            outcome = SaveOutcome::Refused;
            return;
        }
        if (!spec_.missingDescriptionMessage.isEmpty() && view_.fieldText(spec_.descriptionIndex).trimmed().isEmpty()) {
            notice(spec_.missingDescriptionMessage);
            outcome = SaveOutcome::Refused;
            return;
        }
        for (const MasterField& field : spec_.fields)
            if (!field.requiredMessage.isEmpty() && view_.fieldText(field.index).trimmed().isEmpty()) {
                notice(field.requiredMessage);
                outcome = SaveOutcome::Refused;
                return;
            }
        if (!keyAllowed() || (spec_.saveCheck && !spec_.saveCheck(keyText())) || (hooks.saving && !hooks.saving())) {
            outcome = SaveOutcome::Refused;
            return;
        }
        // The table at this moment decides between insert and update, not the caption.
        const bool exists = !db::Select(loadStatement()).eof();
        const QString& procedure = exists ? spec_.boxes.modifyData : spec_.boxes.saveData;
        QString statement;
        try {
            const db::SqlRow row = rowOfFields(std::nullopt, exists ? RowWrite::Update : RowWrite::Insert);
            statement = exists ? row.update() : row.insert();
        } catch (const basic::BasicError& e) {  // a value that is no number: nothing is written
            procedureError(procedure, e);
            return;
        }
        std::optional<db::Transaction> together;
        if (hooks.alsoSaved) {
            together.emplace();
            hooks.alsoSaved(exists);
        }
        // A refused statement keeps what was typed and the changed-data flag.
        if (!runWrite(procedure, statement))
            return;
        if (together)
            together->commit();
        ClearMask();
        setField(spec_.keyIndex, QString());
        setField(spec_.descriptionIndex, QString());
        ShowData();
        dataChanged_ = false;
        // The save button just turned off handed the focus on: the next row starts at its code.
        view_.focusKey();
        outcome = SaveOutcome::Done;
        if (hooks.saved)
            hooks.saved(!exists);
    });
    if (outcome == SaveOutcome::Refused && spec_.refusedSave == RefusedSave::DisablesButton)
        enableSave(false);
    return outcome;
}

bool MasterController::DeleteData()
{
    ui::HourglassScope hourglass;
    if (!scopeUsable() || !keyAllowed())
        return true;  // nothing of a department the user may not see is deleted
    QStringList statements;
    try {
        const QString where = keyWhere();
        for (const QString& table : spec_.deleteAlso)
            statements << QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where);
        if (spec_.deleteKind == DeleteKind::Flag2 && spec_.deleteWritesFields)
            statements << rowOfFields(spec_.deletedFlag).update();
        else if (spec_.deleteKind == DeleteKind::Flag2) {
            db::SqlRow row(spec_.table);
            if (spec_.deleteWritesDescription)
                addValue(row, spec_.descriptionColumn, spec_.descriptionKind, view_.fieldText(spec_.descriptionIndex),
                         spec_.descriptionWidth);
            row.number(QStringLiteral("FLAG"), qint64(spec_.deletedFlag));
            if (!spec_.scopeColumn.isEmpty())
                row.key(spec_.scopeColumn, scope().trimmed(), db::KeyKind::Number);
            row.key(spec_.keyColumn, keyText(), spec_.keyKind);
            statements << row.update();
        } else
            statements << QStringLiteral("DELETE FROM %1 WHERE %2").arg(spec_.table, where);
    } catch (const basic::BasicError& e) {
        procedureError(spec_.boxes.deleteData, e);
        return false;
    }
    try {
        std::optional<db::Transaction> together;
        if (hooks.alsoDeleted) {
            together.emplace();
            hooks.alsoDeleted();
        }
        for (const QString& statement : statements) {
            try {
                db::Execute(statement);
            } catch (const basic::BasicError& e) {
                if (spec_.deleteErrorsPassed.contains(e.number()))
                    continue;  // this statement is skipped, the next runs
                throw;
            }
        }
        if (together)
            together->commit();
    } catch (const basic::BasicError& e) {
        procedureError(spec_.boxes.deleteData, e);
        return false;
    }
    return true;
}

void MasterController::remove()
{
    if (spec_.readOnly)
        return;
    ui::HourglassScope hourglass;
    ButtonHandling(spec_, [&] {
        // A key typed and not left yet: nothing is asked, as its tables would be named.
        if (!keyAllowed()) {
            refuseKey();
            return;
        }
        if (hooks.mayDelete && !hooks.mayDelete())
            return;  // refused before the question: the fields and the flag stay
        const int buttons = spec_.deleteOkCancel ? ui::mb::OKCancel : ui::mb::YesNo;
        const int answer = ui::MsgBox(spec_.deleteQuestion, buttons | spec_.deleteIcon, spec_.deleteTitle);
        if (answer == (spec_.deleteOkCancel ? ui::mb::OK : ui::mb::Yes) && (!hooks.deleting || hooks.deleting())) {
            if (!DeleteData())
                return;  // a refused delete keeps the fields and the flag
            ShowData();
        }
        setField(spec_.keyIndex, QString());
        setField(spec_.descriptionIndex, QString());
        ClearMask();
        dataChanged_ = false;
    });
}

void MasterController::print()
{
    ui::HourglassScope hourglass;
    if (spec_.reportFile.isEmpty())
        return;  // a window that names no report prints nothing
    const QString key = keyText();
    // A window without a selection prefix prints with no selection formula.
    QString selection;
    if (spec_.selection)
        selection = spec_.selection(scope(), key);
    else if (!key.isEmpty() && !spec_.selectionPrefix.isEmpty())
        selection = spec_.selectionPrefix + key + spec_.selectionSuffix;
    view_.printReport(spec_.printTitle, selection, settings::setup().CartellaRapporti + spec_.reportFile);
}

void MasterController::leave()
{
    if (dataChanged_) {
        if (ui::MsgBox(LeaveQuestion(), ui::mb::YesNo, QStringLiteral("Conferma")) == ui::mb::Yes) {
            if (hooks.leaving)
                hooks.leaving();
            if (save() != SaveOutcome::Done)
                return;  // a save refused or failed keeps the window open with what was typed
        }
    }
    dataChanged_ = false;
    view_.closeWindow();
}

void MasterController::clear()
{
    if (spec_.readOnly)
        return;
    if (spec_.scopeIndex >= 0)
        setField(spec_.scopeIndex, QString());  // the list stays as it was
    setField(spec_.keyIndex, QString());
    setField(spec_.descriptionIndex, QString());
    ClearMask();
}

}  // namespace talvero::masters
