#pragma once
#include "platform/basic/Variant.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace talvero::test {

// A copy of the demo program folder (the demo shop, its two simulated networks) in which a test
// runs TalveroClient as a child process.
class DemoProgram final {
public:
    DemoProgram();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    bool exists(const QString& name) const;

    void setIni(const QString& section, const QString& key, const QString& value);
    // Runs one statement or reads one value on the shop database, outside the program.
    void exec(const QString& sql);
    basic::Variant scalar(const QString& sql);
    // Empties a department's lot register (its titles row, its lots and their weighings) for a
    // test that builds its own; the demo's general lots are those of department 0.
    void emptyLotRegister(int department);

    struct Result {
        int exitCode = -1;
        QString out;
        QString err;
    };
    // Runs TalveroClient with these arguments and waits for its end.
    Result run(const QStringList& args, const QProcessEnvironment& env = {});
    // Starts it and returns at once (a server, a job that waits for the lock).
    std::unique_ptr<QProcess> start(const QStringList& args, const QProcessEnvironment& env = {});
    QProcessEnvironment environment() const;
    // No display and no Qt platform named: as cron or a service manager starts a job.
    QProcessEnvironment nightEnvironment() const;
    // The runs that follow are bound by file permissions, also as root.
    void bindByPermissions() { bound_ = true; }

    // LOG.APP (or another log) line by line, each without the date and time in front.
    QStringList logTexts(const QString& name = QStringLiteral("LOG.APP"), int stampWidth = 20) const;

private:
    QTemporaryDir dir_;
    bool bound_ = false;
};

// The demo folder as this process's program folder (TALVERO_HOME), and its shop opened in this
// process as the start opens it: the settings read, the data source opened, the settings read
// again. Its end closes the database, empties the settings and gives TALVERO_HOME back.
class OpenedDemoShop final {
public:
    explicit OpenedDemoShop(const DemoProgram& demo);
    ~OpenedDemoShop();
    OpenedDemoShop(const OpenedDemoShop&) = delete;
    OpenedDemoShop& operator=(const OpenedDemoShop&) = delete;
    // Once the test has set the folder's settings and rows it starts from.
    void open();

private:
    QByteArray previousHome_ = qgetenv("TALVERO_HOME");
};

// Waits (running the event loop) until `done` holds, for at most a generous minute; the result
// of the last test.
bool WaitUntil(const std::function<bool()>& done);

}  // namespace talvero::test
