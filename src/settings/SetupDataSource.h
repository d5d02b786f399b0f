#pragma once
#include "db/Database.h"

namespace talvero::settings {

// The data source of the settings record: DSN with the login DbUser / DbPassword.
db::DataSourceLogin SetupDataSource();

// The DSN as the settings file holds it now (its default when the file has none), read without
// touching the settings record.
QString DataSourceNameInFile();

}  // namespace talvero::settings
