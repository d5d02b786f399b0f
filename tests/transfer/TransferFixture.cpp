/*
 * Isolates each transfer test from the one before it and lets a test play the scale network
 * without any scale. Construction resets the engine, points the settings at a work folder that
 * exists, and creates the extra tables; destruction resets engine and settings again. FakeNetwork
 * takes the engine's runner slot, so a batch ends in a canned RCMD.TXT, and the fixture's helpers
 * then look at the files and the FLAG columns.
 */
#include "transfer/TransferFixture.h"

#include "common/FlagFilter.h"
#include "common/LockFile.h"
#include "db/Database.h"
#include "platform/files/TextFile.h"
#include "state/Setup.h"
#include "state/RunMode.h"
#include "state/TransferState.h"
#include "transfer/BatchWindows.h"
#include "transfer/CommandFiles.h"
#include "transfer/NetworkRun.h"
#include "transfer/PendingSql.h"

#include <QDir>
#include <QFile>

namespace talvero::test {

namespace {
// Runs at both ends of a test. The empty runner matters most at the end: the installed one points
// into a FakeNetwork and a fixture that do not outlive the test.
void resetEngine()
{
    transfer::DiscardCommandFiles();
    transfer::ReleaseWorkFolder();
    transfer::ResetTransferState();
    mainwin::ResetRunMode();
    common::SetFlagFilter(0);
    common::LockHandle = -1;
    transfer::SetNetworkRunner({});
    transfer::setBatchWindows(nullptr);
}
}  // namespace

TransferTest::TransferTest()
{
    resetEngine();
    work = shop.file(QStringLiteral("work"));
    QDir().mkpath(work);
    settings::setup() = settings::Setup{};
    settings::setup().CartellaLavoro = work;
    // Tables the schema upgrade adds to the base database.
    exec(QStringLiteral("CREATE TABLE ETIPLU (CODREP LONG, CODPLU LONG, FLAG LONG)"));
    exec(QStringLiteral("CREATE TABLE SHCODE (CODREP LONG, CODPLU LONG, FLAG LONG)"));
    exec(QStringLiteral("CREATE TABLE RTRC (RIGA LONG, CODREP LONG, FLAG LONG)"));
}

TransferTest::~TransferTest()
{
    resetEngine();
    settings::setup() = settings::Setup{};
}

QString TransferTest::workFile(const QString& name) const { return work + QLatin1Char('/') + name; }

QByteArray TransferTest::bytes(const QString& path) const
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString TransferTest::flags(const QString& table)
{
    QStringList rows;
    db::Recordset rs = db::DbConnection().openRecordset(QStringLiteral("SELECT CODREP, CODPLU, FLAG FROM ") + table
                                                        + QStringLiteral(" ORDER BY CODREP, CODPLU"));
    for (; !rs.eof(); rs.moveNext())
        rows << rs.field(0).toString() + QLatin1Char(',') + rs.field(1).toString() + QLatin1Char('=')
                + rs.field(2).toString();
    return rows.join(QLatin1Char(';'));
}

void TransferTest::exec(const QString& sql) { db::DbConnection().execute(sql); }

void TransferTest::elsewhere(const QString& sql)
{
    db::Connection other;
    other.openFile(shop.databaseFile());
    other.execute(sql);
}

void FakeNetwork::install(TransferTest& test)
{
    // The folder is read once here, so install has to come after CartellaLavoro has its final
    // value.
    const QString work = settings::setup().CartellaLavoro;
    transfer::SetNetworkRunner([this, &test, work] {
        ++calls;
        QFile cmd(work + QStringLiteral("/CMD.TXT"));
        commandFile = cmd.open(QIODevice::ReadOnly) ? cmd.readAll() : QByteArray();
        files::WriteLines(work + QStringLiteral("/RCMD.TXT"), answer);
        for (const QString& line : answer) {
            // For 0002070001000101 characters 1 to 5 are 00207, so the command is 207 and the slot
            // 1; characters 6 and 9 go along as 0 and 1.
            const int command = line.mid(1, 5).toInt();
            int32_t slot = command == 207 ? 1 : 6;
            transfer::PendingCmd_MarkLine(slot, line.mid(6, 1), line.mid(9, 1), line);
        }
        flagsDuringRun = test.flags(QStringLiteral("PLU"));
        // The hook is emptied before it is called, and its writes come too late to show in
        // flagsDuringRun.
        if (const std::function<void()> during = std::exchange(duringRun, {}))
            during();
        return ok;
    });
}

}  // namespace talvero::test
