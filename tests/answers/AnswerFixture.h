#pragma once
#include "support/ScriptedUiScope.h"
#include "support/CaseName.h"
#include "support/QtPrint.h"
#include "support/ShopDatabase.h"
#include "support/SimulatedNetwork.h"

#include <QList>
#include <QStringList>
#include <cstdint>

namespace talvero::answers::test {

// A shop database at the program's schema (upgraded once per test run and copied for each test),
// a scripted ui and the answer interpreter's and transfer engine's program-wide values at their
// start values.
class AnswerTest : public ::testing::Test {
protected:
    AnswerTest();
    ~AnswerTest() override;
    void TearDown() override { ui.verify(); }

    // Writes the lines as RCMD.TXT in the program folder and interprets it with CurrentCommand
    // set to `currentCommand`; the interpreter's result.
    bool answer(const QStringList& lines, int16_t currentCommand);
    // LOG.APP's texts without date and time.
    static QStringList log();
    void exec(const QString& sql);
    QList<QStringList> rows(const QString& sql);

    talvero::test::ShopDatabase shop;
    talvero::test::ScriptedUiScope ui;
};

// An answer test whose transmissions run on one simulated text network (scale 1, department 1)
// with the answer interpreter installed, the work folder "LAVORO" in the program folder.
class SimulatedNetworkAnswerTest : public AnswerTest {
protected:
    SimulatedNetworkAnswerTest();
    ~SimulatedNetworkAnswerTest() override;

    talvero::test::SimulatedNetwork work{shop.path(), QStringLiteral("LAVORO")};
    talvero::test::SimulatedNetwork ethernet{shop.path(), QStringLiteral("ETH")};
};

}  // namespace talvero::answers::test
