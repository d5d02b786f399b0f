#include "masters/frame/ReplacingController.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"

namespace talvero::masters {

ReplacingController::ReplacingController(const MasterTableSpec& spec, MasterView& view)
    : TableController(spec, view), part_(spec.replaces.value_or(ReplacePart{}))
{}

void ReplacingController::load()
{
    // The buttons stay as they are from here on: a table without a delete has it off.
    enableSave(true);
    enableDelete(true);
    TableController::load();
}

void ReplacingController::edited(int index)
{
    if (index == spec_.key.index)
        LoadData();
}

void ReplacingController::emptyMask()
{
    setField(spec_.key.index, QString());  // its lookup empties the other fields
    emptyOtherFields();
}

void ReplacingController::emptyOtherFields()
{
    setField(spec_.description.index, QString());
    for (const MasterField& field : spec_.fields)
        setField(field.index, field.clearText);
}

void ReplacingController::LoadData()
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
        part_.tellFailed(part_.readFailed);
    }
}

void ReplacingController::rowClicked(const QString& key)
{
    setField(spec_.key.index, key);  // the change looks it up
}

SaveOutcome ReplacingController::saveRow()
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
        part_.tellFailed(part_.saveFailed);
        return SaveOutcome::Failed;  // what was typed stays, the old row with it
    }
    part_.tellDone(part_.saved);
    ClearMask();
    ShowData();
    if (hooks.saved)
        hooks.saved(*this, true);
    return SaveOutcome::Done;
}

void ReplacingController::removeRow()
{
    if (part_.ask(spec_.messages.deleteQuestion)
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
            part_.tellFailed(part_.deleteFailed);
        }
    }
    ClearMask();
    ShowData();
}

void ReplacingController::clearFields() { ClearMask(); }

}  // namespace talvero::masters
