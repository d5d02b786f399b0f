// The key windows' sends, end to end on the simulated scale networks.
#include "masters/keys/KeySends.h"
#include "masters/keys/KeysFixture.h"

#include "ScaleMemory.h"
#include "state/CurrentUser.h"
#include "state/Setup.h"
#include "support/SimulatedNetwork.h"
#include "transfer/AnswerInterpreter.h"

#include <QDir>
#include <QFile>

namespace talvero::test {
namespace {

using Rows = QList<QStringList>;
using ui::mb::Cancel;
using ui::mb::OK;

// Runs the send routines against simulated networks that live in the test's shop folder. The base
// class owns that shop, so it exists before the members here are built from it.
class KeySends : public KeysTest {
protected:
    KeySends()
    {
        ethernet.withLibrary(QStringLiteral("Pelnix"));
        settings::setup().TovaDvo = 1;
        settings::setup().TovaDvoPercorso = ethernet.path();
        settings::setup().LockFile = shop.file(QStringLiteral("talvero.lck"));
        // The interpreter is global and here accepts every answer, so a send is not failed by what
        // the simulated scales reply.
        transfer::SetAnswerInterpreter({[](const QString&) { return true; }, {}});
    }
    ~KeySends() override
    {
        // Put back to empty because the setting would otherwise carry over into later tests.
        transfer::SetAnswerInterpreter({});
        // Destructor bodies run before members and base are destroyed, so the process has left any
        // shop folder by then. Windows will not remove a folder that is still some process's
        // current one.
        QDir::setCurrent(QDir::tempPath());
    }
    void pictureKey(int dep, int keynum, int flag)
    {
        exec(QStringLiteral("INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG, CATEG) "
                            "VALUES (%1, 1, %2, %1, 44, %3, 0)")
                 .arg(dep)
                 .arg(keynum)
                 .arg(flag));
    }
    QList<scalesim::StoredRecord> held(int command)
    {
        // Opened anew at each call, so the records are those held at that moment, not a state read
        // before the send.
        scalesim::ScaleMemory memory(ethernet.path());
        return memory.records(command, QStringLiteral("0000"), QStringLiteral("00"));
    }

