#pragma once
#include <QString>

namespace talvero::net {

// The workstation's own IPv4 address in dotted decimal form, as the system resolves the local
// host's name; the loopback address when it resolves to nothing else.
QString LocalAddress();
inline constexpr const char* kLoopbackAddress = "127.0.0.1";

}  // namespace talvero::net
