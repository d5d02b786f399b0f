/*
 * Prepares tests of a network run: a temporary program folder with a work folder inside it, and
 * global settings and transfer state set to known values. A test puts its records into CMD.TXT
 * with record and writeCommands, starts the run, and reads RCMD.TXT through workAnswer.
 */
#pragma once
#include "transfer/AnswerInterpreter.h"
#include "state/Setup.h"
#include "state/NetworkState.h"
#include "state/ReceiveState.h"
#include "state/RunMode.h"
#include "state/TransferState.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUiScope.h"
#include "support/SimulatedNetwork.h"
#include "transfer/NetworkHooks.h"

#include <QDir>

namespace talvero::test {

// A program folder with a work folder (LAVORO) and the transfer state as at program start; the
// answers go to the interpreter's stand-in unless a test installs another.
class NetworkRunTest : public ScriptedUiTest {
protected:
    NetworkRunTest()
    {
        // The whole setup is replaced first; done after the next line, this would wipe the work
        // folder again.
        settings::setup() = settings::Setup{};
        settings::setup().CartellaLavoro = work.path();
        transfer::CurrentCommand = 207;
        transfer::CurrentNetworkCode.clear();
        transfer::LinkErrorFlag = 0;
        transfer::NetworkRunList = QStringList{QString()};
        transfer::NetworkStatusList.clear();
        transfer::ReceiveTablesToEmpty.clear();
        mainwin::SilentMode = false;
    }
    ~NetworkRunTest() override
    {
        // The installed functions may refer to objects of the test, so they are taken out before
        // those are gone.
        transfer::SetAnswerInterpreter({});
        transfer::SetSerialLinkWindow({});
        // The process leaves the program folder before the members are destroyed and the folder
        // with them.
        QDir::setCurrent(QDir::tempPath());
    }

    static QString record(int command, const QString& operation, const QString& department, const QString& scale,
                          const QString& body)
    {
        // Command 207 becomes 000207. The other parts are joined as given, so the caller pads
        // them.
        return QStringLiteral("0") + QString::number(command).rightJustified(5, QLatin1Char('0')) + operation
            + department + scale + body;
    }
    void writeCommands(const QStringList& records) const
    {
        WriteTextLines(work.file(QStringLiteral("CMD.TXT")), records);
    }
    QStringList workAnswer() const { return ReadTextLines(work.file(QStringLiteral("RCMD.TXT"))); }

    ProgramFolder folder;
    // Built from folder.path(), so it must stay declared after folder.
    SimulatedNetwork work{folder.path(), QStringLiteral("LAVORO")};
};

}  // namespace talvero::test
