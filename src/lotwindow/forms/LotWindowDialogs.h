#pragma once
#include "lotwindow/WeighingAnswer.h"

#include <cstdint>
#include <functional>

namespace talvero::lotwindow {

class KV40;

// The dialogs the lot window opens over itself, one a dialog, each given the window and handing
// its answer back to the command that opened it.
class LotWindowDialogs {
public:
    virtual ~LotWindowDialogs() = default;

    // F2: the operation done on the lot shown (lotop).
    virtual int16_t specialOperations(KV40& window) = 0;
    // F7: stores what it read through the window's command 100.
    virtual void scanner(KV40& window) = 0;
    // F1: the label of the weighing just stored.
    virtual void weighingLabel(KV40& window) = 0;
    // F8: the lot's label, or the closures it offers first.
    virtual void lotLabel(KV40& window) = 0;
    // F9: the weight taken on the terminal.
    virtual WeighingAnswer weighing(KV40& window) = 0;
    // F6: the closures, before the lots are sent.
    virtual void closures(KV40& window) = 0;
};

// The program's own dialogs: the special operations, the scanner window, the labels and closures
// and the weighing on the terminal. `labelWait` blocks for the serial label printer's pauses
// (tests give their own).
class ShownLotWindowDialogs final : public LotWindowDialogs {
public:
    explicit ShownLotWindowDialogs(std::function<void(int ms)> labelWait = {}) : labelWait_(std::move(labelWait)) {}

    int16_t specialOperations(KV40& window) override;
    void scanner(KV40& window) override;
    void weighingLabel(KV40& window) override;
    void lotLabel(KV40& window) override;
    WeighingAnswer weighing(KV40& window) override;
    void closures(KV40& window) override;

private:
    std::function<void(int ms)> labelWait_;
};

// The dialogs every lot window opens; none until installed, and a window without them opens
// none.
LotWindowDialogs* InstalledLotWindowDialogs();
// The program's own dialogs for every lot window, at the program's start.
void InstallLotWindowDialogs();
// `dialogs` (not owned) for every lot window from now on, nullptr for none (tests).
void SetLotWindowDialogs(LotWindowDialogs* dialogs);

}  // namespace talvero::lotwindow
