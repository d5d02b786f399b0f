#pragma once
#include <QString>

// The text quoting of the shared module (built in src/common/); declared here until it lands.
namespace talvero::common {
QString QuoteSql(const QString& text);
}  // namespace talvero::common
