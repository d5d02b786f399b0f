/*
 * Runs a master table from key to storage. A key left or a list click goes through showKey,
 * fillDescription and lookUp, which fill the fields and set the buttons. The fields as shown are
 * then kept in loaded_, the baseline for a later update, and shownKey_ remembers their key. A save
 * checks the fields, lets SaveRow tell whether the row exists, then clears and lists again; a
 * delete asks first. emptyMask drops both remembered values, so a cleared window has neither
 * baseline nor shown key.
 */
#include "masters/frame/MasterController.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "common/ErrorBox.h"
#include "state/CurrentUser.h"
#include "common/lookups/DescriptionLookups.h"
#include "masters/frame/RowSave.h"

namespace talvero::masters {

namespace {

// Captions only: whether a save inserts or updates is decided by the row found at that moment, not
// by the button's text.
const QString kInsert = InsertCaption();
const QString kModify = ModifyCaption();

}  // namespace

MasterController::MasterController(const MasterTableSpec& spec, MasterView& view)
    : TableController(spec, view)
{}

// Only a DepartmentKey::Key table is tested here. None and Scope give true; a scope's department
// is judged by scopeUsable.
bool MasterController::keyAllowed() const
{
    return spec_.key.departments != DepartmentKey::Key || settings::userDepartments().allows(keyText());
}

void MasterController::refuseKey()
{
    ClearMask();
    emptyKeyAndDescription();
}

void MasterController::keyLeft()
{
    if (!keyAllowed()) {
        refuseKey();
        return;
    }
    // A false moves the focus back but does not end the step: the switch below still runs for the
    // typed key.
    if (hooks.keyLeaving && !hooks.keyLeaving(keyText()))
        view_.focusKey();
    switch (spec_.key.leave) {
    case KeyLeave::LooksNothingUp:
        break;
    case KeyLeave::ClearsAndLooksUp:
        // The row on display is that key's already: what was done to it since stays.
        if (shownKey_ == keyText())
            break;
        // Has to precede showKey: in the other order the row just loaded would be emptied again.
        ClearMask();
        showKey();
        break;
    case KeyLeave::LooksUp:
    case KeyLeave::LooksUpKeepingTyped:
        showKey();
        break;
    }
    if (spec_.changes == DataChangedRule::KeyLeave && !keyText().isEmpty())
        setDataChanged(true);
}

void MasterController::edited(int index)
{
    // A description that is never empty lets the save button wait for a key as well.
    const bool needsKey = !spec_.description.form.cleared.isEmpty();
    // With a cleared form of "0" the description alone proves nothing: "0" with an empty key keeps
    // the button off, "0" with key "12" turns it on.
    if (index == spec_.description.index || (needsKey && index == spec_.key.index))
        enableSave(!field(spec_.description.index).trimmed().isEmpty()
                   && (!needsKey || !keyText().trimmed().isEmpty()));
}

void MasterController::emptyMask()
{
    loaded_.forget();
    shownKey_.reset();
    const DescriptionPart& description = spec_.description;
    for (int index = 1; index <= 99; ++index)
        if ((!description.clearKeeps || index != description.index) && index != spec_.key.scope.index)
            setField(index, QString());
    // Needed for a description whose index lies above 99, which the loop does not reach.
    if (!description.clearKeeps)
        setField(description.index, QString());
    // Start texts follow the emptying, which would otherwise wipe them: a field with clearText "0"
    // ends as "0", not blank.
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

// For a key that names no row. Unlike emptyMask it leaves key and description alone, so
// fillDescription can still keep a typed description, and it writes blanks instead of the
// clearText values.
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

// nullopt means just one thing: no row for this key. A skipped empty key gives an empty text, and
// a lookup stopped by an error gives the text read so far, with lookupFailed_ set.
std::optional<QString> MasterController::lookUp()
{
    ui::HourglassScope hourglass;
    lookupFailed_ = false;
    const QString key = keyText().trimmed();
    if (key.isEmpty() && !spec_.key.emptyLooksUp)
        return QString();
    QString result;
    // Lowered before the try, so a failing select cannot leave the previous row's true behind.
    rowShown_ = false;
    try {
        // An empty number key names no row: nothing is asked of the database for it.
        const bool none = (key.isEmpty() && spec_.key.kind == db::KeyKind::Number) || !scopeUsable();
        db::Recordset rs;
        if (!none)
            rs = db::Select(loadStatement());
        // none is tested first because rs has not been opened in that case.
        if (none || rs.eof()) {
            emptyFields();
            return std::nullopt;
        }
        showRow(rs);
        rowShown_ = true;
        const basic::Variant description = rs.field(spec_.description.column);
        if (!description.isNull())
            result = spec_.description.form.shown ? spec_.description.form.shown(description.toString())
                                                  : description.toString();
        view_.setSaveCaption(kModify);
        enableSave(true);
        if (hooks.loaded)
            hooks.loaded(*this, rs);
        // Comes after the loaded hook, so a hook that throws skips it.
        enableDelete(true);
    } catch (const basic::BasicError& e) {
        lookupFailed_ = true;
        const QString& box = spec_.messages.boxes.desRep;
        if (!common::PassedOverByLookup(e) && !box.isEmpty())
            common::Show({.number = spec_.messages.errorForm}, box, e);
    }
    return result;
}

void MasterController::fillDescription()
{
    const std::optional<QString> found = lookUp();
    // Under LooksUpKeepingTyped, "Pane" typed for a new key stays; under the other rules a key
    // with no row blanks it.
    if (found || spec_.key.leave != KeyLeave::LooksUpKeepingTyped)
        setField(spec_.description.index, found.value_or(QString()));
    // The baseline is taken after the description is set: taken earlier, it would hold the old
    // description, and an untouched row would look changed.
    loaded_.forget();
    if (found && rowShown_ && spec_.save) {  // not after a lookup that failed
        try {
            loaded_.keep(rowOfFields(spec_.save->flag, RowWrite::Update));
        } catch (const basic::BasicError&) {  // a loaded value that is no number: the save writes the whole row
        }
    }
    // The save button follows the description, also when the text put there was already there.
    if (view_.fieldText(spec_.description.index).trimmed().isEmpty())
        enableSave(false);
}

void MasterController::showKey()
{
    fillDescription();
    // After an error no key counts as shown, so leaving the same key again repeats the lookup
    // instead of being skipped.
    if (lookupFailed_)
        shownKey_.reset();
    else
        shownKey_ = keyText();
}

void MasterController::rowClicked(const QString& key)
{
    try {
        ClearMask();
        setField(spec_.key.index, key);
        // Provisional: if the listed row no longer exists, emptyFields puts the insert caption
        // back during showKey.
        view_.setSaveCaption(kModify);
        showKey();
        if (hooks.listClicked)
            hooks.listClicked(*this);
    } catch (const basic::BasicError&) {  // the list click passes over a failing step
    }
}

// The save.

bool MasterController::checked()
{
    // The order decides which single message appears when several checks fail. The saving hook
    // runs last and can count on a usable scope and filled required fields.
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

void MasterController::afterSave(bool inserted)
{
    ClearMask();
    emptyKeyAndDescription();
    ShowData();
    // Lowered after clearing and listing, so a flag raised by those steps does not survive the
    // save.
    setDataChanged(false);
    // The save button just turned off handed the focus on: the next row starts at its code.
    view_.focusKey();
    if (hooks.saved)
        hooks.saved(*this, inserted);
}

SaveOutcome MasterController::saveRow()
{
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
                        // The update is built by the same rowOfFields call as the baseline, so
                        // both sides compare in the same stored form.
                        return exists ? loaded_.updateStatement(rowOfFields(spec_.save->flag, RowWrite::Update))
                                      : rowOfFields(spec_.save->flag, RowWrite::Insert).insert();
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
                // Set before afterSave: the row is stored by now, so an error while clearing or
                // listing shows its box but still reports Done.
                outcome = SaveOutcome::Done;
                afterSave(saved == RowSaved::Inserted);
            }
        }
    } catch (const basic::BasicError& e) {
        clickError(e);
    }
    // Only a refusal by checked gets here; after a failed statement the button stays as it was for
    // another try.
    if (outcome == SaveOutcome::Refused && spec_.save->refused == RefusedSave::DisablesButton)
        enableSave(false);
    return outcome;
}

