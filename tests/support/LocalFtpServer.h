#pragma once
#include "support/PeerProcess.h"

#include <memory>

namespace talvero::test {

// A local FTP server for one test (tests/support/ftpserver.py under /usr/bin/python3): its root
// folder, the anonymous password it accepts (or, refusing, no login at all), a free port.
class LocalFtpServer final {
public:
    LocalFtpServer(const QString& root, const QString& password, bool refuseLogin = false);
    // "127.0.0.1:<port>", empty when the server did not start.
    const QString& host() const { return host_; }

    // True when /usr/bin/python3 has pyftpdlib (the Debian package python3-pyftpdlib).
    static bool Available();

private:
    std::unique_ptr<PeerProcess> process_;
    QString host_;
};

}  // namespace talvero::test
