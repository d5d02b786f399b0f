/*
 * Keeps one replaceable function for the whole process; assigning through the returned reference
 * changes later calls.
 */
#include "platform/account/SessionEnd.h"

#include "platform/files/TransferLog.h"

namespace talvero::account {

std::function<void()>& LogOffAndRestart()
{
    static std::function<void()> end = [] { files::AppendTransferLog(QStringLiteral("FINE SESSIONE")); };
    return end;
}

}  // namespace talvero::account
