// libcurl is no part of a start: the FTP session loads it the first time it connects.
#include "platform/ftp/FtpClient.h"

#include <QFile>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

bool curlLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libcurl");
}

TEST(CurlLoad, TheLibraryIsLoadedByTheFirstConnect)
{
    ASSERT_FALSE(curlLoaded());
    ftp::FtpClient client;
    EXPECT_FALSE(curlLoaded());
    // No server listens on port 1: the connect fails, with libcurl's own text.
    EXPECT_FALSE(client.connect(QStringLiteral("127.0.0.1:1"), QStringLiteral("anonymous"), {}));
    EXPECT_TRUE(curlLoaded());
    EXPECT_FALSE(client.lastErrorText().contains(QStringLiteral("Libreria")));
    EXPECT_FALSE(client.lastErrorText().isEmpty());
}

}  // namespace
}  // namespace talvero::test
