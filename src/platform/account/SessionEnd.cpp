#include "platform/account/SessionEnd.h"

#include <cstdio>

namespace talvero::account {

std::function<void()>& LogOffAndRestart()
{
    static std::function<void()> end = [] {
        std::fputs("FINE SESSIONE: disconnessione e riavvio non disponibili su questo sistema\n", stderr);
    };
    return end;
}

}  // namespace talvero::account
