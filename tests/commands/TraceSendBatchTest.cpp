// The traceability table commands as whole transmissions against the simulated scale network:
// a text network on the working folder's copy, the Norva network on its own copy and the
// touch-screen family on xmlcmd.xml.
#include "ScaleMemory.h"

#include "transfer/AnswerInterpreter.h"
#include "db/Sql.h"
#include "platform/files/TextFile.h"
#include "state/CurrentUser.h"
#include "state/NetworkState.h"
#include "state/Setup.h"
#include "support/LotNetworks.h"
#include "support/SimulatedNetwork.h"
#include "lots/LotTables.h"
#include "commands/TraceCommands.h"
#include "transfer/PendingSql.h"
#include "transfer/TransferBatch.h"
#include "transfer/TransferFixture.h"

#include "support/QtPrint.h"

#include <QDir>
#include <gmock/gmock.h>

using namespace talvero;
using ::testing::ElementsAre;

namespace {

// Each test fills the four tables SHCODE, PLUTRC, SHCODEREP and TXTDIR, sends them with send() and
// then compares two things: what the simulated networks hold and what is left in the FLAG columns.
// In these tests FLAG 1 is a row to send, 2 a deleted row whose removal is still to be sent, and 0
// a row in step with the scales.
class TraceSendBatch : public test::TransferTest {
protected:
    TraceSendBatch()
    {
        // The constructor body runs after the members below are built, so the networks already
        // stand on shop when the tables are created.
        lots::test::CreateLotTables(shop.connection(), true);
        settings::Setup& s = settings::setup();
        // The short codes 5, 6, 7 and 101 used by the tests lie within this limit, and 900 lies
        // beyond it.
        s.MaxShortcodeTova = 120;
        // The interpreter's part these commands need: a refused record marks its row or keeps
        // its table's flags, by the command's slot.
        transfer::SetAnswerInterpreter({[this](const QString& path) {
                                            // std::exchange empties the hook before running it, so
                                            // it fires once per assignment and a second send() in
                                            // the same test goes undisturbed. It runs before the
                                            // first line is read, hence before a refusal is
                                            // marked.
                                            if (const auto during = std::exchange(duringAnswers, {}))
                                                during();
                                            for (const QString& line : files::ReadLines(path)) {
                                                // mid() counts from 0: the command number stands in
                                                // characters 1 to 5, and the two single characters
                                                // passed on below are those at 6 and 9.
                                                const int command = line.mid(1, 5).toInt();
                                                // The slot must match the one the command's builder
                                                // uses for its pending SQL, or a refusal would mark
                                                // another table's rows. Commands outside these four
                                                // fall to slot 0.
                                                int32_t slot = command == 288 ? 3
                                                    : command == 287          ? 12
                                                    : command == 270          ? 15
                                                    : command == 269          ? 14
                                                                              : 0;
                                                transfer::PendingCmd_MarkLine(slot, line.mid(6, 1), line.mid(9, 1),
                                                                              line);
                                            }
                                            return true;
                                        },
                                        {}});
    }
    // The interpreter holds a lambda that captures this, so it must be taken out before the
    // fixture goes. The user's departments are global as well and would restrict the next test.
    ~TraceSendBatch() override
    {
        transfer::SetAnswerInterpreter({});
        settings::RepartiUtente.clear();
        // This body runs before the base class is destroyed, so the process has left its working
        // folder by the time shop is torn down.
        QDir::setCurrent(QDir::tempPath());
    }
    // The batch of the article window's traceability part and the department window's.
    bool send(int16_t department = 0)
    {
        // All four builders fill one batch and nothing is transmitted until run(). Department 0
        // does not narrow the choice: the first test sends rows of departments 1, 3 and 5 in one
        // go. Commands 288 and 269 take no department at all.
        transfer::TransferBatch batch;
        commands::Command288(batch);
        commands::Command269(batch);
        commands::Command287Rep(batch, department);
        commands::C270_2002(batch, department);
        return batch.run(270);
    }
    // Returns what the scales hold now, not what the last send carried: a record stays from one
    // send to the next until another for the same key replaces it.
    static QStringList held(const test::SimulatedNetwork& network, int command)
    {
        return test::LotNetworks::held(network, command, test::LotNetworks::Shown::Body);
    }
    // Gives the first two columns of the query as "key=flag" pairs joined by semicolons, such as
    // "42=0;43=0". A row that was removed is missing from the text, so one comparison covers flags
    // and deletions; queries that can return several rows need an ORDER BY.
    QString flagsOf(const QString& sql) const
    {
        QStringList out;
        for (db::Recordset rs = db::Select(sql); !rs.eof(); rs.moveNext())
            out << rs.field(0).toString() + QLatin1Char('=') + rs.field(1).toString();
        return out.join(QLatin1Char(';'));
    }

