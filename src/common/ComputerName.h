#pragma once
#include <QString>

namespace talvero::common {

// This workstation's name: the COMPUTERNAME variable, or the host name when it is unset, so two
// stations never share their work rows.
QString ComputerName();

}  // namespace talvero::common
