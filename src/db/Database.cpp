#include "db/Database.h"

#include "db/ErrorMap.h"
#include "db/ReportConnection.h"
#include "platform/ui/Ui.h"
#include "settings/Setup.h"

#include <functional>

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

QString& ConnectString()
{
    static QString text;
    return text;
}

namespace {

// Object states that OpenData passes over (not set, no longer valid, already open).
bool passedOver(long number)
{
    return number == err::ObjectNotSet || number == err::ObjectInvalid || number == err::ObjectOpen;
}

}  // namespace

bool OpenData(const QString& /*unused*/)
{
    const std::function<void()> steps[] = {
        [] {
            const settings::Setup& s = settings::setup();
            ConnectString() = QStringLiteral("DSN=") + s.DSN + QStringLiteral(";UID=") + s.DbUser + QStringLiteral(";PWD=")
                + s.DbPassword + QLatin1Char(';');
        },
        [] { DbConnection().setConnectionString(ConnectString()); },
        [] { DbConnection().open(); },
        [] { DbCommand().setActiveConnection(&DbConnection()); },
        [] {},  // the result becomes True here
        [] {
            if (ReportConnection* control = reportConnection())
                control->setConnect(ConnectString());
        },
    };
    constexpr int resultStep = 4;
    bool result = false;
    for (int i = 0; i < static_cast<int>(std::size(steps)); ++i) {
        try {
            steps[i]();
            if (i == resultStep)
                result = true;
        } catch (const basic::BasicError& e) {
            if (passedOver(e.number())) {
                if (i == resultStep)
                    result = true;
                continue;
            }
            ui::Beep();
            ui::MsgBox(QStringLiteral("OpenData Error: ") + QString::number(e.number()) + QLatin1Char('\r') + e.description(),
                       ui::mb::Critical, QStringLiteral("ERROR"));
            return result;
        }
    }
    return result;
}

int32_t GetVersion()
{
    try {
        SqlText() = QStringLiteral("SELECT * FROM WINVERSION");
        DbCommand().setCommandText(SqlText());
        Recordset rs = DbCommand().execute();
        if (!rs.isOpen() || rs.eof())
            return 0;
        return rs.field(QStringLiteral("VERSIONE")).toLong();
    } catch (const basic::BasicError&) {
        return 0;
    } catch (const std::exception&) {
        return 0;
    }
}

Recordset RunSqlText()
{
    DbCommand().setCommandText(SqlText());
    return DbCommand().execute();
}

}  // namespace talvero::db
