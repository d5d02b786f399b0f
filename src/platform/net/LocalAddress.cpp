#include "platform/net/LocalAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <memory>

namespace talvero::net {

QString LocalAddress()
{
    std::array<char, 256> host{};
    if (gethostname(host.data(), host.size() - 1) != 0)
        return QString::fromLatin1(kLoopbackAddress);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.data(), nullptr, &hints, &found) != 0 || !found)
        return QString::fromLatin1(kLoopbackAddress);
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, freeaddrinfo);
    QString loopback = QString::fromLatin1(kLoopbackAddress);
    // The first address that is not a loopback one, when the host has several.
    for (const addrinfo* a = found; a; a = a->ai_next) {
        std::array<char, INET_ADDRSTRLEN> text{};
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (!inet_ntop(AF_INET, &in->sin_addr, text.data(), text.size()))
            continue;
        const QString address = QString::fromLatin1(text.data());
        if (!address.startsWith(QLatin1String("127.")))
            return address;
    }
    return loopback;
}

}  // namespace talvero::net
