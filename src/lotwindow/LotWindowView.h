#pragma once
#include "lots/LotEntry.h"
#include "lotwindow/WeighingAnswer.h"
#include "lotwindow/SpecialLotOperations.h"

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

    // The window's dialogs, each over the window and on its entry; the window shows the entry
    // again once one closed. A window that has no dialogs opens none (F2 and F9 answer none).
    // F2: the special operations on the lot in hand, answering the operation done (lotop).
    virtual std::optional<int16_t> specialOperations() = 0;
    // F7: the scanner, which stores what it read through command 100.
    virtual void scanner() = 0;
    // F1: the label of the weighing just stored.
    virtual void weighingLabel() = 0;
    // F8: the lot's label, or the closures it offers first.
    virtual void lotLabel() = 0;
    // F9: the weighing on the terminal, answering the weight taken.
    virtual std::optional<WeighingAnswer> weighing() = 0;
    // F6: the closures, before the lots are sent.
    virtual void closures() = 0;

    // The department choice of the user's traced departments, `preselect` offered first: the
    // department chosen, -1 when none is listed or the choice was left.
    virtual int16_t chooseDepartment(const QString& preselect) = 0;
    virtual bool shiftHeld() = 0;
    // The window closes; with endProgram the program ends with it.
    virtual void closeWindow(bool endProgram) = 0;
};

}  // namespace talvero::lotwindow