    SimulatedNetwork ethernet{shop.path(), QStringLiteral("ETH")};
    std::vector<bool> busy;
    // Records each switch of the busy display. A completed send leaves true then false; an empty
    // list means the send never got as far as showing it.
    keys::BusyPanel panel = [this](bool on) { busy.push_back(on); };
};

TEST_F(KeySends, PictureKeysWithNoChangeAskAndCancelTouchesNothing)
{
    // FLAG 0 means no change is pending, which is what makes the send ask whether to transmit
    // everything.
    pictureKey(3, 7, 0);
    QFile old(workFile(QStringLiteral("CMD.TXT")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ui->answer(Cancel);
    EXPECT_FALSE(keys::SendPictureKeys(panel));
    EXPECT_EQ(box(0), "Volete inviare tutte le associazioni");
    EXPECT_EQ(bytes(workFile(QStringLiteral("CMD.TXT"))), QByteArray("old"));
    EXPECT_TRUE(busy.empty());
    EXPECT_FALSE(QFile::exists(settings::setup().LockFile));
}

TEST_F(KeySends, SendAllMarksOnlyTheUsersDepartmentsAndTheScalesGetThem)
{
    pictureKey(3, 7, 0);
    pictureKey(5, 8, 0);
    pictureKey(3, 9, 2);  // deleted here, not yet on the scales: stays a deletion
    exec(QStringLiteral("UPDATE PKEY SET FLAG = 0 WHERE FLAG = 2"));  // the scales already dropped it
    // Limits the user to department 3. The list is global, so it is cleared again right after the
    // send.
    settings::RepartiUtente = QStringList{QStringLiteral("3")};
    ui->answer(OK);
    EXPECT_TRUE(keys::SendPictureKeys(panel));
    settings::RepartiUtente.clear();
    const auto records = held(217);
    ASSERT_EQ(records.size(), 2);  // keys 7 and 9 of department 3
    EXPECT_EQ(records.at(0).department, "0003");
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    // Key 8 would read 0 whether it was left alone or sent, so it is the count of two records
    // above that shows department 5 stayed out.
    EXPECT_EQ(rows("SELECT CODREP, KEYNUM, FLAG FROM PKEY ORDER BY KEYNUM"),
              (Rows{{"3", "7", "0"}, {"5", "8", "0"}, {"3", "9", "0"}}));
}

TEST_F(KeySends, FixedKeysGoOutWholeWithoutAQuestion)
{
    exec(QStringLiteral("INSERT INTO FISSI2 (CODREPARTO, CODBILANCIA, COD, CODREP1, CODPLU1, CODREP2, CODPLU2) "
                        "VALUES (3, 1, 7, 3, 10, 0, 0), (5, 2, 1, 5, 20, 5, 21)"));
    // No answer is queued, because this send is expected to ask nothing. Both rows go out,
    // although they belong to different departments and scales.
    EXPECT_TRUE(keys::SendFixedKeys(panel));
    EXPECT_EQ(held(216).size(), 2);
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
}

// Adds a second network and two keys pending for the editor: key 7 to write (PFLAG 1) and key 8 to
// delete (PFLAG 2).
class EditorSend : public KeySends {
protected:
    EditorSend()
    {
        settings::setup().RX5 = 1;
        settings::setup().RX5Percorso = rx5.path();
        settings::setup().FTP_Server = QStringLiteral("srv");
        exec(QStringLiteral("INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG, CATEG, IMGNAME, "
                            "DISABLED, PFLAG) VALUES (3, 1, 7, 3, 10, 0, 2, 'x.bmp', 0, 1), "
                            "(3, 1, 8, 3, 11, 0, 2, 'y.bmp', 0, 2)"));
    }
    SimulatedNetwork rx5{shop.path(), QStringLiteral("RX5")};
};

TEST_F(EditorSend, WithTheTransferProgramTheKeysAreInStep)
{
    rx5.withProgram(QStringLiteral("TRANSRX5.EXE"));
    ui->answer(OK);
    keys::TrasmettiEditor(QStringLiteral("3"), panel);
    EXPECT_EQ(box(0), "Trasmissione conclusa");
    // After a successful run the written key's mark is reset to 0, and the row of the deleted key
    // is gone.
    EXPECT_EQ(rows("SELECT KEYNUM, PFLAG FROM PKEY"), (Rows{{"7", "0"}}));
    EXPECT_TRUE(QFile::exists(rx5.file(QStringLiteral("xmlcmd.xml"))));
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
}

TEST_F(EditorSend, WithoutItThePendingMarksStay)
{
    // Two answers, since a failed run shows the error and then the closing message as well. That
    // closing message is thus no sign of success; the marks left in PKEY are.
    ui->answer(OK).answer(OK);
    keys::TrasmettiEditor(QStringLiteral("3"), panel);
    EXPECT_EQ(box(0), "E' accaduto un'errore durante la comunicazione oppure driver non trovato");
    EXPECT_EQ(box(1), "Trasmissione conclusa");
    EXPECT_EQ(rows("SELECT KEYNUM, PFLAG FROM PKEY ORDER BY KEYNUM"), (Rows{{"7", "1"}, {"8", "2"}}));
    // With the network off the file is written, nothing is started, the marks stay.
    settings::setup().RX5 = 0;
    ui->answer(OK).answer(OK);
    keys::TrasmettiEditor(QStringLiteral("3"), panel);
    // Boxes accumulate over the test, so the second run's first box has index 2.
    EXPECT_EQ(box(2), "Abilitare il protocollo TransRX5");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM PKEY WHERE PFLAG <> 0"), (Rows{{"2"}}));
}

TEST_F(EditorSend, CancelToTheResendQuestionRunsNothing)
{
    // Only key 7's mark is cleared. Key 8 still has its pending deletion, and the question is
    // asked all the same.
    exec(QStringLiteral("UPDATE PKEY SET PFLAG = 0 WHERE PFLAG = 1"));
    rx5.withProgram(QStringLiteral("TRANSRX5.EXE"));
    ui->answer(Cancel);
    keys::TrasmettiEditor(QStringLiteral("3"), panel);
    EXPECT_EQ(box(0), "Volete ritrasmettere tutte le associazioni");
    EXPECT_EQ(ui->boxes().size(), 1u);
    EXPECT_FALSE(QFile::exists(rx5.file(QStringLiteral("xmlcmd.xml"))));
    EXPECT_TRUE(busy.empty());
}

TEST_F(EditorSend, TheWindowsImageRoutineRunsTheProgram)
{
    rx5.withProgram(QStringLiteral("TRANSRX5.EXE"));
    keys::TrasmettiImages();
    EXPECT_TRUE(QFile::exists(rx5.file(QStringLiteral("xmlcmd.xml"))));
    settings::setup().RX5 = 0;
    ui->answer(OK);
    keys::TrasmettiImages();
    // Index 0 also shows that the first call, with the network on, raised no box.
    EXPECT_EQ(box(0), "Abilitare il protocollo TransRX5");
}

}  // namespace
}  // namespace talvero::test
