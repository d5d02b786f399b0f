/*
 * Builds the demo shop and connects the process-wide transfer hooks for a test, then unhooks them
 * when the object goes.
 */
#include "DemoTransmissions.h"

#include "answers/InterpretRCmd.h"
#include "settings/DemoShop.h"
#include "settings/LoadSaveSetup.h"
#include "state/ResetProgramState.h"
#include "state/Setup.h"
#include "support/SimulatedNetwork.h"
#include "transfer/AnswerInterpreter.h"
#include "transfer/forms/WaitForms.h"
#include "upgrade/UpgradeDatabase.h"

#include <QDir>

namespace talvero::test {

DemoTransmissions::DemoTransmissions(const QString& programFolder)
{
    db::upgrade::UpgradeDatabase();  // the demo rows need the upgraded schema
    settings::MakeDemoShop(programFolder, BuiltToolsFolder());
    // Starts from default settings so that nothing an earlier test set survives the load.
    settings::setup() = settings::Setup{};
    settings::LoadSetup();
    answers::InstallAnswerInterpreter();
    transfer::InstallBatchWindows();
}

DemoTransmissions::~DemoTransmissions()
{
    transfer::setBatchWindows(nullptr);
    transfer::SetAnswerInterpreter({});
    state::ResetProgramState();
    // Keeps the current folder from being one that its owner deletes next.
    QDir::setCurrent(QDir::tempPath());
}

}  // namespace talvero::test
