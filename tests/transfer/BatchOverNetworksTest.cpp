// Whole transmissions through the batch against the simulated scale network.
#include "transfer/AnswerInterpreter.h"
#include "ScaleMemory.h"
#include "common/TransferLogs.h"
#include "db/Database.h"
#include "sendreceive/SendSelection.h"
#include "platform/files/TextFile.h"
#include "state/NetworkState.h"
#include "state/ReceiveState.h"
#include "state/RunMode.h"
#include "state/Setup.h"
#include "state/TransferState.h"
#include "support/SimulatedNetwork.h"
#include "transfer/PendingSql.h"
#include "transfer/ReadRequests.h"
#include "transfer/ReceiveRequests.h"
#include "transfer/SendToNetworks.h"
#include "transfer/TransferBatch.h"
#include "transfer/TransferFixture.h"

#include <QDir>
#include <gmock/gmock.h>

namespace talvero::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Commands are queued in a TransferBatch, run against simulated networks, and judged by database
// flags, log lines, result files and the run list. The answer interpreter is the hook through
// which tests see a run from inside: the constructor installs one that marks article
// acknowledgements, and some tests replace it to capture the answer. SQL given to the batch waits
// for the outcome of the run, so a row's FLAG changes only after the scales have answered.
// Settings, interpreter and run list are global, and the destructor resets the last two.
class BatchOverNetworksTest : public TransferTest {
protected:
    BatchOverNetworksTest()
    {
        settings::setup().TovaDvo = 1;
        settings::setup().TovaDvoPercorso = ethernet.path();
        ethernet.withLibrary(QStringLiteral("Pelnix"));
        // The list starts with a single empty entry; a run adds the code of each network after it,
        // which is why the tests expect an empty string first.
        transfer::NetworkRunList = QStringList{QString()};
        // The answer interpreter's part that this test needs: each acknowledgement of an article
        // goes to the retry marks, as its handler does.
        transfer::SetAnswerInterpreter({[this](const QString& path) {
                                            // In 0002070000000100000123, position 1 gives command
                                            // 00207, and positions 6 and 9 give the first and last
                                            // digit of the operation, here 0 and 0.
                                            for (const QString& line : files::ReadLines(path)) {
                                                int32_t slot = 1;
                                                if (line.mid(1, 5) == QStringLiteral("00207"))
                                                    transfer::PendingCmd_MarkLine(slot, line.mid(6, 1), line.mid(9, 1),
                                                                                  line);
                                            }
                                            // The flags are read after the marks are set and
                                            // before the deferred SQL runs, a state that can no
                                            // longer be seen once the run ends.
                                            flagsDuringRun = flags(QStringLiteral("PLU"));
                                            return true;
                                        },
                                        {}});
    }
    ~BatchOverNetworksTest() override
    {
        // The installed function captures this, and those set by tests capture their local
        // variables, so none may stay behind when the fixture goes.
        transfer::SetAnswerInterpreter({});
        transfer::NetworkRunList = QStringList{QString()};
        // The working directory belongs to the process; moving it to the temporary folder keeps it
        // from pointing into a test folder during teardown.
        QDir::setCurrent(QDir::tempPath());
    }

    SimulatedNetwork ethernet{shop.path(), QStringLiteral("ETH")};
    QString flagsDuringRun;
};

