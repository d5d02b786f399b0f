/*
 * Gives a test a private copy of the demo folder and runs the client there as a child process, so
 * that what a run writes stays in the copy. Rows are prepared and read back through a database
 * connection opened for each call, apart from the client's own. The second class instead opens the
 * copied shop inside the test process, through the process-wide settings and connection, and so
 * has to put these back at its end.
 */
#include "mainwin/DemoProgram.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/Recordset.h"
#include "platform/inifile/SettingsFile.h"
#include "settings/LoadSaveSetup.h"
#include "state/Setup.h"
#include "support/ReadOnlyFiles.h"
#include "support/SimulatedNetwork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include "BuildPaths.h"

namespace talvero::test {

namespace {
// Returns void because ASSERT_TRUE leaves the function with a plain return. A failed copy
// therefore ends this loop and marks the test failed, but the constructor that called it goes on.
void copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The path below `from` is kept below `to`: from/a/b.txt becomes to/a/b.txt. QFile::copy
        // makes no folders, so the branch for directories must have made to/a first.
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            ASSERT_TRUE(QFile::copy(source, target)) << qPrintable(source);
    }
}
}  // namespace

DemoProgram::DemoProgram() { copyFolder(QStringLiteral(DEMO_TEMPLATE), dir_.path()); }

bool DemoProgram::exists(const QString& name) const { return QFile::exists(file(name)); }

void DemoProgram::setIni(const QString& section, const QString& key, const QString& value)
{
    ASSERT_TRUE(inifile::writeValue(file(QStringLiteral("TALVERO.INI")), section, key, value));
}

void DemoProgram::exec(const QString& sql)
{
    db::Connection connection;
    connection.openFile(file(QStringLiteral("talvero.db")));
    connection.execute(sql);
}

void DemoProgram::emptyLotRegister(int department)
{
    exec(QStringLiteral("DELETE FROM RTRC_REG WHERE CODREP = %1").arg(department));
    exec(QStringLiteral("DELETE FROM RTRC WHERE CODREP = %1").arg(department));
}

basic::Variant DemoProgram::scalar(const QString& sql)
{
    db::Connection connection;
    connection.openFile(file(QStringLiteral("talvero.db")));
    db::Recordset rows = connection.openRecordset(sql);
    // The first column of the first row; a query without rows gives a default Variant.
    return rows.eof() ? basic::Variant() : rows.field(0);
}

QProcessEnvironment DemoProgram::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TALVERO_HOME"), path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

QProcessEnvironment DemoProgram::nightEnvironment() const
{
    QProcessEnvironment env = environment();
    // Built on environment(), so TALVERO_HOME still names the copy. QT_QPA_PLATFORM has to go as
    // well, because environment() has just set it to offscreen.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

DemoProgram::Result DemoProgram::run(const QStringList& args, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env.isEmpty() ? environment() : env);
    process.setWorkingDirectory(path());
    if (bound_)
        BindByPermissions(process);
    process.start(QStringLiteral(TALVERO_CLIENT), args);
    // -1 sets no time limit: a client that never ends holds the test here.
    process.waitForFinished(-1);
    Result result;
    // A crashed client has no exit code of its own and is reported as -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

std::unique_ptr<QProcess> DemoProgram::start(const QStringList& args, const QProcessEnvironment& env)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env.isEmpty() ? environment() : env);
    process->setWorkingDirectory(path());
    if (bound_)
        BindByPermissions(*process);
    process->start(QStringLiteral(TALVERO_CLIENT), args);
    // The client is still running when the caller gets the process. Destroying the QProcess kills
    // it, so the caller keeps the pointer as long as it needs the client.
    process->waitForStarted();
    return process;
}

QStringList DemoProgram::logTexts(const QString& name, int stampWidth) const
{
    QStringList texts;
    // A line no longer than the stamp stays in the list as an empty text, so indexes still match
    // the log's lines.
    for (const QString& line : ReadTextLines(file(name)))
        texts << line.mid(stampWidth);
    return texts;
}

bool WaitUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(60000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // The condition may depend on events of this process, which would not be delivered during
        // a plain sleep.
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    return true;
}

// previousHome_ is initialised before this body runs, so it holds the value from before the
// change.
OpenedDemoShop::OpenedDemoShop(const DemoProgram& demo) { qputenv("TALVERO_HOME", demo.path().toLocal8Bit()); }

OpenedDemoShop::~OpenedDemoShop()
{
    db::DbConnection().close();
    settings::setup() = settings::Setup{};
    qputenv("TALVERO_HOME", previousHome_);
}

void OpenedDemoShop::open()
{
    settings::setup() = settings::Setup{};
    settings::LoadSetup();
    // The data source and its login come from the settings, hence the load before the open.
    EXPECT_TRUE(db::OpenData({settings::setup().DSN, settings::setup().DbUser, settings::setup().DbPassword}));
    settings::LoadSetup();  // the start reads the settings again after the database open
}

}  // namespace talvero::test
