// The text windows' "&Trasmetti" as whole transmissions: the window's table saved through its
// controller, the batch run against the simulated scale network (or a stand-in that keeps CMD.TXT).
#include "ScaleMemory.h"

#include "masters/frame/FakeMasterView.h"
#include "masters/frame/MasterController.h"
#include "masters/texts/DescriptiveTexts.h"
#include "masters/texts/ReceiptTexts.h"
#include "masters/texts/TextSends.h"
#include "masters/texts/TextTables.h"
#include "common/LockFile.h"
#include "platform/files/TextFile.h"
#include "state/NetworkState.h"
#include "state/Setup.h"
#include "support/RawRows.h"
#include "support/SimulatedNetwork.h"
#include "transfer/TransferFixture.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>

using namespace talvero;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Runs the text transmissions against a simulated scale network in its own folder. A test fills
// the text tables, directly or through a window's controller, starts a send, and compares what the
// scales hold with the FLAG values left in the database. Rows with FLAG 1 are sent, and rows with
// FLAG 2 are deleted on the scales and then dropped from the table.
class TextSends : public test::TransferTest {
protected:
    TextSends()
    {
        // These columns are added first, since the inserts of the tests and the sends both use
        // FLAG.
        exec(QStringLiteral("ALTER TABLE OPER ADD COLUMN FLAG INTEGER"));
        exec(QStringLiteral("ALTER TABLE DATETXT ADD COLUMN FLAG LONG"));
        exec(QStringLiteral("ALTER TABLE TDESC ADD COLUMN FLAG INTEGER"));
        settings::setup().TovaDvo = 1;
        settings::setup().TovaDvoPercorso = ethernet.path();
        settings::setup().LockFile = shop.file(QStringLiteral("TALVERO.LCK"));
        ethernet.withLibrary(QStringLiteral("Pelnix"));
        // A list with one empty name, not an empty list. It is global state, so the destructor
        // puts the same value back for the next test.
        transfer::NetworkRunList = QStringList{QString()};
    }
    ~TextSends() override
    {
        transfer::NetworkRunList = QStringList{QString()};
        // Runs before the network and shop members are destroyed, so the process does not stand in
        // one of their folders when they go.
        QDir::setCurrent(QDir::tempPath());
    }
    // What the scales hold of a command: "key body" per record of department 0.
    QStringList held(int command, const char* department = "0000") const
    {
        QStringList out;
        // Opened anew on each call, so it shows what the last transmission left in the folder. The
        // bodies are padded with blanks, which trimmed removes before the comparison.
        scalesim::ScaleMemory memory(ethernet.path());
        for (const scalesim::StoredRecord& r : memory.records(command, QString::fromLatin1(department), QStringLiteral("00")))
            out << r.body.trimmed();
        return out;
    }
    QList<QStringList> rows(const QString& sql) { return test::RawRows(shop.connection().handle(), sql); }

    // Built from the shop's path, which is ready by then because the base class is constructed
    // first.
    test::SimulatedNetwork ethernet{shop.path(), QStringLiteral("ETH")};
};

