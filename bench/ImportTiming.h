#pragma once
// Timing of the importer benchmarks: a steady clock in milliseconds, and one silent import by the
// dispatcher on a fresh run state.
#include "importer/shell/ImportVarno.h"
#include "state/ImporterState.h"

#include <chrono>
#include <cstdio>

namespace bench {

using Clock = std::chrono::steady_clock;
inline double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The milliseconds of ImportVarno(path, kind) as a job runs it on a database of that version.
inline double TimedImport(const QString& path, int16_t kind, int32_t dbVersion)
{
    namespace importer = talvero::importer;
    importer::ResetImporterState();
    importer::Importer().DbVersion = dbVersion;
    importer::Importer().SilentImport = true;
    const auto start = Clock::now();
    if (importer::ImportVarno(path, kind) != importer::ImportResult::Done)
        std::fputs("the import failed\n", stderr);
    return msSince(start);
}

}  // namespace bench
