#pragma once
#include "support/ShopDatabase.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace talvero::test {

// The last ladder steps of the importer's generations: a 2.x shop, a 3.x shop before the lot
// serial numbers, a 3.x shop with them, and the whole ladder.
inline constexpr int32_t kSteps2x = 22020, kStepsBeforeSerials = 31004, kSteps3x = 31006, kStepsAll = 99999;

// Takes the shop database through the base database's initial block and the ladder steps that
// store `lastStep` or less (each generation made once per test run and copied), then stores
// `version` in WINVERSION (none when 0). DbConnection is open on it again.
void ShopAtGeneration(ShopDatabase& shop, int32_t lastStep, int32_t version);

// ImpVarno96 run as a child process in the shop's program folder (TALVERO_HOME, the current
// folder too), with an Impvarno.ini naming the shop's data source; `locale`, when given, is the
// child's LC_ALL and LANG.
struct ImporterRun {
    int exitCode = -1;
    QString out;
    QString err;
};
ImporterRun RunImporter(const ShopDatabase& shop, const QStringList& args, const QString& locale = {});
// The same child started, returned at once.
std::unique_ptr<QProcess> StartImporter(const ShopDatabase& shop, const QStringList& args, const QString& locale = {});
// ImpVarno96 run as a child process in `folder` (its current folder) with `env`; bound by file
// permissions, also as root, when asked.
ImporterRun RunImporterIn(const QString& folder, const QProcessEnvironment& env, const QStringList& args,
                          bool boundByPermissions = false);

// A program folder's file as Windows-1252 lines (empty when it is missing).
QStringList FileLines(const QString& path);
// Writes bytes to a file, replacing it.
void WriteBytes(const QString& path, const QByteArray& bytes);

}  // namespace talvero::test