TEST_F(TextSends, OperatorsInStepAreAllSentAfterTheQuestion)
{
    // With FLAG 0 on both rows no operator is marked for sending, and that is what brings up the
    // question.
    exec(QStringLiteral("INSERT INTO OPER (CODOPE, DESOPE, FLAG) VALUES (1, 'ANNA', 0)"));
    exec(QStringLiteral("INSERT INTO OPER (CODOPE, DESOPE, FLAG) VALUES (2, 'BRUNO', 0)"));
    // Cancel: no batch begun, no lock taken, nothing on the scales.
    ui->answer(ui::mb::Cancel);
    texts::SendOperators();
    EXPECT_EQ(ui->boxes().back().text, QStringLiteral("Volete inviare tutti gli operatori?"));
    EXPECT_EQ(ui->boxes().back().title, QStringLiteral("Attenzione"));
    EXPECT_THAT(held(204), IsEmpty());
    EXPECT_FALSE(QFile::exists(settings::setup().LockFile));
    EXPECT_FALSE(QFile::exists(workFile(QStringLiteral("CMD.TXT"))));
    EXPECT_EQ(rows(QStringLiteral("SELECT CODOPE, FLAG FROM OPER ORDER BY CODOPE")),
              (QList<QStringList>{{"1", "0"}, {"2", "0"}}));
    // OK marks every operator and sends them all.
    ui->answer(ui::mb::OK);
    texts::SendOperators();
    EXPECT_EQ(rows(QStringLiteral("SELECT CODOPE, FLAG FROM OPER ORDER BY CODOPE")),
              (QList<QStringList>{{"1", "1"}, {"2", "1"}}));
    EXPECT_THAT(held(204), ElementsAre(QStringLiteral("001ANNA"), QStringLiteral("002BRUNO")));
    // The lock taken for the batch must be released again once it is done.
    EXPECT_EQ(common::LockHandle, -1);
}

