#include "masters/frame/MasterTableSpec.h"

namespace talvero::masters {

std::function<QString(const QString&, const QString&)> KeySelection(const QString& prefix, const QString& suffix)
{
    return [prefix, suffix](const QString&, const QString& key) {
        return key.isEmpty() ? QString() : prefix + key + suffix;
    };
}

std::function<void(const QString&)> SendsAll(void (*send)())
{
    return [send](const QString&) { send(); };
}

}  // namespace talvero::masters
