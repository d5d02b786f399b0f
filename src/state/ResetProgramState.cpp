/*
 * Puts program-wide values back to their start values in one call, by running the reset function
 * of each state header in turn. It takes no lock of its own, so nothing else may be using those
 * values during the call.
 */
#include "state/ResetProgramState.h"

#include "db/Database.h"
#include "state/AnswerState.h"
#include "state/ClientLink.h"
#include "state/CurrentUser.h"
#include "state/EntityTable.h"
#include "state/EveningClose.h"
#include "state/FlagFilterState.h"
#include "state/ImporterState.h"
#include "state/ListGlobals.h"
#include "state/LockState.h"
#include "state/LotState.h"
#include "state/PictureKeyState.h"
#include "state/NetworkParams.h"
#include "state/NetworkState.h"
#include "state/ProgramState.h"
#include "state/ProgramVersion.h"
#include "state/ReceiveState.h"
#include "state/ReferenceState.h"
#include "state/ReportRange.h"
#include "state/RunMode.h"
#include "state/ServerState.h"
#include "state/ServiceMode.h"
#include "state/Setup.h"
#include "state/TraceLogState.h"
#include "state/TraceSettings.h"
#include "state/TransferState.h"
#include "state/WinMainCaption.h"

namespace talvero::state {

void ResetProgramState()
{
    // The shared connection and command belong to whoever opened them (the tests' fixtures);
    // only the statement text is a value of the program.
    db::SqlText().clear();
    db::ConnectString().clear();
    settings::ResetSetup();
    settings::ResetCurrentUser();
    settings::ResetClientLink();
    settings::ResetTraceSettings();
    mainwin::ResetModoLire();
    mainwin::ResetWinMainCaption();
    // Assigns into the existing static string, so references handed out by VersioneProgramma()
    // stay valid and read the build's version again.
    mainwin::ResetVersioneProgramma();
    db::upgrade::ResetVersioneDB();
    mainwin::ResetRunMode();
    mainwin::ResetEveningClose();
    mainwin::ResetServerState();
    lots::ResetLotState();
    transfer::ResetNetworkParams();
    transfer::ResetTransferState();
    transfer::ResetNetworkState();
    transfer::ResetReceiveState();
    // Only the number goes back to -1; a lock this process still holds is not given up here, so
    // release it first.
    common::ResetLockState();
    common::ResetFlagFilter();
    common::ResetEntityTable();
    common::ResetTraceLogState();
    common::ResetListGlobals();
    lookups::ResetReferenceState();
    service::ResetServiceMode();
    keys::ResetPictureKeyState();
    answers::ResetAnswerState();
    reports::ResetReportRange();
    // Assigns a fresh ImporterState over the single instance: references to the instance stay
    // valid, but pointers to entries in its hashes, such as HeldTables, do not.
    importer::ResetImporterState();
}

}  // namespace talvero::state