TEST_F(TextSends, AMarkedOperatorIsDeletedOnTheScalesWithoutAQuestion)
{
    exec(QStringLiteral("INSERT INTO OPER (CODOPE, DESOPE, FLAG) VALUES (1, 'ANNA', 1)"));
    exec(QStringLiteral("INSERT INTO OPER (CODOPE, DESOPE, FLAG) VALUES (2, 'BRUNO', 1)"));
    exec(QStringLiteral("INSERT INTO OPER (CODOPE, DESOPE, FLAG) VALUES (3, 'CARLA', 1)"));
    // At least one marked row means no question, so no answer is queued here. The flags stay 1
    // after a good transfer, which is why the next send works without marking anything again.
    texts::SendOperators();
    ASSERT_THAT(held(204), ElementsAre("001ANNA", "002BRUNO", "003CARLA"));
    // Deleted through the window: the row stays marked until the good transfer.
    test::FakeMasterView view({0, 1});
    masters::MasterController window(texts::OperatorsTable(), view);
    window.load();
    window.listClicked(QStringLiteral("2"));
    EXPECT_EQ(view.fieldText(1), QStringLiteral("BRUNO"));
    ui->answer(ui::mb::Yes);
    window.remove();
    // The window already hides operator 2, although the row has to stay in OPER so that the send
    // can tell the scales about the deletion.
    EXPECT_EQ(view.keys(), (QStringList{"1", "3"}));
    texts::SendOperators();
    EXPECT_THAT(held(204), ElementsAre("001ANNA", "003CARLA"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CODOPE, FLAG FROM OPER ORDER BY CODOPE")),
              (QList<QStringList>{{"1", "1"}, {"3", "1"}}));
}

TEST_F(TextSends, DateTextsSendTheirDeletionAndTheRowsWithoutFlag)
{
    exec(QStringLiteral("INSERT INTO DATETXT (CODDESC, DESCRIZIONE, FLAG) VALUES (1, 'CONFEZIONATO IL', 1)"));
    exec(QStringLiteral("INSERT INTO DATETXT (CODDESC, DESCRIZIONE, FLAG) VALUES (2, 'SCADENZA', 1)"));
    // Read back from the scales: no FLAG, listed and sent all the same.
    exec(QStringLiteral("INSERT INTO DATETXT (CODDESC, DESCRIZIONE) VALUES (3, 'DA CONSUMARSI')"));
    texts::SendDateTexts();
    // The third row has a null FLAG. In SQL a comparison with null is never true, so a plain test
    // such as FLAG <> 2 would leave it out of the list and the batch.
    ASSERT_EQ(held(219).size(), 3);
    test::FakeMasterView view({0, 1});
    masters::MasterController window(texts::DateTextsTable(), view);
    window.load();
    EXPECT_EQ(view.keys(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(view.headers, (QStringList{"Num.", "Testo"}));
    window.listClicked(QStringLiteral("2"));
    ui->answer(ui::mb::Yes);
    window.remove();
    EXPECT_EQ(view.keys(), (QStringList{"1", "3"}));
    // Deleting in the window only changes FLAG from 1 to 2. The row itself disappears after the
    // next good transfer, as the last check shows.
    EXPECT_EQ(rows(QStringLiteral("SELECT FLAG FROM DATETXT WHERE CODDESC = 2")), (QList<QStringList>{{"2"}}));
    texts::SendDateTexts();
    EXPECT_EQ(held(219).size(), 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT CODDESC FROM DATETXT ORDER BY CODDESC")), (QList<QStringList>{{"1"}, {"3"}}));
}

TEST_F(TextSends, AdvertisingAndDescriptiveTextsReachTheScales)
{
    test::FakeMasterView view({1, 2});
    masters::MasterController window(texts::AdvertisingTextsTable(), view);
    window.load();
    view.setFieldText(1, QStringLiteral("4"));
    // The controller is told of each change by hand after the fake view's text is set, number
    // first and then text.
    window.fieldChanged(1);
    view.setFieldText(2, QStringLiteral("OFFERTA DEL GIORNO"));
    window.fieldChanged(2);
    ASSERT_EQ(window.save(), masters::SaveOutcome::Done);
    EXPECT_EQ(view.keys(), QStringList{"4"});
    window.transmit();
    // The number is padded to two digits here, 04, where operators use three, as in 001.
    EXPECT_THAT(held(220), ElementsAre(QStringLiteral("04OFFERTA DEL GIORNO")));

    exec(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (5, 'SALUMI')"));
    texts::DescriptiveTexts tdesc;
    tdesc.load();
    tdesc.setDepartment(QStringLiteral("5"));
    tdesc.setNumber(QStringLiteral("7"));
    // The department and number have to be set before this step, which must succeed before the
    // text is entered and saved.
    ASSERT_TRUE(tdesc.numberFocused());
    tdesc.setText(QStringLiteral("PROSCIUTTO DI PARMA"));
    ASSERT_TRUE(tdesc.save());
    texts::SendDescriptiveTexts();
    // Descriptive texts belong to a department, so they are looked up under 0005 and not under the
    // default 0000.
    ASSERT_EQ(held(229, "0005").size(), 1);
    EXPECT_THAT(held(229, "0005").at(0).toStdString(), ::testing::HasSubstr("PROSCIUTTO DI PARMA"));
}

TEST_F(TextSends, ReceiptTextsGoOutAsTwoRecordsOfCmdTxt)
{
    // Takes the place of the simulated scales and keeps the command file, so the exact bytes can
    // be compared. Both records must go out in a single call.
    test::FakeNetwork network;
    network.install(*this);
    ASSERT_TRUE(texts::SaveReceiptTexts(QStringLiteral("7"),
                                        {QStringLiteral("BENVENUTI\r\nDA NOI") + QChar(211), QStringLiteral("GRAZIE")}));
    texts::SendReceiptTexts();
    ASSERT_EQ(network.calls, 1);
    const QString head = QStringLiteral("0002110000000700");
    // The line break of the typed text becomes character 210, and character 211 becomes character
    // 5 followed by "1". The digit after the common head tells the two records apart: 0 for the
    // header, 1 for the footer.
    const QString header = head + QStringLiteral("0") + QStringLiteral("BENVENUTI") + QChar(210) + QStringLiteral("DA NOI")
        + QChar(5) + QStringLiteral("1");
    const QString footer = head + QStringLiteral("1") + QStringLiteral("GRAZIE");
    // Each record is filled with blanks to 157 characters before its CR LF, making 159 bytes. The
    // header has 35 characters and gets 122 blanks; the footer has 23 and gets 134. Latin-1 keeps
    // character 210 a single byte, so these lengths also hold in the file.
    const QByteArray expected = (header.leftJustified(157, QLatin1Char(' ')) + QStringLiteral("\r\n")
                                 + footer.leftJustified(157, QLatin1Char(' ')) + QStringLiteral("\r\n"))
                                    .toLatin1();
    EXPECT_EQ(network.commandFile, expected);
}

}  // namespace
