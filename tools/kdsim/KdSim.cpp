// The simulated weighing terminal: a driver library under the terminal driver's file name that
// answers from kdsim.ini beside it, read at each call, and appends each call to kdsim.log there.
//
// kdsim.ini:
//   [Terminale]  Presente (MEMTRACE), Versione, Interfaccia, Identita, Attive (the active scales'
//                digits), Bilancia (the current scale), Rifiuti (scales that refuse a selection,
//                e.g. "1,2,3"), Autenticazione (the last accept's number; each accept adds 1)
//   [Bilancia1] .. [Bilancia3]  Stato, Unita (the record's codes), Lordo, Netto, Tara,
//                AltaRisoluzione (as the terminal shows them, right-aligned in nine places),
//                RispostaTara (the answer to a tare)
// Built with KDSIM_WITHOUT_INTERFACE the library lacks KD_IO_31, as a driver of the wrong version.
#include "platform/drivers/KdIo.h"
#include "platform/files/Windows1252.h"
#include "platform/inifile/SettingsFile.h"
#include "lotwindow/TerminalReadings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <dlfcn.h>
#include <exception>

namespace {
using namespace talvero;

QString folder()
{
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&folder), &info);
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname ? info.dli_fname : "")).absolutePath();
}

QString iniFile() { return QDir(folder()).filePath(QStringLiteral("kdsim.ini")); }

QString value(const QString& section, const char* key, const QString& fallback = {})
{
    return inifile::readValue(iniFile(), section, QString::fromLatin1(key)).value_or(fallback);
}
QString terminal(const char* key, const QString& fallback = {})
{
    return value(QStringLiteral("Terminale"), key, fallback);
}
QString currentScale() { return terminal("Bilancia", QStringLiteral("1")); }
QString scaleValue(const char* key) { return value(QStringLiteral("Bilancia") + currentScale(), key); }

void log(const QString& call)
{
    QFile file(QDir(folder()).filePath(QStringLiteral("kdsim.log")));
    if (file.open(QIODevice::Append))
        file.write(files::ToWindows1252(call + QStringLiteral("\r\n")));
}

int32_t reply(char* answer, const QString& text)
{
    const QByteArray bytes = files::ToWindows1252(text).left(drivers::kKdAnswerSize);
    std::memcpy(answer, bytes.constData(), bytes.size());
    return 0;
}

// A routine never lets an exception out into the program.
template <typename Body>
auto guarded(Body&& body) -> decltype(body())
{
    try {
        return body();
    } catch (const std::exception&) {
        return -1;
    }
}

QString weightRecord()
{
    QHash<QString, basic::Variant> fields;
    const auto put = [&](const QString& field, const char* key, int width) {
        fields.insert(field, basic::Variant(scaleValue(key).rightJustified(width)));
    };
    put(lotwindow::weight::Status, "Stato", 1);
    put(lotwindow::weight::Unit, "Unita", 1);
    put(lotwindow::weight::Gross, "Lordo", 9);
    put(lotwindow::weight::Net, "Netto", 9);
    put(lotwindow::weight::Tare, "Tara", 9);
    put(lotwindow::weight::Hires, "AltaRisoluzione", 9);
    return lotwindow::TerminalWeightRecord().compose(records::MapSource(fields));
}

bool refused(int scale)
{
    return terminal("Rifiuti").split(QLatin1Char(','), Qt::SkipEmptyParts).contains(QString::number(scale));
}
}  // namespace

#define KD_EXPORT extern "C" __attribute__((visibility("default")))

KD_EXPORT int32_t KD_IO_3(char* answer)
{
    return guarded([&] { log(QStringLiteral("3 KdGetVersion")); return reply(answer, terminal("Versione")); });
}
KD_EXPORT int32_t KD_IO_50(const char* request, char* answer)
{
    return guarded([&] {
        log(QStringLiteral("50 KdGetIdentity \"%1\"").arg(QString::fromLatin1(request)));
        return reply(answer, terminal("Identita"));
    });
}
KD_EXPORT int32_t KD_IO_27(char* answer)
{
    return guarded([&] {
        log(QStringLiteral("27 KdGetActiveScales"));
        return reply(answer, terminal("Attive", QStringLiteral("1")) + currentScale());
    });
}
KD_EXPORT int32_t KD_IO_28(const char* tareText, char* answer)
{
    return guarded([&] {
        log(QStringLiteral("28 KdTare \"%1\"").arg(files::FromWindows1252(QByteArray(tareText))));
        return reply(answer, scaleValue("RispostaTara"));
    });
}
KD_EXPORT int32_t KD_IO_29(int16_t scale, char* answer)
{
    return guarded([&] {
        log(QStringLiteral("29 KdSelectScale %1").arg(scale));
        if (scale < 1 || scale > 3 || refused(scale))
            return reply(answer, QStringLiteral("NB"));
        inifile::writeValue(iniFile(), QStringLiteral("Terminale"), QStringLiteral("Bilancia"), QString::number(scale));
        return reply(answer, QStringLiteral("SB"));
    });
}
KD_EXPORT int32_t KD_IO_30(char* answer)
{
    return guarded([&] { log(QStringLiteral("30 KdZero")); return reply(answer, QStringLiteral("ZB")); });
}
#ifndef KDSIM_WITHOUT_INTERFACE
KD_EXPORT int32_t KD_IO_31(char* answer)
{
    return guarded([&] { log(QStringLiteral("31 KdGetInterface")); return reply(answer, terminal("Interfaccia")); });
}
#endif
KD_EXPORT int32_t KD_IO_32(char* answer)
{
    return guarded([&] { log(QStringLiteral("32 KdGetWeight")); return reply(answer, weightRecord()); });
}
KD_EXPORT int32_t KD_IO_40(char* answer)
{
    return guarded([&] {
        log(QStringLiteral("40 KdAccept"));
        const int next = terminal("Autenticazione", QStringLiteral("0")).toInt() + 1;
        inifile::writeValue(iniFile(), QStringLiteral("Terminale"), QStringLiteral("Autenticazione"),
                            QString::number(next));
        return reply(answer, QStringLiteral("AB"));
    });
}
KD_EXPORT int16_t MEMTRACE()
{
    return guarded([&] {
        log(QStringLiteral("MEMTRACE"));
        return static_cast<int16_t>(terminal("Presente", QStringLiteral("1")).toInt());
    });
}
KD_EXPORT int16_t WI__GET_AUTHENTIFICATION()
{
    return guarded([&] {
        log(QStringLiteral("WI__GET_AUTHENTIFICATION"));
        return static_cast<int16_t>(terminal("Autenticazione", QStringLiteral("0")).toInt());
    });
}
