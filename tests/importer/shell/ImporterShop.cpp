/*
 * Brings a shop database to a chosen generation and runs the importer on it as a child process.
 * The upgrade code builds one file per generation, which is cached for the life of the test
 * process; ShopAtGeneration copies it over the shop's database and then sets the version row. Both
 * steps share the global DbConnection, which is closed before a file is replaced and ends up open
 * on the shop. The child runs all pass through startIn, either with the shop's environment or with
 * one the caller supplies.
 */
#include "importer/shell/ImporterShop.h"

#include "db/Database.h"
#include "db/ShopDatabase.h"
#include "platform/files/TextFile.h"
#include "support/ReadOnlyFiles.h"
#include "upgrade/InitialBlock.h"
#include "upgrade/Ladder.h"
#include "upgrade/UpgradeDatabase.h"
#include "upgrade/UpgradeRun.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include "BuildPaths.h"

namespace talvero::test {

namespace {

void reopen(const QString& file)
{
    db::DbConnection().close();
    db::DbConnection().setConnectionString({});
    db::DbConnection().openFile(file);
    db::DbCommand().setActiveConnection(&db::DbConnection());
}

// Each generation is made from a fresh base database of its own.
QString generationFile(int32_t lastStep)
{
    // Static, so the folder outlives the cached paths and is removed when the test process ends.
    static QTemporaryDir dir;
    static std::map<int32_t, QString> made;
    if (auto found = made.find(lastStep); found != made.end())
        return found->second;
    const QString file = dir.filePath(QStringLiteral("g%1.db").arg(lastStep));
    db::CreateShopDatabase(file);
    reopen(file);
    if (lastStep >= kStepsAll) {
        db::upgrade::UpgradeDatabase();
    } else {
        db::upgrade::UpgradeRun run;
        db::upgrade::RunInitialBlock(run);
        QList<db::upgrade::LadderStep> steps;
        // Steps above the limit are left out: with lastStep 31004, a step that stores 31006 does
        // not run.
        for (const db::upgrade::LadderStep& step : db::upgrade::LadderSteps())
            if (step.value <= lastStep)
                steps.append(step);
        db::upgrade::RunLadder(run, [] { return db::GetVersion(); }, steps);
    }
    db::DbConnection().close();
    // Cached as the last act, after the connection is closed, so a build that throws is not
    // remembered and the file is copied with no connection of ours open on it.
    return made[lastStep] = file;
}

}  // namespace

void ShopAtGeneration(ShopDatabase& shop, int32_t lastStep, int32_t version)
{
    // Comes first because building a generation points the global connection at another file.
    const QString file = generationFile(lastStep);
    db::DbConnection().close();
    // QFile::copy does not overwrite, so without this removal the shop would keep its old
    // database.
    QFile::remove(shop.databaseFile());
    QFile::copy(file, shop.databaseFile());
    QFile::setPermissions(shop.databaseFile(), QFile::ReadOwner | QFile::WriteOwner);
    reopen(shop.databaseFile());
    // The upgrade may have stored a version of its own. Clearing it lets a test pair any number
    // with any set of columns, such as 35000 with a shop that lacks SERIALNUMBER.
    db::DbConnection().execute(QStringLiteral("DELETE FROM WINVERSION"));
    if (version != 0)
        db::DbConnection().execute(QStringLiteral("INSERT INTO WINVERSION (VERSIONE) VALUES (%1)").arg(version));
}

namespace {

QProcessEnvironment importerEnvironment(const ShopDatabase& shop, const QString& locale)
{
    const QString ini = shop.file(QStringLiteral("Impvarno.ini"));
    // An Impvarno.ini already in the folder is kept, so a test can write its own before the run.
    if (!QFile::exists(ini))
        files::WriteLines(ini, {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TALVERO_HOME"), shop.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!locale.isEmpty()) {
        env.insert(QStringLiteral("LC_ALL"), locale);
        env.insert(QStringLiteral("LANG"), locale);
    }
    return env;
}

std::unique_ptr<QProcess> startIn(const QString& folder, const QProcessEnvironment& env, const QStringList& args,
                                  bool boundByPermissions)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(folder);
    if (boundByPermissions)
        BindByPermissions(*process);
    process->start(QStringLiteral(IMPVARNO96), args);
    // The child has been launched before the process is handed out, so a caller can use its
    // processId to send a signal.
    process->waitForStarted(-1);
    return process;
}

}  // namespace

ImporterRun RunImporter(const ShopDatabase& shop, const QStringList& args, const QString& locale)
{
    return RunImporterIn(shop.path(), importerEnvironment(shop, locale), args);
}

std::unique_ptr<QProcess> StartImporter(const ShopDatabase& shop, const QStringList& args, const QString& locale)
{
    // The caller owns the process and has to wait for it: destroying a QProcess that still runs
    // kills the child.
    return startIn(shop.path(), importerEnvironment(shop, locale), args, false);
}

ImporterRun RunImporterIn(const QString& folder, const QProcessEnvironment& env, const QStringList& args,
                          bool boundByPermissions)
{
    const auto started = startIn(folder, env, args, boundByPermissions);
    QProcess& process = *started;
    process.waitForFinished(-1);
    ImporterRun result;
    // The exit code means nothing after a crash, so -1 stands for it and matches none of the codes
    // the tests expect.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

QStringList FileLines(const QString& path)
{
    if (!QFile::exists(path))
        return {};
    return files::ReadLines(path);
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    // Opened without the Text flag, so the CR LF in the test data reaches the disk unchanged.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

}  // namespace talvero::test
