#include "db/Database.h"

#include "db/ErrorForm.h"
#include "db/ErrorMap.h"
#include "db/ReportConnection.h"
#include "platform/basic/StepRunner.h"

namespace talvero::db {

Connection& DbConnection()
{
    static Connection connection;
    return connection;
}

Command& DbCommand()
{
    static Command command;
    return command;
}

QString& SqlText()
{
    static QString text;
    return text;
}

void FinishQuietly(const std::function<void()>& write)
{
    const QString failed = SqlText();
    try {
        write();
    } catch (...) {  // nothing may leave a destructor; the error that ended the walk is the one told
    }
    SqlText() = failed;
}

QString& ConnectString()
{
    static QString text;
    return text;
}

namespace {
bool& openDataBusy()
{
    static bool busy = false;
    return busy;
}
}  // namespace

bool OpenDataFoundBusy() { return openDataBusy(); }

bool OpenData(const DataSourceLogin& source)
{
    openDataBusy() = false;
    // Object states are passed over (not set, no longer valid, already open): a second call on
    // the open connection binds the command again and succeeds.
    basic::StepRunner steps({err::ObjectNotSet, err::ObjectInvalid, err::ObjectOpen});
    bool result = false;
    try {
        steps.run([&source] {
            ConnectString() = QStringLiteral("DSN=") + source.dsn + QStringLiteral(";UID=") + source.user
                + QStringLiteral(";PWD=") + source.password + QLatin1Char(';');
        });
        steps.run([] { DbConnection().setConnectionString(ConnectString()); });
        steps.run([] { DbConnection().open(); });
        steps.run([] { DbCommand().setActiveConnection(&DbConnection()); });
        result = true;
        steps.run([] {
            if (ReportConnection* control = reportConnection())
                control->setConnect(ConnectString());
        });
    } catch (const basic::BasicError& e) {
        openDataBusy() = IsBusyError(e);
        ErrorForm form = ErrorForm::Debug();
        form.title = QStringLiteral("ERROR");
        form.beep = true;
        form.show(QStringLiteral("OpenData"), e);
    }
    return result;
}

int32_t GetVersion()
{
    SqlText() = QStringLiteral("SELECT * FROM WINVERSION");
    DbCommand().setCommandText(SqlText());
    Recordset rs;
    try {
        rs = DbCommand().execute();
    } catch (const DbError& e) {
        if (e.number() == err::ObjectNotFound)  // no WINVERSION yet
            return 0;
        throw;
    }
    if (!rs.isOpen() || rs.eof())
        return 0;
    basic::Variant value;
    try {
        value = rs.field(QStringLiteral("VERSIONE"));
        return value.isNull() ? 0 : value.toLong();
    } catch (const DbError& e) {
        if (IsLockOrDiskError(e))
            throw;
        return 0;  // no VERSIONE column
    } catch (const basic::BasicError&) {
        return 0;  // not a whole number
    }
}

}  // namespace talvero::db
