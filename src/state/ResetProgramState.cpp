#include "state/ResetProgramState.h"

#include "state/CurrentUser.h"
#include "state/DialogResults.h"
#include "state/EntityTable.h"
#include "state/FlagFilterState.h"
#include "state/ListGlobals.h"
#include "state/LockState.h"
#include "state/LotState.h"
#include "state/NetworkParams.h"
#include "state/ProgramState.h"
#include "state/ProgramVersion.h"
#include "state/ReferenceState.h"
#include "state/Setup.h"
#include "state/TraceLogState.h"
#include "state/TraceSettings.h"
#include "state/TransferState.h"
#include "state/WinMainCaption.h"

namespace talvero::state {

void ResetProgramState()
{
    settings::ResetSetup();
    settings::ResetCurrentUser();
    settings::ResetTraceSettings();
    mainwin::ResetModoLire();
    mainwin::ResetWinMainCaption();
    mainwin::ResetVersioneProgramma();
    lots::ResetLotState();
    transfer::ResetNetworkParams();
    transfer::ResetTransferState();
    common::ResetLockState();
    common::ResetFlagFilter();
    common::ResetEntityTable();
    common::ResetTraceLogState();
    common::ResetDialogResults();
    common::ResetListGlobals();
    lookups::ResetReferenceState();
}

}  // namespace talvero::state
