#pragma once
#include "masters/frame/LoadedRow.h"
#include "masters/frame/TableController.h"

#include <QString>
#include <optional>

namespace talvero::masters {

// The master window's behaviour without the window: leaving the key looks its row up, a save
// inserts or updates by the key's row found or not, a delete asks and deletes or marks the row.
class MasterController final : public TableController {
public:
    MasterController(const MasterTableSpec& spec, MasterView& view);

    void keyLeft() override;
    // The pattern's procedure, for the window's parts.
    QString DesRep();

private:
    void rowClicked(const QString& key) override;
    SaveOutcome saveRow() override;
    void removeRow() override;
    void clearFields() override;
    void emptyMask() override;
    void edited(int index) override;

    // The key part.
    bool keyAllowed() const;  // a department key outside RepartiUtente is not
    void refuseKey();  // such a key: the fields emptied, no message
    // The fields.
    void emptyFields();
    void fillDescription();  // the description field gets DesRep's result
    void showKey();  // fillDescription, remembering the key shown
    std::optional<QString> lookUp();  // DesRep; nullopt when the key names no row
    // The save.
    bool checked();  // the save's checks in turn; false after the message of the first one failed
    void afterSave(bool inserted);
    // The delete.
    bool DeleteData();
    void emptyKeyAndDescription();
    // The messages.
    void clickError(const basic::BasicError& error) const;  // the button handler's box, no beep

    LoadedRow loaded_;  // none while no row is on display
    bool rowShown_ = false;  // the last lookup put a stored row into the fields
    // The key whose lookup the fields show, as typed; none after ClearMask or a failed lookup.
    std::optional<QString> shownKey_;
    bool lookupFailed_ = false;  // the last lookup stopped on an error
};

}  // namespace talvero::masters
