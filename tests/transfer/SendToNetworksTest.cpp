#include "transfer/NetworkRunFixture.h"

#include "common/LockFile.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "support/CaseName.h"
#include "transfer/SendToNetworks.h"

#include <QFile>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace talvero::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

const QString kDashes(78, QLatin1Char('-'));
const QString kArticle = QStringLiteral("0002070000000100000123");  // department 1, article 123

class SendToNetworksTest : public NetworkRunTest {
protected:
    SimulatedNetwork ethernet{folder.path(), QStringLiteral("ETH")};
    SimulatedNetwork arcnet{folder.path(), QStringLiteral("ARC")};
    SimulatedNetwork rx5{folder.path(), QStringLiteral("RX5")};

    void enableEthernet()
    {
        settings::setup().TovaDvo = 1;
        settings::setup().TovaDvoPercorso = ethernet.path();
        ethernet.withLibrary(QStringLiteral("Pelnix"));
    }
    void enableRx5()
    {
        settings::setup().RX5 = 1;
        settings::setup().RX5Percorso = rx5.path();
        rx5.withProgram(QStringLiteral("TRANSRX5.EXE"));
        WriteXmlCommand(work.file(QStringLiteral("xmlcmd.xml")),
                        {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"), QStringLiteral("<scaledata>"),
                         QStringLiteral("<articles>"), QStringLiteral("<article mode=\"write\">"),
                         QStringLiteral("<department_no>1</department_no>"), QStringLiteral("<plu_no>123</plu_no>"),
                         QStringLiteral("</article>"), QStringLiteral("</articles>"), QStringLiteral("</scaledata>")});
    }
    static QStringList logTexts() { return TransferLogTexts(); }
};

TEST_F(SendToNetworksTest, NoNetworkEnabledFailsAndSaysSo)
{
    writeCommands({kArticle});
    WriteTextLines(files::ProgramFile(QStringLiteral("LOG.APP")), {QStringLiteral("old run")});
    transfer::PendingMode = 1;  // not even AlwaysResetFlag sets rows in step that went nowhere
    EXPECT_FALSE(transfer::SendToNetworks());
    EXPECT_EQ(transfer::PendingMode, 0);
    EXPECT_EQ(logTexts().filter(QStringLiteral("old run")).size(), 0);
    EXPECT_EQ(logTexts().filter(QStringLiteral("ERRORE: nessuna rete bilance abilitata")).size(), 1);
    EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).canonicalPath());
}

struct MurvaltCase {
    const char* name;
    int16_t settings::Setup::*enable;
    QString settings::Setup::*folder;
    const char* header;
    const char* code;
};

class MurvaltNetworkTest : public SendToNetworksTest, public ::testing::WithParamInterface<MurvaltCase> {};

