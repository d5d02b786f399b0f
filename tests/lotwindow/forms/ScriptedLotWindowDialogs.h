#pragma once
#include "lotwindow/forms/KV40Labels.h"
#include "lotwindow/forms/LotWindowDialogs.h"

#include <functional>
#include <gtest/gtest.h>

namespace talvero::test {

// The lot window's dialogs as a test gives them, for every lot window while this lives (the ones
// in place before are given back after): each dialog runs what the test put in its slot, a real
// dialog or a stand-in. A dialog left without one fails the test and answers nothing.
class ScriptedLotWindowDialogs final : public lotwindow::LotWindowDialogs {
public:
    using KV40 = lotwindow::KV40;

    ScriptedLotWindowDialogs() : previous_(lotwindow::InstalledLotWindowDialogs()) { lotwindow::SetLotWindowDialogs(this); }
    ~ScriptedLotWindowDialogs() override { lotwindow::SetLotWindowDialogs(previous_); }
    ScriptedLotWindowDialogs(const ScriptedLotWindowDialogs&) = delete;
    ScriptedLotWindowDialogs& operator=(const ScriptedLotWindowDialogs&) = delete;

    int16_t specialOperations(KV40& window) override { return run(onSpecialOperations, window, "F2"); }
    void scanner(KV40& window) override { run(onScanner, window, "F7"); }
    void weighingLabel(KV40& window) override { run(onWeighingLabel, window, "F1's label"); }
    void lotLabel(KV40& window) override { run(onLotLabel, window, "F8"); }
    lotwindow::WeighingAnswer weighing(KV40& window) override { return run(onWeighing, window, "F9"); }
    void closures(KV40& window) override { run(onClosures, window, "F6's closures"); }

    // The program's labels and closures, `wait` blocking for the serial printer's pauses.
    void printLabels(const std::function<void(int ms)>& wait)
    {
        onWeighingLabel = [wait](KV40& window) { lotwindow::PrintWeighingLabel(window, wait); };
        onLotLabel = [wait](KV40& window) { lotwindow::PrintLotLabel(window, wait); };
        onClosures = [wait](KV40& window) { lotwindow::CloseLots(window, wait); };
    }

    std::function<int16_t(KV40&)> onSpecialOperations;
    std::function<void(KV40&)> onScanner;
    std::function<void(KV40&)> onWeighingLabel;
    std::function<void(KV40&)> onLotLabel;
    std::function<lotwindow::WeighingAnswer(KV40&)> onWeighing;
    std::function<void(KV40&)> onClosures;

private:
    template <class Answer>
    static Answer run(const std::function<Answer(KV40&)>& dialog, KV40& window, const char* key)
    {
        if (!dialog) {
            ADD_FAILURE() << "the lot window opened the dialog of " << key << ", which the test did not give";
            return Answer();
        }
        return dialog(window);
    }

    lotwindow::LotWindowDialogs* previous_;
};

}  // namespace talvero::test
