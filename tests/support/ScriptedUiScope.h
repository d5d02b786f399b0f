#pragma once
#include "platform/ui/ScriptedUi.h"

#include <gtest/gtest.h>

namespace talvero::test {

// Installs a scripted ui service for one test: an unexpected box or window fails the test at
// once, an answer left over fails it at verify() or, at the latest, when the scope ends.
class ScriptedUiScope final {
public:
    ScriptedUiScope();
    ~ScriptedUiScope();
    ScriptedUiScope(const ScriptedUiScope&) = delete;
    ScriptedUiScope& operator=(const ScriptedUiScope&) = delete;

    ui::ScriptedUi& operator*() { return ui_; }
    ui::ScriptedUi* operator->() { return &ui_; }
    bool verify() { return ui_.verify(); }

private:
    ui::ScriptedUi ui_;
};

// A fixture whose tests answer boxes through `ui`: ui->answer(ui::mb::Yes); ...
class ScriptedUiTest : public ::testing::Test {
protected:
    void TearDown() override { ui.verify(); }
    ScriptedUiScope ui;
};

}  // namespace talvero::test