TEST_P(MurvaltNetworkTest, DriverWithoutAnswerFailsWithCodeZero)
{
    const MurvaltCase& c = GetParam();
    settings::setup().*c.enable = 1;
    settings::setup().*c.folder = arcnet.path();
    arcnet.withLibrary(QStringLiteral("Murvalt"))
        .withConfig({QStringLiteral("[Guasti]"), QStringLiteral("NessunaRisposta=1")});
    writeCommands({kArticle});
    EXPECT_FALSE(transfer::SendToNetworks());
    const QStringList log = logTexts();
    EXPECT_THAT(log, Contains(QString::fromLatin1(c.header) + kDashes));
    EXPECT_THAT(log, Contains(QStringLiteral("ERRORE Driver di comunicazione: 0")));
    EXPECT_THAT(log, Contains(QStringLiteral("ERRORE %1 (%2): nessuna risposta dalle bilance")
                                  .arg(QString::fromLatin1(c.header).trimmed(), QLatin1String(c.code))));
    // The command file went into the network folder; no answer came back.
    EXPECT_EQ(ReadTextLines(arcnet.file(QStringLiteral("CMD.TXT"))), QStringList{kArticle});
    EXPECT_TRUE(workAnswer().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, MurvaltNetworkTest,
                         ::testing::Values(MurvaltCase{"Arcnet", &settings::Setup::TovaArc,
                                                       &settings::Setup::TovaArcPercorso, "Rete Arcnet ", "103"},
                                           MurvaltCase{"Jn", &settings::Setup::JN, &settings::Setup::JNPercorso,
                                                       "Rete JN ", "105"}),
                         CaseName{});

TEST_F(SendToNetworksTest, DriverCodeOtherThanZeroFailsEvenWithAnAnswer)
{
    enableEthernet();
    ethernet.withConfig({QStringLiteral("[Guasti]"), QStringLiteral("Codice=5")});
    writeCommands({kArticle});
    EXPECT_FALSE(transfer::SendToNetworks());
    EXPECT_THAT(logTexts(), Contains(QStringLiteral("ERRORE Driver di comunicazione: 5")));
    EXPECT_THAT(transfer::NetworkRunList, ElementsAre(QString()));
}

TEST_F(SendToNetworksTest, EthernetAnswerIsCopiedBackAndInterpreted)
{
    enableEthernet();
    writeCommands({kArticle,
                   record(206, QStringLiteral("0000"), QStringLiteral("0002"), QStringLiteral("00"),
                          QStringLiteral("0002MACELLERIA"))});
    QString interpreted;
    transfer::SetAnswerInterpreter({[&](const QString& path) {
                                        interpreted = path;
                                        return true;
                                    },
                                    {}});
    EXPECT_TRUE(transfer::SendToNetworks());
    EXPECT_EQ(QFileInfo(interpreted).canonicalFilePath(),
              QFileInfo(work.file(QStringLiteral("RCMD.TXT"))).canonicalFilePath());
    EXPECT_EQ(workAnswer(),
              (QStringList{QStringLiteral("0002070000000100000123"), QStringLiteral("00020600000002000002")}));
    EXPECT_THAT(transfer::NetworkRunList, ElementsAre(QString(), QStringLiteral("104")));
    EXPECT_EQ(transfer::CurrentNetworkCode, QStringLiteral("104"));
    EXPECT_THAT(logTexts(), Contains(QStringLiteral("Rete Ethernet ") + kDashes));
}

TEST_F(SendToNetworksTest, StandInInterpreterFramesTheAnswerInTheLog)
{
    enableEthernet();
    writeCommands({kArticle});
    EXPECT_TRUE(transfer::SendToNetworks());
    const QStringList log = logTexts();
    const auto start = log.indexOf(QStringLiteral("INIZIO TRANSAZIONE"));
    ASSERT_GE(start, 0);
    EXPECT_EQ(log.mid(start + 1, 2), (QStringList{kArticle, QStringLiteral("FINE TRANSAZIONE")}));
}

TEST_F(SendToNetworksTest, RefusalFromTheSettingsComesBackWithItsErrorDigit)
{
    enableEthernet();
    ethernet.withConfig({QStringLiteral("[Guasti]"), QStringLiteral("Rifiuti=207 0001000123 1")});
    writeCommands({kArticle, QStringLiteral("0002070000000100000124")});
    EXPECT_TRUE(transfer::SendToNetworks());
    EXPECT_EQ(workAnswer(),
              (QStringList{QStringLiteral("0002071000000100000123"), QStringLiteral("0002070000000100000124")}));
}

TEST_F(SendToNetworksTest, Rx5AnswerIsCopiedBackAndRecorded)
{
    enableRx5();
    QString interpreted;
    transfer::SetAnswerInterpreter({{}, [&](const QString& path, int16_t&) {
                                        interpreted = path;
                                        return true;
                                    }});
    EXPECT_TRUE(transfer::SendToNetworks());
    EXPECT_THAT(logTexts(), Contains(QStringLiteral("Rete TransRX5 ") + kDashes));
    EXPECT_THAT(transfer::NetworkRunList, ElementsAre(QString(), QStringLiteral("106")));
    EXPECT_TRUE(QFile::exists(work.file(QStringLiteral("xmlcmd_rd_status.xml"))));
    const QStringList answer = ReadTextLines(work.file(QStringLiteral("xmlcmd_rd.xml")));
    const auto end = answer.indexOf(QStringLiteral("</article>"));
    ASSERT_GT(end, 0);
    EXPECT_EQ(answer[end - 1], QStringLiteral("<error_no>0</error_no>"));
    EXPECT_EQ(QFileInfo(interpreted).fileName(), QStringLiteral("xmlcmd_rd.xml"));
}

TEST_F(SendToNetworksTest, Rx5WithoutAnswerFileFails)
{
    enableRx5();
    rx5.withConfig({QStringLiteral("[Guasti]"), QStringLiteral("NessunaRisposta=1")});
    EXPECT_FALSE(transfer::SendToNetworks());
    EXPECT_THAT(logTexts(), Contains(QStringLiteral("ERRORE Driver di comunicazione: file di risposta non generato.")));
    EXPECT_THAT(transfer::NetworkRunList, ElementsAre(QString()));
}

TEST_F(SendToNetworksTest, Rx5WithoutTransferProgramWritesNoHeaderAndFails)
{
    enableRx5();
    QFile::remove(rx5.file(QStringLiteral("TRANSRX5.EXE")));
    EXPECT_FALSE(transfer::SendToNetworks());
    EXPECT_THAT(logTexts(), Not(Contains(QStringLiteral("Rete TransRX5 ") + kDashes)));
}

TEST_F(SendToNetworksTest, NorvaSerialAndEthernetGiveTheRunListOfAnsweredNetworks)
{
    SimulatedNetwork norva(folder.path(), QStringLiteral("NORVA"));
    SimulatedNetwork serial(folder.path(), QStringLiteral("W6"));
    settings::setup().Norva = 1;
    settings::setup().NorvaPercorso = norva.path();
    norva.withProgram(QStringLiteral("W6TONORVA.EXE"));
    WriteTextLines(norva.file(QStringLiteral("CMD.TXT")), {kArticle});
    settings::setup().TovaW6_1 = 2;  // any value above 0 serves the first line
    settings::setup().TovaW6_1Percorso = serial.path();
    int tries = 0;
    transfer::SetSerialLinkWindow([&](const transfer::SerialLinkTry&) {
        ++tries;
        WriteTextLines(work.file(QStringLiteral("RCMD.TXT")), {kArticle});
        return transfer::SerialLinkAnswer{};
    });
    enableEthernet();
    writeCommands({kArticle});
    EXPECT_TRUE(transfer::SendToNetworks());
    EXPECT_EQ(tries, 1);
    EXPECT_EQ(ReadTextLines(norva.file(QStringLiteral("RCMD.TXT"))), QStringList{kArticle});
    EXPECT_THAT(transfer::NetworkRunList, ElementsAre(QString(), QStringLiteral("107"), QStringLiteral("104")));
    const QStringList log = logTexts();
    EXPECT_LT(log.indexOf(QStringLiteral("Rete Norva ") + kDashes), log.indexOf(QStringLiteral("Rete W6 ") + kDashes));
    EXPECT_LT(log.indexOf(QStringLiteral("Rete W6 ") + kDashes),
              log.indexOf(QStringLiteral("Rete Ethernet ") + kDashes));
}

TEST_F(SendToNetworksTest, NorvaFailsOnlyOnALostLink)
{
    SimulatedNetwork norva(folder.path(), QStringLiteral("NORVA"));
    settings::setup().Norva = 1;
    settings::setup().NorvaPercorso = norva.path();
    norva.withProgram(QStringLiteral("W6TONORVA.EXE"))
        .withConfig({QStringLiteral("[Guasti]"), QStringLiteral("ErroreCollegamento=192.168.1.20")});
    WriteTextLines(norva.file(QStringLiteral("CMD.TXT")), {kArticle});
    EXPECT_FALSE(transfer::SendToNetworks());
    EXPECT_EQ(transfer::LinkErrorFlag, 0);
    EXPECT_THAT(logTexts(), Contains(QStringLiteral("Bilancia IP 192.168.1.20 Errore di collegamento")));

    norva.withConfig({QStringLiteral("[Guasti]"), QStringLiteral("NessunaRisposta=1")});
    EXPECT_TRUE(transfer::SendToNetworks());
    EXPECT_THAT(transfer::NetworkRunList, ElementsAre(QString(), QStringLiteral("107"), QStringLiteral("107")));
}

TEST_F(SendToNetworksTest, SerialLineThatAsksForRetriesThreeTimesFailsWithThree)
{
    SimulatedNetwork serial(folder.path(), QStringLiteral("W6"));
    settings::setup().TovaW6_1 = 1;
    settings::setup().TovaW6_1Percorso = serial.path();
    settings::setup().TovaW6_2 = 2;  // only 1 serves the second line
    settings::setup().TovaW6_2Percorso = serial.path();
    QList<int> shown;
    transfer::SetSerialLinkWindow([&](const transfer::SerialLinkTry& request) {
        shown << request.number;
        files::AppendLine(work.file(QStringLiteral("RCMD.TXT")), kArticle);
        return transfer::SerialLinkAnswer{.retry = true, .allAnswered = true};
    });
    writeCommands({kArticle});
    EXPECT_FALSE(transfer::SendToNetworks());
    EXPECT_EQ(shown, (QList<int>{0, 1, 2}));
    EXPECT_THAT(logTexts(), Contains(QStringLiteral("ERRORE Driver di comunicazione: 3")));
    EXPECT_EQ(workAnswer().size(), 1);  // each try starts a new answer file
    EXPECT_THAT(logTexts(), Not(Contains(QStringLiteral("Rete W6 connessione secondaria ") + kDashes)));
}

TEST_F(SendToNetworksTest, SerialWindowWithoutAnswerFailsWithZero)
{
    SimulatedNetwork serial(folder.path(), QStringLiteral("W6"));
    settings::setup().TovaW6_2 = 1;
    settings::setup().TovaW6_2Percorso = serial.path();
    QList<bool> secondLine;
    transfer::SetSerialLinkWindow([&](const transfer::SerialLinkTry& request) {
        secondLine << request.secondLine;
        return transfer::SerialLinkAnswer{};
    });
    writeCommands({kArticle});
    EXPECT_FALSE(transfer::SendToNetworks());
    EXPECT_EQ(secondLine, QList<bool>{true});
    EXPECT_THAT(logTexts(), Contains(QStringLiteral("Rete W6 connessione secondaria ") + kDashes));
    EXPECT_THAT(logTexts(), Contains(QStringLiteral("ERRORE Driver di comunicazione: 0")));
}

TEST_F(SendToNetworksTest, LusmerNeverFailsAndItsAnswerStaysUninterpreted)
{
    SimulatedNetwork lusmer(folder.path(), QStringLiteral("LUSMER"));
    settings::setup().Lusmer = 1;
    settings::setup().LusmerPercorso = lusmer.path();
    lusmer.withProgram(QStringLiteral("TRSLUS.EXE"))
        .withConfig({QStringLiteral("[Guasti]"), QStringLiteral("Rifiuti=207 * 1")});
    writeCommands({kArticle});
    bool interpreted = false;
    transfer::SetAnswerInterpreter({[&](const QString&) {
                                        interpreted = true;
                                        return true;
                                    },
                                    {}});
    EXPECT_TRUE(transfer::SendToNetworks());
    EXPECT_FALSE(interpreted);
    EXPECT_EQ(workAnswer(), QStringList{QStringLiteral("0002071000000100000123")});
    EXPECT_THAT(logTexts(), Contains(QStringLiteral("Rete Lusmer ") + kDashes));
}

TEST_F(SendToNetworksTest, MissingFolderShowsDriverNotFoundEndsTheRunAndReleasesTheLock)
{
    settings::setup().LockFile = folder.file(QStringLiteral("TRASM.LCK"));
    ASSERT_NE(common::AcquireLockFile(settings::setup().LockFile), -1);
    settings::setup().TovaDvo = 1;
    settings::setup().TovaDvoPercorso = folder.file(QStringLiteral("NONCE"));
    enableRx5();
    writeCommands({kArticle});
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(transfer::SendToNetworks());
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, QStringLiteral("Driver Ethernet non trovato"));
    EXPECT_EQ(ui->boxes()[0].title, QStringLiteral("Errore di sistema"));
    EXPECT_EQ(ui->boxes()[0].icon, ui::mb::Critical);
    // The remaining networks are skipped; the end steps ran.
    EXPECT_THAT(logTexts(), Not(Contains(QStringLiteral("Rete TransRX5 ") + kDashes)));
    EXPECT_FALSE(QFile::exists(settings::setup().LockFile));
    EXPECT_EQ(common::LockHandle, -1);
    EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).canonicalPath());
    EXPECT_EQ(ui->statusText(3), QString());
}

