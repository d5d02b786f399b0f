/*
 * Tells whether the current user has administrator rights, asking the Windows shell or, elsewhere,
 * checking the effective user id and then the names of the process's groups.
 */
#include "platform/account/Administrator.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <grp.h>
#include <unistd.h>

#include <cstring>
#include <vector>
#endif

namespace talvero::account {

bool IsAdministrator()
{
#ifdef Q_OS_WIN
    return IsUserAnAdmin() != FALSE;
#else
    if (geteuid() == 0)
        return true;
    // With size 0, getgroups only returns the count, which sizes the vector.
    const int count = getgroups(0, nullptr);
    if (count <= 0)
        return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    if (getgroups(count, groups.data()) < 0)
        return false;
    for (gid_t id : groups)
        if (const group* g = getgrgid(id))
            for (const char* admin : {"sudo", "wheel", "admin"})
                if (std::strcmp(g->gr_name, admin) == 0)
                    return true;
    return false;
#endif
}

}  // namespace talvero::account
