// The scale-driver library on the simulated network: one exported function (its name is given
// by the build: MURVALT or PELNIX) that answers the command file named in the command line
// ("-ICMD.TXT -ORCMD.TXT ...") in the current directory.
#include "TextNetwork.h"

#include "platform/files/Windows1252.h"

#include <QDir>
#include <exception>

#ifndef SCALESIM_ENTRY
#error SCALESIM_ENTRY names the exported function
#endif

namespace {
QString option(const QStringList& args, const QString& prefix, const QString& fallback)
{
    for (const QString& a : args)
        if (a.startsWith(prefix, Qt::CaseInsensitive) && a.size() > prefix.size())
            return a.mid(prefix.size());
    return fallback;
}
}  // namespace

extern "C" __attribute__((visibility("default"))) int16_t SCALESIM_ENTRY(const char* commandLine)
{
    try {
        const QStringList args = talvero::files::FromWindows1252(QByteArray(commandLine ? commandLine : ""))
                                     .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return talvero::scalesim::RunTextNetwork(QDir::currentPath(),
                                                 option(args, QStringLiteral("-I"), QStringLiteral("CMD.TXT")),
                                                 option(args, QStringLiteral("-O"), QStringLiteral("RCMD.TXT")));
    } catch (const std::exception&) {
        return -1;  // the driver could not do its work
    }
}
