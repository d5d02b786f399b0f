#include "support/LocalFtpServer.h"
#include "SourceDir.h"

namespace talvero::test {

namespace {
const QString kPython = QStringLiteral("/usr/bin/python3");
}

bool LocalFtpServer::Available()
{
    QProcess probe;
    probe.start(kPython, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
    return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

LocalFtpServer::LocalFtpServer(const QString& root, const QString& password, bool refuseLogin)
{
    QStringList args{QStringLiteral(TALVERO_SOURCE_DIR "/tests/support/ftpserver.py"), root, password};
    if (refuseLogin)
        args << QStringLiteral("--refuse");
    process_ = std::make_unique<PeerProcess>(kPython, args);
    if (!process_->firstLine().isEmpty())
        host_ = QStringLiteral("127.0.0.1:") + process_->firstLine();
}

}  // namespace talvero::test
