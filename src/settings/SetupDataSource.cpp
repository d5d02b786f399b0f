#include "settings/SetupDataSource.h"

#include "state/Setup.h"

namespace talvero::settings {

db::DataSourceLogin SetupDataSource()
{
    const Setup& s = setup();
    return {s.DSN, s.DbUser, s.DbPassword};
}

}  // namespace talvero::settings
