// talvero-scalesim: the simulated scale network as a program. Started under a driver program's
// name (W6TONORVA.EXE, TRSLUS.EXE, TRANSRX5.EXE) it works on the files beside its own executable;
// otherwise "talvero-scalesim [--xml | --seriale] [folder]" works on the folder given, or the
// current one (--seriale: a W6 serial line on a new pseudo-terminal).
#include "SerialNetwork.h"
#include "TextNetwork.h"
#include "XmlNetwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    // argv[0] as started, so a link under a driver's name counts as that driver.
    const QFileInfo self(QString::fromLocal8Bit(argv[0]));
    const QString name = self.fileName().toUpper();
    try {
        if (name == QStringLiteral("TRANSRX5.EXE"))
            return talvero::scalesim::RunXmlNetwork(self.absolutePath());
        if (name == QStringLiteral("W6TONORVA.EXE") || name == QStringLiteral("TRSLUS.EXE"))
            return talvero::scalesim::RunTextNetwork(self.absolutePath(), QStringLiteral("CMD.TXT"),
                                                     QStringLiteral("RCMD.TXT"));
        args.removeFirst();
        const bool xml = args.removeAll(QStringLiteral("--xml")) > 0;
        const bool serialLine = args.removeAll(QStringLiteral("--seriale")) > 0;
        const QString folder = args.isEmpty() ? QDir::currentPath() : QDir(args.first()).absolutePath();
        if (serialLine)
            return talvero::scalesim::RunSerialNetwork(folder);
        return xml ? talvero::scalesim::RunXmlNetwork(folder)
                   : talvero::scalesim::RunTextNetwork(folder, QStringLiteral("CMD.TXT"), QStringLiteral("RCMD.TXT"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "talvero-scalesim: %s\n", e.what());
        return 1;
    }
}
