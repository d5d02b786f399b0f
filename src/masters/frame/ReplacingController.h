#pragma once
#include "masters/frame/TableController.h"

#include <QString>

namespace talvero::masters {

// The table window whose rows are replaced (the table's ReplacePart): every change of the key
// looks it up; "&Inserisci" deletes the key's rows and inserts the fields' row in one transaction
// and tells how it went; "&Cancella" asks with OK and Cancel and tells only a failure; after a
// save or a delete answer the fields are emptied and the list read again (a failed save keeps
// what was typed). The buttons stay as they are and nothing records unsaved changes. The window
// makes it for a table that has a replace part.
class ReplacingController final : public TableController {
public:
    ReplacingController(const MasterTableSpec& spec, MasterView& view);

    void load() override;
    void keyLeft() override {}  // the key was looked up while it was typed
    // The pattern's procedure: the key's row into the fields.
    void LoadData();

private:
    void rowClicked(const QString& key) override;
    SaveOutcome saveRow() override;
    void removeRow() override;
    void clearFields() override;
    void emptyMask() override;
    void edited(int index) override;

    void emptyOtherFields();  // all but the key and the fields kept when emptied

    const ReplacePart part_;
};

}  // namespace talvero::masters