TEST_F(SendToNetworksTest, MissingDriverLibraryEndsTheRunWithAClearLine)
{
    settings::setup().TovaDvo = 1;
    settings::setup().TovaDvoPercorso = ethernet.path();  // no libPelnix.so anywhere
    enableRx5();
    writeCommands({kArticle});
    EXPECT_FALSE(transfer::SendToNetworks());
    const QStringList log = logTexts();
    EXPECT_GE(log.indexOf(QRegularExpression(QStringLiteral("ERRORE: Libreria del driver Pelnix non trovata.*"))), 0)
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_THAT(log, Not(Contains(QStringLiteral("Rete TransRX5 ") + kDashes)));
}

TEST_F(SendToNetworksTest, OldAnswerThatCannotBeDeletedEndsTheRun)
{
    enableEthernet();
    QDir().mkpath(ethernet.file(QStringLiteral("RCMD.TXT/old")));  // in the way, and not a file
    writeCommands({kArticle});
    EXPECT_FALSE(transfer::SendToNetworks());
    EXPECT_GE(logTexts().indexOf(QRegularExpression(QStringLiteral("ERRORE: Impossibile cancellare .*RCMD.TXT"))), 0);
    EXPECT_TRUE(workAnswer().isEmpty());
}

TEST_F(SendToNetworksTest, FolderSettingWithTrailingSeparatorIsTheSameFolder)
{
    enableEthernet();
    settings::setup().TovaDvoPercorso = ethernet.path() + QStringLiteral("\\");
    writeCommands({kArticle});
    EXPECT_TRUE(transfer::SendToNetworks());
    EXPECT_EQ(workAnswer(), QStringList{kArticle});
}

