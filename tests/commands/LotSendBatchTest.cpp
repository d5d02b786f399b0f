// The lot update entry as whole transmissions against the simulated scale network: the text
// network on the working folder's copy, the Norva network on its own copy and the touch-screen
// family on xmlcmd.xml, with the answer interpreter marking the refused lots.
#include "ScaleMemory.h"

#include "answers/InterpretRCmd.h"
#include "answers/xml/XmlAnswerReader.h"
#include "commands/LotCommands.h"
#include "db/Sql.h"
#include "mainwin/ShortCodeReport.h"
#include "reports/ParameterWindows.h"
#include "sendreceive/SendSelection.h"
#include "state/CurrentUser.h"
#include "state/LotState.h"
#include "state/NetworkState.h"
#include "state/Setup.h"
#include "support/LotNetworks.h"
#include "support/SimulatedNetwork.h"
#include "lots/LotTables.h"
#include "transfer/AnswerInterpreter.h"
#include "transfer/TransferBatch.h"
#include "transfer/TransferFixture.h"

#include "support/QtPrint.h"

#include <QDir>
#include <gmock/gmock.h>

using namespace talvero;
using ::testing::ElementsAre;

namespace {

class LotSendBatch : public test::TransferTest {
protected:
    LotSendBatch()
    {
        lots::test::CreateLotTables(shop.connection(), true);
        settings::Setup& s = settings::setup();
        s.MaxShortcode = 99;
        s.MaxShortcodeTova = 99;
        s.LivelloTracciabilita = 2;
        lots::ChangedLotsOnly = 1;
        // The program's interpreter; first, once, what another station writes during the send.
        transfer::SetAnswerInterpreter({[this](const QString& path) {
                                            if (const auto during = std::exchange(duringAnswers, {}))
                                                during();
                                            return answers::InterpretRCmd(path);
                                        },
                                        [](const QString& path, int16_t& flag) {
                                            return answers::InterpretXmlCmd(path, flag);
                                        }});
    }
    ~LotSendBatch() override
    {
        transfer::SetAnswerInterpreter({});
        lots::ResetLotState();
        QDir::setCurrent(QDir::tempPath());
    }
    void lot(int dept, int riga, int flag, int flgupd = 0)
    {
        exec(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, FLAG, FLGUPD, STATUS, DESSHS, RIGA1) "
                            "VALUES (%1, 0, %2, %3, %4, 0, 'LOTTO %2', 'ORIGINE %2')")
                 .arg(dept)
                 .arg(riga)
                 .arg(flag)
                 .arg(flgupd));
    }
    bool send()
    {
        transfer::TransferBatch batch;
        commands::UpdateLotti(0, batch);
        return batch.run(270);
    }
    // "RIGA=FLAG/STATUS/FLGUPD;..." by short code.
    QString lots() const
    {
        QStringList out;
        for (db::Recordset rs = db::Select(QStringLiteral("SELECT RIGA, FLAG, STATUS, FLGUPD FROM RTRC ORDER BY RIGA"));
             !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1=%2/%3/%4")
                       .arg(rs.field(0).toString(), rs.field(1).toString(), rs.field(2).toString(),
                            rs.field(3).toString());
        return out.join(QLatin1Char(';'));
    }
    static QStringList held(const test::SimulatedNetwork& network, int command)
    {
        return test::LotNetworks::held(network, command, test::LotNetworks::Shown::Key);
    }

    std::function<void()> duringAnswers;
    test::LotNetworks networks{shop};
    test::SimulatedNetwork& ethernet = networks.ethernet;
    test::SimulatedNetwork& norva = networks.norva;
    test::SimulatedNetwork& rx5 = networks.rx5;
};

TEST_F(LotSendBatch, AGoodTransferPutsTheLotsInStep)
{
    lot(3, 1, 1);
    lot(3, 7, 2);
    lot(3, 9, 0, 1);
    ASSERT_TRUE(send());
    EXPECT_EQ(lots(), "1=0/0/0;7=0/10/0;9=0/0/0");
    EXPECT_THAT(held(ethernet, 289), ElementsAre("0003 001", "0003 007", "0003 009"));
    EXPECT_THAT(held(ethernet, 270), ElementsAre("0003 01"));
    EXPECT_THAT(held(ethernet, 287), ElementsAre("0003 001", "0003 009"));
    EXPECT_THAT(held(norva, 1301), ElementsAre("0003 0001"));
    EXPECT_THAT(held(norva, 1302), ElementsAre("0003 0009"));
    scalesim::ScaleMemory xml(rx5.path());
    EXPECT_EQ(xml.elements(QStringLiteral("proof_of_origin_lot"), QStringLiteral("0")).size(), 1);
    EXPECT_TRUE(QFile::exists(shop.file(QStringLiteral("SCALES.OK"))));
}

// A lot import or the lot window writes while the batch is on the scales: the lots it wrote keep
// their marks and go with the next send.
TEST_F(LotSendBatch, LotsWrittenDuringTheSendStayMarkedAndGoWithTheNext)
{
    lot(3, 1, 1);
    lot(3, 2, 1);
    lot(3, 7, 2);
    duringAnswers = [this] {
        elsewhere("UPDATE RTRC SET RIGA1 = 'NUOVA ORIGINE', FLAG = 1 WHERE RIGA = 1");
        elsewhere("UPDATE RTRC SET FLAG = 2 WHERE RIGA = 2");  // withdrawn after the read
    };
    ASSERT_TRUE(send());
    EXPECT_EQ(lots(), "1=1/0/0;2=2/0/0;7=0/10/0");
    ASSERT_TRUE(send());
    EXPECT_THAT(held(ethernet, 270), ElementsAre("0003 01", "0003 02"));
    EXPECT_EQ(lots(), "1=0/0/0;2=0/10/0;7=0/10/0");
}

