#pragma once
#include <QString>
#include <cstdint>

namespace talvero::drivers {

// The weighing terminal's driver: nine routines by number, each answering text, and two by name
// answering a 16-bit number. The window takes a KdIo so that tests can stand in for the terminal.
class KdIo {
public:
    virtual ~KdIo() = default;
    virtual QString getVersion() = 0;  // 3
    virtual QString getIdentity(const QString& request) = 0;  // 50
    virtual QString getActiveScales() = 0;  // 27
    virtual QString tare(const QString& tareText) = 0;  // 28
    virtual QString selectScale(int16_t scale) = 0;  // 29
    virtual QString zero() = 0;  // 30
    virtual QString getInterface() = 0;  // 31
    virtual QString getWeight() = 0;  // 32
    virtual QString accept() = 0;  // 40
    virtual int16_t memTrace() = 0;  // MEMTRACE
    virtual int16_t authentication() = 0;  // WI__GET_AUTHENTIFICATION
};

// The driver file "KD_IO" (libKD_IO.so, KD_IO.so or KD_IO.dll) in the program folder, where the
// lot window looks for it, loaded at its first call and kept. A missing file or routine raises
// that call's BasicError.
//
// A library serving this interface exports, with C linkage:
//   int32_t KD_IO_<number>(char* answer)                      routines 3, 27, 30, 31, 32, 40
//   int32_t KD_IO_50(const char* request, char* answer)
//   int32_t KD_IO_28(const char* tareText, char* answer)
//   int32_t KD_IO_29(int16_t scale, char* answer)
//   int16_t MEMTRACE(void), int16_t WI__GET_AUTHENTIFICATION(void)
// `answer` is a zeroed buffer of kKdAnswerSize bytes; the text (Windows-1252) ends at its first
// zero byte, or fills it. The routines' own return value is ignored.
inline constexpr int kKdAnswerSize = 255;

class KdIoLibrary final : public KdIo {
public:
    QString getVersion() override;
    QString getIdentity(const QString& request) override;
    QString getActiveScales() override;
    QString tare(const QString& tareText) override;
    QString selectScale(int16_t scale) override;
    QString zero() override;
    QString getInterface() override;
    QString getWeight() override;
    QString accept() override;
    int16_t memTrace() override;
    int16_t authentication() override;
};

// The name under which the driver file is looked for.
inline const QString kKdIoLibrary = QStringLiteral("KD_IO");

// The answer text of a buffer: the bytes before the first zero, or all `size` of them.
QString KdAnswerText(const char* buffer, int size);

}  // namespace talvero::drivers
