#pragma once
// Timing of the importer benchmarks: a steady clock in milliseconds, and one import as a shop runs
// it: ImpVarno96 started on the file, start and end of the program included.
#include "BuildPaths.h"
#include "importer/shell/ImportKinds.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <chrono>
#include <cstdio>

namespace bench {

using Clock = std::chrono::steady_clock;
inline double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The milliseconds of ImpVarno96 importing the file as its kind (its switch, when the kind has one)
// in the program folder TALVERO_HOME names, from its start to its end.
inline double TimedImport(const QString& path, int16_t kind)
{
    const talvero::importer::ImportKind* k = talvero::importer::KindOf(kind);
    QStringList arguments;
    if (k && !k->switchWord.isEmpty())
        arguments << k->switchWord;
    arguments << QFileInfo(path).fileName();
    QProcess importer;
    importer.setWorkingDirectory(QFileInfo(path).absolutePath());
    importer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto start = Clock::now();
    importer.start(QStringLiteral(IMPVARNO96), arguments);
    importer.waitForFinished(-1);
    const double ms = msSince(start);
    if (importer.exitStatus() != QProcess::NormalExit || importer.exitCode() != 0)
        std::fprintf(stderr, "the import failed (exit %d)\n", importer.exitCode());
    return ms;
}

}  // namespace bench
