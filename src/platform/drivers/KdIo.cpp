#include "platform/drivers/KdIo.h"

#include "platform/drivers/DriverLibrary.h"
#include "platform/files/Windows1252.h"

#include <array>
#include <cstring>

namespace talvero::drivers {

namespace {
using Plain = int32_t (*)(char*);
using WithText = int32_t (*)(const char*, char*);
using WithScale = int32_t (*)(int16_t, char*);
using Counter = int16_t (*)();

template <typename F>
F routine(const char* name)
{
    return reinterpret_cast<F>(ResolveDriverFunction(kKdIoLibrary, name, DriverFolders::ProgramOnly));
}

// Each call gets its own zeroed buffer.
template <typename Call>
QString answer(Call&& call)
{
    std::array<char, kKdAnswerSize> buffer{};
    call(buffer.data());
    return KdAnswerText(buffer.data(), kKdAnswerSize);
}

QString plain(const char* name)
{
    const Plain f = routine<Plain>(name);
    return answer([&](char* b) { f(b); });
}

QString withText(const char* name, const QString& text)
{
    const WithText f = routine<WithText>(name);
    const QByteArray bytes = files::ToWindows1252(text);
    return answer([&](char* b) { f(bytes.constData(), b); });
}
}  // namespace

QString KdAnswerText(const char* buffer, int size)
{
    const void* end = std::memchr(buffer, 0, size);
    const int length = end ? static_cast<int>(static_cast<const char*>(end) - buffer) : size;
    return files::FromWindows1252(QByteArray(buffer, length));
}

QString KdIoLibrary::getVersion() { return plain("KD_IO_3"); }
QString KdIoLibrary::getIdentity(const QString& request) { return withText("KD_IO_50", request); }
QString KdIoLibrary::getActiveScales() { return plain("KD_IO_27"); }
QString KdIoLibrary::tare(const QString& tareText) { return withText("KD_IO_28", tareText); }
QString KdIoLibrary::selectScale(int16_t scale)
{
    const WithScale f = routine<WithScale>("KD_IO_29");
    return answer([&](char* b) { f(scale, b); });
}
QString KdIoLibrary::zero() { return plain("KD_IO_30"); }
QString KdIoLibrary::getInterface() { return plain("KD_IO_31"); }
QString KdIoLibrary::getWeight() { return plain("KD_IO_32"); }
QString KdIoLibrary::accept() { return plain("KD_IO_40"); }
int16_t KdIoLibrary::memTrace() { return routine<Counter>("MEMTRACE")(); }
int16_t KdIoLibrary::authentication() { return routine<Counter>("WI__GET_AUTHENTIFICATION")(); }

}  // namespace talvero::drivers