    // Run once when the first answers are read: after the builders, before the deferred SQL.
    std::function<void()> duringAnswers;
    // The three references below point into this object, so it has to be declared before them.
    test::LotNetworks networks{shop};
    test::SimulatedNetwork& ethernet = networks.ethernet;
    test::SimulatedNetwork& norva = networks.norva;
    test::SimulatedNetwork& rx5 = networks.rx5;
};

// Covers the plain case for all four tables, with changed and deleted rows side by side.
TEST_F(TraceSendBatch, GoodTransferLeavesTheScalesAndTheRowsInStep)
{
    exec("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (1, 42, 5, 1)");
    exec("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (1, 43, 101, 1)");
    // FLAG 2 marks the assignment as deleted; the 7 still stored here must not reach a scale.
    exec("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (1, 44, 7, 2)");
    exec("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (1, 42, '0102', 1)");
    exec("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, COL1, LIMIT1, FLAG) VALUES (5, 12, 'ABC', 7, 2500, 1)");
    exec("INSERT INTO TXTDIR (CODREP, RIGA, COLONNA, TESTO, FLAG) VALUES (3, 7, 0, 'VIA', 2)");
    exec("INSERT INTO TXTDIR (CODREP, RIGA, COLONNA, TESTO, FLAG) VALUES (3, 8, 0, 'NUOVO', 1)");
    ASSERT_TRUE(send());
    // The deleted article's assignment becomes short code 0 on the scales.
    EXPECT_THAT(held(ethernet, 288), ElementsAre("0001 0000421350000", "0001 0000432310000", "0001 0000440000000"));
    // Norva gets the code as stored, 005 and 101, while the working folder's records above carry
    // it raised by 130: 5 becomes 135 and 101 becomes 231. The 0 of a deleted assignment is not
    // raised and goes as 000 to both.
    EXPECT_THAT(held(norva, 288), ElementsAre("0001 0000420050000", "0001 0000431010000", "0001 0000440000000"));
    EXPECT_THAT(held(ethernet, 269), ElementsAre("0001 00004200000000000000000102"));
    EXPECT_THAT(held(ethernet, 287),
                ElementsAre("0005 012ABC                 07000000000000000000"
                            "00025000000000"));
    EXPECT_THAT(held(ethernet, 270), ElementsAre("0003 07", "0003 08NUOVO"));
    scalesim::ScaleMemory xml(rx5.path());
    EXPECT_EQ(xml.elements(QStringLiteral("article_proof_of_origin_assignment"), QStringLiteral("0")).size(), 1);
    EXPECT_EQ(flagsOf("SELECT CODPLU, FLAG FROM SHCODE ORDER BY CODPLU"), "42=0;43=0");
    EXPECT_EQ(flagsOf("SELECT CODPLU, FLAG FROM PLUTRC"), "42=0");
    EXPECT_EQ(flagsOf("SELECT CODSHS, FLAG FROM SHCODEREP"), "12=0");
    EXPECT_EQ(flagsOf("SELECT RIGA, FLAG FROM TXTDIR"), "8=0");
    EXPECT_TRUE(QFile::exists(shop.file(QStringLiteral("SCALES.OK"))));
}

// A Null FLAG is a row still to send (an import or another program that leaves the column out).
TEST_F(TraceSendBatch, RowsWithANullFlagAreSentAndThenInStep)
{
    exec("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (1, 42, '0102', NULL)");
    exec("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, COL1, LIMIT1, FLAG) VALUES (5, 12, 'ABC', 7, 2500, NULL)");
    exec("INSERT INTO TXTDIR (CODREP, RIGA, COLONNA, TESTO, FLAG) VALUES (3, 8, 0, 'NUOVO', NULL)");
    ASSERT_TRUE(send());
    EXPECT_THAT(held(ethernet, 269), ElementsAre("0001 00004200000000000000000102"));
    EXPECT_EQ(held(ethernet, 287).size(), 1);
    EXPECT_THAT(held(ethernet, 270), ElementsAre("0003 08NUOVO"));
    EXPECT_EQ(flagsOf("SELECT CODPLU, FLAG FROM PLUTRC"), "42=0");
    EXPECT_EQ(flagsOf("SELECT CODSHS, FLAG FROM SHCODEREP"), "12=0");
    EXPECT_EQ(flagsOf("SELECT RIGA, FLAG FROM TXTDIR"), "8=0");
}

// Another station saves while the batch is on the scales: what it wrote keeps its mark, and the
// next send takes it.
TEST_F(TraceSendBatch, RowsWrittenDuringTheSendStayMarkedAndGoWithTheNext)
{
    exec("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (1, 42, 5, 1)");
    exec("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (1, 42, '0102', 1)");
    exec("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, COL1, LIMIT1, FLAG) VALUES (5, 12, 'ABC', 7, 2500, 1)");
    exec("INSERT INTO TXTDIR (CODREP, RIGA, COLONNA, TESTO, FLAG) VALUES (3, 8, 0, 'NUOVO', 1)");
    exec("INSERT INTO TXTDIR (CODREP, RIGA, COLONNA, TESTO, FLAG) VALUES (3, 9, 0, 'VIA', 2)");
    // Every update sets FLAG to 1 again although the batch was built from the old values. A reset
    // that took all flagged rows would clear these marks and the new values would never be sent.
    duringAnswers = [this] {
        elsewhere("UPDATE SHCODE SET SHCODE = 6, FLAG = 1 WHERE CODPLU = 42");
        elsewhere("UPDATE PLUTRC SET TRCDIR = '0304', FLAG = 1 WHERE CODPLU = 42");
        elsewhere("UPDATE SHCODEREP SET DESSHS = 'XYZ', FLAG = 1 WHERE CODSHS = 12");
        elsewhere("UPDATE TXTDIR SET TESTO = 'ALTRO', FLAG = 1 WHERE RIGA = 8");
        elsewhere("UPDATE TXTDIR SET TESTO = 'TORNA', FLAG = 1 WHERE RIGA = 9");  // deleted, then written again
    };
    ASSERT_TRUE(send());
    EXPECT_EQ(flagsOf("SELECT CODPLU, FLAG FROM SHCODE"), "42=1");
    EXPECT_EQ(flagsOf("SELECT CODPLU, FLAG FROM PLUTRC"), "42=1");
    EXPECT_EQ(flagsOf("SELECT CODSHS, FLAG FROM SHCODEREP"), "12=1");
    EXPECT_EQ(flagsOf("SELECT RIGA, FLAG FROM TXTDIR ORDER BY RIGA"), "8=1;9=1");
    // The hook is spent, so this send runs without interference and brings rows and scales into
    // step.
    ASSERT_TRUE(send());
    EXPECT_THAT(held(ethernet, 269), ElementsAre("0001 00004200000000000000000304"));
    ASSERT_EQ(held(ethernet, 287).size(), 1);
    EXPECT_TRUE(held(ethernet, 287).first().contains("XYZ"));
    EXPECT_THAT(held(ethernet, 270), ElementsAre("0003 08ALTRO", "0003 09TORNA"));
    EXPECT_EQ(flagsOf("SELECT CODPLU, FLAG FROM SHCODE"), "42=0");
    EXPECT_EQ(flagsOf("SELECT CODPLU, FLAG FROM PLUTRC"), "42=0");
    EXPECT_EQ(flagsOf("SELECT CODSHS, FLAG FROM SHCODEREP"), "12=0");
    EXPECT_EQ(flagsOf("SELECT RIGA, FLAG FROM TXTDIR ORDER BY RIGA"), "8=0;9=0");
}

TEST_F(TraceSendBatch, RefusedAndUnsendableShortCodesStayFlaggedForTheNextSend)
{
    // Makes only the ethernet network refuse a 288 record, the one for department 0001 and article
    // 000042. Norva has its own configuration and accepts the same assignment.
    ethernet.withConfig({QStringLiteral("[Guasti]"), QStringLiteral("Rifiuti=288 0001000042 1")});
    exec("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (1, 42, 5, 1)");
    exec("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (1, 43, 900, 1)");
    exec("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (1, 44, 6, 1)");
    ASSERT_TRUE(send());
    // Both kept out of the reset; with the marks taken off after the run they are changed rows.
    EXPECT_EQ(flagsOf("SELECT CODPLU, FLAG FROM SHCODE ORDER BY CODPLU"), "42=1;43=1;44=0");
    // The stored 900 was never cut to another code; its Norva copy went as stored.
    EXPECT_THAT(held(ethernet, 288), ElementsAre("0001 0000441360000"));
    EXPECT_THAT(held(norva, 288), ElementsAre("0001 0000420050000", "0001 0000439000000", "0001 0000440060000"));
    // Next time the scale accepts 42; 900 still has no code on the working folder's scales.
    ethernet.withConfig({});
    ASSERT_TRUE(send());
    EXPECT_EQ(flagsOf("SELECT CODPLU, FLAG FROM SHCODE ORDER BY CODPLU"), "42=0;43=1;44=0");
    // Article 44 was already in step and is still held from the first send; 42 has now joined it.
    EXPECT_THAT(held(ethernet, 288), ElementsAre("0001 0000421350000", "0001 0000441360000"));
}

TEST_F(TraceSendBatch, ARestrictedUserNeitherSendsNorResetsOtherDepartments)
{
    // The user may work on department 1 only. Both departments get the same flagged rows below, so
    // any difference in the result comes from this restriction.
    settings::RepartiUtente = {QStringLiteral("1")};
    for (int dept : {1, 2}) {
        exec(QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, FLAG) VALUES (%1, 42, 5, 1)").arg(dept));
        exec(QStringLiteral("INSERT INTO PLUTRC (CODREP, CODPLU, TRCDIR, FLAG) VALUES (%1, 42, '01', 1)").arg(dept));
        exec(QStringLiteral("INSERT INTO SHCODEREP (CODREP, CODSHS, DESSHS, FLAG) VALUES (%1, 12, 'A', 1)").arg(dept));
        exec(QStringLiteral("INSERT INTO TXTDIR (CODREP, RIGA, COLONNA, TESTO, FLAG) VALUES (%1, 1, 0, 'T', 1)")
                 .arg(dept));
    }
    // Department 0 is passed here too, so the limit has to come from the user's list and not from
    // the argument.
    ASSERT_TRUE(send());
    for (int command : {288, 269, 287, 270})
        for (const QString& record : held(ethernet, command))
            EXPECT_TRUE(record.startsWith("0001 ")) << command << ' ' << record.toStdString();
    // Both halves matter: 1=0 shows that the user's own rows went out, and 2=1 that the reset was
    // held to the same departments as the selection. Otherwise department 2 would count as sent
    // without having been transmitted.
    EXPECT_EQ(flagsOf("SELECT CODREP, FLAG FROM SHCODE ORDER BY CODREP"), "1=0;2=1");
    EXPECT_EQ(flagsOf("SELECT CODREP, FLAG FROM PLUTRC ORDER BY CODREP"), "1=0;2=1");
    EXPECT_EQ(flagsOf("SELECT CODREP, FLAG FROM SHCODEREP ORDER BY CODREP"), "1=0;2=1");
    EXPECT_EQ(flagsOf("SELECT CODREP, FLAG FROM TXTDIR ORDER BY CODREP"), "1=0;2=1");
}

// The batch takes the lock when it is constructed and gives it back when it is destroyed, so a
// builder that fails before run() must not leave it behind.
TEST_F(TraceSendBatch, AStopOnTheDirectTextsStillGivesTheLockBack)
{
    // Without its table, command 270 cannot read its rows and stops.
    exec("DROP TABLE TXTDIR");
    const QString lock = shop.file(QStringLiteral("talvero.lck"));
    settings::setup().LockFile = lock;
    // Queues the OK for the error box of the failing command.
    ui->answer(ui::mb::OK);
    {
        // The inner block ends the batch's life before the lock file is looked for again.
        transfer::TransferBatch batch;
        EXPECT_TRUE(QFile::exists(lock));
        EXPECT_FALSE(commands::C270_2002(batch, 0));
    }
    EXPECT_FALSE(QFile::exists(lock));
}

}  // namespace