TEST_F(SendToNetworksTest, NetworkFolderThatIsTheWorkFolderWorksOnItsFiles)
{
    settings::setup().TovaDvo = 1;
    settings::setup().TovaDvoPercorso = work.path() + QStringLiteral("/");
    work.withLibrary(QStringLiteral("Pelnix"));
    writeCommands({kArticle});
    EXPECT_TRUE(transfer::SendToNetworks());
    EXPECT_EQ(ReadTextLines(work.file(QStringLiteral("CMD.TXT"))), QStringList{kArticle});
    EXPECT_EQ(workAnswer(), QStringList{kArticle});
}

TEST_F(SendToNetworksTest, EmptyEthernetFolderIsTheProgramFolder)
{
    settings::setup().TovaDvo = 1;
    SimulatedNetwork program(folder.path(), QStringLiteral("."));
    program.withLibrary(QStringLiteral("Pelnix"));
    writeCommands({kArticle});
    EXPECT_TRUE(transfer::SendToNetworks());
    EXPECT_EQ(ReadTextLines(folder.file(QStringLiteral("CMD.TXT"))), QStringList{kArticle});
}

TEST_F(SendToNetworksTest, DiagnosticCopiesFollowTheServerLog)
{
    enableEthernet();
    settings::setup().server_log = 2;
    writeCommands({kArticle});
    EXPECT_TRUE(transfer::SendToNetworks());
    EXPECT_TRUE(QFile::exists(ethernet.file(QStringLiteral("CMD.TXT.UPDATELOTTI"))));
    EXPECT_TRUE(QFile::exists(ethernet.file(QStringLiteral("RCMD.TXT.UPDATELOTTI"))));
}

