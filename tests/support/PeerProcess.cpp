#include "support/PeerProcess.h"

namespace talvero::test {

PeerProcess::PeerProcess(const QString& program, const QStringList& arguments)
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(program, arguments);
    while (process_.waitForReadyRead(10000)) {
        if (process_.canReadLine()) {
            firstLine_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
            break;
        }
    }
}

PeerProcess::~PeerProcess()
{
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5000))
        process_.kill();
    process_.waitForFinished(1000);
}

}  // namespace talvero::test
