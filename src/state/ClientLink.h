#pragma once
#include <QString>
#include <cstdint>

namespace talvero::settings {

// The workstation's link values that the per-client settings window hands to the running program
// (owner: that window); the server port is Setup::PortaServer. Empty or 0 at every start.
inline QString IndirizzoServer;
inline int16_t PortaClient = 0;
inline QString TipoConnessione;

inline void ResetClientLink()
{
    IndirizzoServer.clear();
    PortaClient = 0;
    TipoConnessione.clear();
}

}  // namespace talvero::settings