TEST_F(LotSendBatch, RefusedLinesLeaveOnlyTheirOwnLotsFlagged)
{
    ethernet.withConfig({QStringLiteral("[Guasti]"), QStringLiteral("Rifiuti=270 000308 1; 287 0003012 1")});
    lot(3, 1, 1);
    lot(3, 8, 1);
    lot(3, 12, 1);
    ASSERT_TRUE(send());
    // Lot 1 shares the first two digits of 012 with the 287 line: it is not the one refused.
    EXPECT_EQ(lots(), "1=0/0/0;8=1/0/0;12=1/0/0");

    ethernet.withConfig({});
    ASSERT_TRUE(send());
    EXPECT_EQ(lots(), "1=0/0/0;8=0/0/0;12=0/0/0");
}

// A lot on the scales whose state alone changed (a new weight limit) and whose 287 line is
// refused keeps its state change and goes out again at the next send.
TEST_F(LotSendBatch, ARefusedStateChangeGoesOutAgain)
{
    ethernet.withConfig({QStringLiteral("[Guasti]"), QStringLiteral("Rifiuti=287 0003009 1")});
    lot(3, 9, 0, 1);
    lot(3, 10, 0, 1);
    ASSERT_TRUE(send());
    EXPECT_EQ(lots(), "9=0/0/1;10=0/0/0");

    ethernet.withConfig({});
    ASSERT_TRUE(send());
    EXPECT_EQ(lots(), "9=0/0/0;10=0/0/0");
    EXPECT_THAT(held(ethernet, 287), ElementsAre("0003 009", "0003 010"));
}

TEST_F(LotSendBatch, TheShortCodeRequestIsAnsweredPerShortCode)
{
    exec("UPDATE REPARTI SET TRACC = 0");
    exec("INSERT INTO REPARTI (CODREP, DESREP, TRACC) VALUES (2, 'TRACC', -1)");
    lot(0, 1, 0);
    lot(0, 5, 0);
    commands::ReadShortcodeTotals();
    QStringList answered;
    for (const QString& line : test::ReadTextLines(workFile(QStringLiteral("RCMD.TXT"))))
        answered << line.left(19);
    EXPECT_THAT(answered, ElementsAre("0002890002000200001", "0002890002000200005"));
}

// The lots line of the send-all window sends only the lots of the user's departments and marks
// no other department's lot to send.
TEST_F(LotSendBatch, TheSendAllLotsKeepToTheUsersDepartments)
{
    lot(3, 1, 0);
    lot(5, 2, 0);
    settings::RepartiUtente = QStringList{QStringLiteral("3")};
    transfer::SelectionList list(sendreceive::SendAllLines());
    list.click(static_cast<int>(list.texts.indexOf(QStringLiteral("00270-Tabella tracciabilita'"))), true);
    sendreceive::SendAllTrans(list);
    settings::RepartiUtente.clear();
    EXPECT_THAT(held(ethernet, 270), ElementsAre("0003 01"));
    EXPECT_THAT(held(ethernet, 287), ElementsAre("0003 001"));
    EXPECT_EQ(lots(), "1=0/0/0;2=0/0/0");
}

// The short-code report reads the totals on the checked road: when the scales do not answer, it
// prints nothing from what RPSHS still holds and says so.
TEST_F(LotSendBatch, AShortCodeReportWhoseReadingFailsPrintsNothing)
{
    settings::setup().LivelloTracciabilita = 1;
    exec("INSERT INTO REPARTI (CODREP, DESREP, TRACC) VALUES (2, 'TRACC', -1)");
    lot(0, 1, 0);
    exec("CREATE TABLE RPSHS (SHCODE INTEGER, SHUNT INTEGER, SHWHT INTEGER, DFBOOK TEXT, DLBOOK TEXT, TFBOOK TEXT, "
         "TLBOOK TEXT, DATAPR INTEGER, DATAER INTEGER, IDKEY TEXT)");
    ethernet.withConfig({QStringLiteral("[Guasti]"), QStringLiteral("Codice=5")});
    int dateWindows = 0;
    reports::parameterWindows().SELDATE1 = [&dateWindows](const reports::Seldate1Setup&) { ++dateWindows; };
    ui->answer(ui::mb::Yes);  // "Scaricare i dati dalle bilance?"
    ui->answer(ui::mb::OK);  // the failed transfer
    ui->answer(ui::mb::OK);  // the report not printed
    EXPECT_FALSE(mainwin::mnuRapCodBrv_Click());
    reports::parameterWindows() = reports::ParameterWindows();
    EXPECT_EQ(dateWindows, 0);
    ASSERT_FALSE(ui->boxes().empty());
    EXPECT_EQ(ui->boxes().back().text,
              QStringLiteral("Lettura dei codici brevi dalle bilance non riuscita: il rapporto non viene stampato"));
}

}  // namespace