TEST_F(BatchOverNetworksTest, RefusedArticleIsMarkedAndSentAgainNextTime)
{
    exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (1, 123, 'SALAME', 1)"));
    exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (1, 124, 'COPPA', 1)"));
    // The simulator is told to refuse command 207 for department 0001, article 000123, and accepts
    // the other article.
    ethernet.withConfig({QStringLiteral("[Guasti]"), QStringLiteral("Rifiuti=207 0001000123 1")});
    bool ok = false;
    {
        transfer::TransferBatch batch;
        // A value other than zero is set here so that the check for 0 at the end shows it was
        // cleared.
        transfer::CurrentCommand = 207;
        // Several records travel in one string, each closed by a bar.
        batch.WriteCommand(207, QStringLiteral("0002070000000100000123SALAME|0002070000000100000124COPPA|"), 4095);
        batch.PendingCmd_Add(1, QStringLiteral("UPDATE PLU SET FLAG = 0 WHERE FLAG = 1"));
        ok = batch.run(207);
    }
    EXPECT_TRUE(ok);
    // The refused article goes from 1 to 101, out of reach of the deferred update WHERE FLAG = 1.
    // That update takes article 124 to 0, and afterwards 101 returns to 1, so article 123 is due
    // again.
    EXPECT_EQ(flagsDuringRun, QStringLiteral("1,123=101;1,124=1"));
    // The accepted article is in step; the refused one is a changed row again.
    EXPECT_EQ(flags(QStringLiteral("PLU")), QStringLiteral("1,123=1;1,124=0"));
    EXPECT_THAT(transfer::NetworkRunList, ElementsAre(QString(), QStringLiteral("104")));
    EXPECT_EQ(transfer::CurrentCommand, 0);
    EXPECT_TRUE(QFile::exists(shop.file(QStringLiteral("SCALES.OK"))));
}

TEST_F(BatchOverNetworksTest, WhatTheBuildersLoggedStartsTheNewLogBeforeTheNetworkLines)
{
    // This line stands for an earlier run's log, which the new run must replace.
    WriteTextLines(shop.file(QStringLiteral("LOG.APP")), {QStringLiteral("RIGA DEL GIRO PRECEDENTE")});
    {
        transfer::TransferBatch batch;
        common::WriteLogApp(QStringLiteral("RIGA SCARTATA 1"));
        batch.WriteCommand(206, QStringLiteral("00020600000002000002SALUMERIA|"), 4095);
        common::WriteLogApp(QStringLiteral("RIGA SCARTATA 2"));
        ASSERT_TRUE(batch.run(206));
    }
    // One line was logged before the command was queued and one after; both must come first, in
    // that order. The minimum of three leaves room for at least one line from the networks.
    const QStringList log = TransferLogTexts();
    ASSERT_GE(log.size(), 3);
    EXPECT_THAT(log.mid(0, 2), ElementsAre(QStringLiteral("RIGA SCARTATA 1"), QStringLiteral("RIGA SCARTATA 2")));
    EXPECT_THAT(log, Not(Contains(QStringLiteral("RIGA DEL GIRO PRECEDENTE"))));
    // A run outside a batch starts the log afresh.
    common::WriteLogApp(QStringLiteral("RIGA FUORI DAL GIRO"));
    (void)transfer::SendToNetworks();
    EXPECT_THAT(TransferLogTexts(), Not(Contains(QStringLiteral("RIGA FUORI DAL GIRO"))));
}

TEST_F(BatchOverNetworksTest, FailedNetworkDropsTheDeferredSql)
{
    exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (1, 124, 'COPPA', 1)"));
    ethernet.withConfig({QStringLiteral("[Guasti]"), QStringLiteral("NessunaRisposta=1")});
    // Nobody is there to close a message box in a test, so one would hold up the run.
    mainwin::Unattended = true;  // no box at the end of a failed run
    {
        transfer::TransferBatch batch;
        batch.WriteCommand(207, QStringLiteral("0002070000000100000124COPPA|"), 4095);
        batch.PendingCmd_Add(1, QStringLiteral("UPDATE PLU SET FLAG = 0 WHERE FLAG = 1"));
        EXPECT_FALSE(batch.run(207));
    }
    // Had the deferred update run, the article would show 0 and would not be sent again although
    // no scale confirmed it.
    EXPECT_EQ(flags(QStringLiteral("PLU")), QStringLiteral("1,124=1"));
    EXPECT_TRUE(QFile::exists(shop.file(QStringLiteral("SCALES.ERR"))));
}

