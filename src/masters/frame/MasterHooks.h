#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace talvero::db {
class Recordset;
class SqlRow;
}  // namespace talvero::db

namespace talvero::masters {

class TableController;

// What one window adds to the frame's steps; each may stay empty. A table sets its own in its
// MasterTableSpec, and the window's parts add theirs to the controller's copy.
struct MasterHooks {
    std::function<void(TableController&)> clearing = {};  // at the start of ClearMask
    std::function<void(TableController&, int index)> changed = {};  // after the frame's handling of a change
    // Typing in the key field puts this lookup's text into the description field.
    std::function<std::optional<QString>(const QString& key)> keyTyped = {};
    // Leaving the key field, before the lookup; false gives the focus back to it.
    std::function<bool(const QString& key)> keyLeaving = {};
    std::function<void(TableController&)> listClicked = {};  // after a list click loaded its row
    // DesRep found the row and filled the fields.
    std::function<void(TableController&, const db::Recordset& row)> loaded = {};
    std::function<void(const TableController&, db::SqlRow& row)> row = {};  // the further columns a save writes
    // After the required fields; false refuses the save (the hook says why).
    std::function<bool(TableController&)> saving = {};
    // Further writes of a save (told whether the row exists) and of a delete: run before the
    // row's own statement, in one transaction with it.
    std::function<void(TableController&, bool exists)> alsoSaved = {};
    std::function<void(TableController&, bool inserted)> saved = {};  // after a save, cleared and listed again
    std::function<bool(TableController&)> mayDelete = {};  // before the delete question; false: nothing happens
    std::function<bool(TableController&)> deleting = {};  // after a Yes to the question; false deletes nothing
    std::function<void(TableController&)> alsoDeleted = {};
    std::function<void(TableController&)> leaving = {};  // the leave question answered Yes, before the save
};

}  // namespace talvero::masters
