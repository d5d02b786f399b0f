#include "settings/SetupDataSource.h"

#include "settings/SetupKeys.h"
#include "state/Setup.h"

namespace talvero::settings {

db::DataSourceLogin SetupDataSource()
{
    const Setup& s = setup();
    return {s.DSN, s.DbUser, s.DbPassword};
}

QString DataSourceNameInFile()
{
    Setup record;
    LoadKey(*FindSetupKey(QStringLiteral("DSN")), record);
    return record.DSN;
}

}  // namespace talvero::settings