TEST_F(SendToNetworksTest, ProgramsWaitedForLeaveDebugLinesWhenAsked)
{
    enableRx5();
    settings::setup().Debug_RX5 = QStringLiteral("1");
    EXPECT_TRUE(transfer::SendToNetworks());
    const QStringList lines = ReadTextLines(files::ProgramFile(QStringLiteral("DebugRX5.txt")));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" WaitForSingleObject Uscita:0")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" Xmlcmd_rd.xml presente True")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(" Xmlcmd_rd_status.xml presente True")));
}

TEST_F(SendToNetworksTest, SilentNorvaConverterGetsHide)
{
    SimulatedNetwork norva(folder.path(), QStringLiteral("NORVA"));
    settings::setup().Norva = 1;
    settings::setup().NorvaPercorso = norva.path();
    // A converter of its own that writes its arguments as its answer.
    {
        QFile script(norva.file(QStringLiteral("W6TONORVA.EXE")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"Bilancia IP $*\" > \"$(dirname \"$0\")/RCMD.TXT\"\n");
    }
    QFile::setPermissions(norva.file(QStringLiteral("W6TONORVA.EXE")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    WriteTextLines(norva.file(QStringLiteral("CMD.TXT")), {kArticle});
    mainwin::SilentMode = true;
    EXPECT_TRUE(transfer::SendToNetworks());
    mainwin::SilentMode = false;
    EXPECT_EQ(workAnswer(), QStringList{QStringLiteral("Bilancia IP -hide")});
}

}  // namespace
}  // namespace talvero::test
