#pragma once
#include "lots/LotEntry.h"
#include "lotwindow/LotDialogs.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace talvero::lotwindow {

// What the lot window's commands ask of the window that shows them. The window shows the entry
// it hands out and shows it again after each call below.
class LotWindowView {
public:
    virtual ~LotWindowView() = default;

    virtual lots::LotEntry& entry() = 0;
    // The row field takes the focus.
    virtual void focusRow() = 0;
    // The row field := row; its change handler runs at once (the row's layout and lot).
    virtual void setRow(const QString& row) = 0;
    // The list of the department's lots again, the last saved lot selected.
    virtual void showList() = 0;
    // The entry emptied (ClearMask) and shown.
    virtual void clearEntry() = 0;
    // The entry shown again after a command changed it.
    virtual void refresh() = 0;
    virtual void setCaption(const QString& caption) = 0;
    // The dialog registered under `name` over the window, and its answer once it closed; none
    // when no dialog is registered under the name.
    virtual std::optional<DialogAnswer> openSubWindow(const QString& name) = 0;
    // The department choice of the user's traced departments, `preselect` offered first: the
    // department chosen, -1 when none is listed or the choice was left.
    virtual int16_t chooseDepartment(const QString& preselect) = 0;
    virtual bool shiftHeld() = 0;
    // The window closes; with endProgram the program ends with it.
    virtual void closeWindow(bool endProgram) = 0;
};

}  // namespace talvero::lotwindow
