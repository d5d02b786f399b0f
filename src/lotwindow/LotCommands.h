#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace talvero::lotwindow {

class LotWindowView;

// The twelve function-key commands of the lot window, run on the window's entry: the buttons'
// enabled state and the dispatcher Command1_Click (index 0 to 11 for F1 to F12, 100 to store
// without looking at F1's enabled state, as the scanner dialog and F11/F12 do). A command that
// fails on the database is told in the window's box, the entry staying as it was typed, and
// Command1_Click returns false.
class LotCommands final {
public:
    explicit LotCommands(LotWindowView& view) : view_(view) {}

    bool Command1_Click(int index);
    // Whether the button of `index` is enabled (index 9 has no button: never).
    bool enabled(int index) const;
    void setWeighingEnabled(bool on) { weighing_ = on; }
    bool sending() const { return sending_; }

    // The column checks of F11 and F12 (see the window's commands).
    bool CheckCols(bool pqc);
    bool CheckColsNotPQC() const;
    void CleanNotPQC();

private:
    void run(int index);  // the command of the index
    void store();  // F1
    void specialOperations();  // F2
    void print();  // F3
    void cancel();  // F4
    void leave();  // F5
    void send();  // F6
    void weigh();  // F9
    void storeKind(bool pqc);  // F11, F12
    int16_t rowNumber() const;
    void nextFreeRow();

    LotWindowView& view_;
    bool weighing_ = false;
    bool sending_ = false;
};

}  // namespace talvero::lotwindow
