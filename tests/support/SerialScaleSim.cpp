#include "support/SerialScaleSim.h"

namespace talvero::test {

SerialScaleSim::SerialScaleSim(const QString& networkFolder)
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(SCALESIM_PROGRAM), {QStringLiteral("--seriale"), networkFolder});
    // The first line names the terminal; it comes as soon as the terminal exists.
    while (process_.waitForReadyRead(10000)) {
        if (process_.canReadLine()) {
            device_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
            break;
        }
    }
}

SerialScaleSim::~SerialScaleSim()
{
    process_.closeWriteChannel();  // the simulator ends when its input does
    if (!process_.waitForFinished(5000))
        process_.kill();
    process_.waitForFinished(1000);
}

}  // namespace talvero::test