// The delete.

bool MasterController::DeleteData()
{
    ui::HourglassScope hourglass;
    // True lets removeRow go on to list and clear as after a delete, without an error box.
    if (!scopeUsable() || !keyAllowed())
        return true;  // nothing of a department the user may not see is deleted
    QStringList statements;
    // Built before the hook runs, so a value that cannot be put into a statement stops the delete
    // before anything is written.
    try {
        statements = deleteStatements();
    } catch (const basic::BasicError& e) {
        procedureError(spec_.messages.boxes.deleteData, e);
        return false;
    }
    try {
        // Opened only when the hook adds writes of its own; commit is reached once every statement
        // has run or failed with a passed error.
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

void MasterController::removeRow()
{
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
        // MsgBox answers with the button pressed, so the value meaning consent depends on the
        // button set.
        const int yes = question.buttons == ui::mb::OKCancel ? ui::mb::OK : ui::mb::Yes;
        if (ui::MsgBox(spec_.messages.deleteQuestion, question.buttons | question.icon, question.title) == yes
            && (!hooks.deleting || hooks.deleting(*this))) {
            if (!DeleteData())
                return;  // a refused delete keeps the fields and the flag
            ShowData();
        }
        // Also reached after a No or a false from the deleting hook: the fields are emptied though
        // nothing was deleted.
        emptyKeyAndDescription();
        ClearMask();
        setDataChanged(false);
    } catch (const basic::BasicError& e) {
        clickError(e);
    }
}

void MasterController::clearFields()
{
    if (spec_.key.scope.index >= 0)
        setField(spec_.key.scope.index, QString());  // the list stays as it was
    emptyKeyAndDescription();
    ClearMask();
}

void MasterController::clickError(const basic::BasicError& error) const
{
    if (spec_.messages.boxes.click == ClickErrorBox::Debug)
        common::Show(common::ErrorBoxForm::DebugLine(), QStringLiteral("Command2_Click"), error);
    else
        common::Show({.number = spec_.messages.errorForm}, QStringLiteral("Command2_Click"), error);
}

}  // namespace talvero::masters
