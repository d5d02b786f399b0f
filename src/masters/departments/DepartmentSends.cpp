#include "masters/departments/DepartmentSends.h"

#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/ui/Ui.h"
#include "state/TransferState.h"
#include "commands/Commands.h"
#include "commands/TraceCommands.h"
#include "transfer/TransferBatch.h"

namespace talvero::departments {

namespace {

// The key field as the traceability builders take it: a number, 0 when empty or none.
int16_t DepartmentNumber(const QString& keyText)
{
    try {
        return basic::CInt(basic::Val(keyText.trimmed()));
    } catch (const basic::BasicError&) {
        return 0;
    }
}

}  // namespace

void SendDepartments(const QString& keyText)
{
    ui::HourglassScope hourglass;
    const int16_t department = DepartmentNumber(keyText);
    // Each builder passes over its own failure: the others still go in the batch.
    transfer::TransferBatch batch;
    commands::Command206(batch);
    commands::Command213(batch);
    commands::Command214(batch);
    commands::Command215(batch);
    commands::Command229(batch);
    commands::Command243(batch);
    commands::Command287Rep(batch, department);
    commands::C270_2002(batch, department);
    batch.run(transfer::CurrentCommand);
}

void SendMerchandiseGroups()
{
    ui::HourglassScope hourglass;
    transfer::TransferBatch batch;
    commands::Command210(batch);
    batch.run(210);
}

}  // namespace talvero::departments