TEST_F(BatchOverNetworksTest, WhatWasSentComesBackToAReceiveRequest)
{
    {
        transfer::TransferBatch batch;
        batch.WriteCommand(206, QStringLiteral("00020600000002000002SALUMERIA|"), 4095);
        ASSERT_TRUE(batch.run(206));
    }
    QStringList received;
    // The replacement goes in between the two batches, so received holds only the answer to the
    // read request. It refers to a local variable, and no run may follow this test before the
    // destructor removes it.
    transfer::SetAnswerInterpreter({[&](const QString& path) {
                                        received = files::ReadLines(path);
                                        return true;
                                    },
                                    {}});
    {
        transfer::TransferBatch batch;
        transfer::Request206(batch);
        // The request names the table that the received rows will replace; the run uses up the
        // list, which is empty afterwards.
        EXPECT_THAT(transfer::ReceiveTablesToEmpty, ElementsAre(QStringLiteral("REPARTI")));
        ASSERT_TRUE(batch.run(0));
    }
    // The record comes back as it was sent, apart from operation 0000 now being 0007.
    EXPECT_THAT(received, ElementsAre(QStringLiteral("00020600070002000002SALUMERIA")));
    EXPECT_TRUE(transfer::ReceiveTablesToEmpty.isEmpty());
}

TEST_F(BatchOverNetworksTest, LinkStateRequestRunsItsOwnBatchOverBothFamilies)
{
    SimulatedNetwork rx5(shop.path(), QStringLiteral("RX5"));
    rx5.withProgram(QStringLiteral("TRANSRX5.EXE")).withConfig({QStringLiteral("[Rete]"), QStringLiteral("Bilance=4")});
    settings::setup().RX5 = 1;
    settings::setup().RX5Percorso = rx5.path();
    QStringList text, xml;
    // The first function gets the text networks' answer file and the second the XML one, so each
    // family's reply is captured apart.
    transfer::SetAnswerInterpreter({[&](const QString& path) {
                                        text = files::ReadLines(path);
                                        return true;
                                    },
                                    [&](const QString& path, int16_t&) {
                                        xml = files::ReadLines(path);
                                        return true;
                                    }});
    {
        transfer::TransferBatch batch;
        transfer::Command5(batch);
        // Command5 runs the batch it is given, so the test makes no call to run itself.
        EXPECT_TRUE(batch.hasRun());
    }
    ASSERT_EQ(text.size(), 1);
    // Only the first 21 characters are compared; whatever follows them is left open.
    EXPECT_EQ(text[0].left(21),
              QStringLiteral("0000050000000000"
                             "01"
                             "010"));
    EXPECT_THAT(xml, Contains(QStringLiteral("<device_no>4</device_no>")));
    EXPECT_THAT(xml.last(), QStringLiteral("</scaledata>"));  // the batch left it open; the run closed it
    // Both networks joined the run: 104 is the code also seen with the ethernet network alone, and
    // 106 comes with the RX5 one.
    EXPECT_THAT(transfer::NetworkRunList, ElementsAre(QString(), QStringLiteral("104"), QStringLiteral("106")));
}

// Tares that hold no FLAG yet are rows still to send: a send-all of the tares sends them with the
// others and only then puts them in step.
TEST_F(BatchOverNetworksTest, SendAllSendsTaresWithoutFlagBeforeMarkingThemInStep)
{
    UseUpgradedSchema(shop);
    exec(QStringLiteral("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (1, 1, 10, 1)"));
    // Leaving FLAG out of the insert stores no value there, and in SQL a comparison such as FLAG =
    // 1 is not true for such a row.
    for (int department : {2, 3, 4})
        exec(QStringLiteral("INSERT INTO TARA (CODREP, CODTARA, TARAW) VALUES (%1, 1, 15)").arg(department));
    transfer::SelectionList list(sendreceive::SendAllLines());
    list.click(static_cast<int>(list.texts.indexOf(QStringLiteral("00215-Tare"))), true);
    sendreceive::SendAllTrans(list);
    QStringList held;
    // The simulator's memory is opened on the network's own folder, so this lists what truly
    // arrived, for every department.
    for (const scalesim::StoredRecord& r :
         scalesim::ScaleMemory(ethernet.path()).records(215, QStringLiteral("0000"), QStringLiteral("00")))
        held << r.department;
    EXPECT_EQ(held, (QStringList{"0001", "0002", "0003", "0004"}));
    // All four rows must end at 0. This count alone would also pass if rows were marked without
    // being sent, which is why the held records are checked first.
    EXPECT_EQ(db::DbConnection().openRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM TARA WHERE FLAG = 0"))
                  .field(QStringLiteral("N"))
                  .toLong(),
              4);
}

}  // namespace
}  // namespace talvero::test
