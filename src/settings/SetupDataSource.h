#pragma once
#include "db/Database.h"

namespace talvero::settings {

// The data source of the settings record: DSN with the login DbUser / DbPassword.
db::DataSourceLogin SetupDataSource();

}  // namespace talvero::settings
