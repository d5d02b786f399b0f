/*
 * Puts the program-wide state that the answer tests depend on at known values before each test and
 * resets it afterwards. An answer is fed in as a text file, interpreted under a chosen current
 * command and judged by the log texts and database rows it leaves. The network variant points the
 * settings at two simulated folders and installs the interpreter, so a test can go through a whole
 * transmission instead of handing over a file.
 */
#include "answers/AnswerFixture.h"

#include "answers/InterpretRCmd.h"
#include "answers/ReceiveFrame.h"
#include "db/Database.h"
#include "state/AnswerState.h"
#include "state/NetworkState.h"
#include "state/ProgramState.h"
#include "state/ReceiveState.h"
#include "state/Setup.h"
#include "state/TransferState.h"
#include "transfer/AnswerInterpreter.h"
#include "support/RawRows.h"
#include "support/SimulatedNetwork.h"
#include "upgrade/UpgradeDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace talvero::answers::test {

namespace {

void resetState()
{
    transfer::ResetTransferState();
    transfer::NetworkStatusList.clear();
    transfer::ResetReceiveState();
    ResetAnswerState();
    mainwin::ModoLire = 0;
    ForgetColumnWidths();
}

}  // namespace

AnswerTest::AnswerTest()
{
    talvero::test::UseUpgradedSchema(shop);
    // Cleared before DSN is set. A derived fixture's constructor body runs after this one, so the
    // settings it adds survive.
    settings::setup() = settings::Setup{};
    settings::setup().DSN = QStringLiteral("talvero");
    resetState();
}

AnswerTest::~AnswerTest() { resetState(); }

bool AnswerTest::answer(const QStringList& lines, int16_t currentCommand)
{
    const QString path = shop.file(QStringLiteral("RCMD.TXT"));
    talvero::test::WriteTextLines(path, lines);
    transfer::CurrentCommand = currentCommand;
    return InterpretRCmd(path);
}

QStringList AnswerTest::log() { return talvero::test::TransferLogTexts(); }

void AnswerTest::exec(const QString& sql) { db::DbConnection().execute(sql); }

QList<QStringList> AnswerTest::rows(const QString& sql)
{
    return talvero::test::RawRows(db::DbConnection().handle(), sql);
}

SimulatedNetworkAnswerTest::SimulatedNetworkAnswerTest()
{
    settings::setup().CartellaLavoro = work.path();
    settings::setup().TovaDvo = 1;
    settings::setup().TovaDvoPercorso = ethernet.path();
    ethernet.withLibrary(QStringLiteral("Pelnix"))
        .withConfig({QStringLiteral("[Rete]"), QStringLiteral("Bilance=1"), QStringLiteral("Reparti=1")});
    InstallAnswerInterpreter();
}

SimulatedNetworkAnswerTest::~SimulatedNetworkAnswerTest()
{
    // This body runs before the members and the base fixture are destroyed, so the current folder
    // has already moved to the system's temporary folder when they go.
    transfer::SetAnswerInterpreter({});
    QDir::setCurrent(QDir::tempPath());
}

}  // namespace talvero::answers::test
