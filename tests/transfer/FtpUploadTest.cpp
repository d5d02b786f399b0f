/*
 * Uploads a picture with fTrasferimentoFTP to FTP servers running on this computer, then checks
 * the returned text, the boxes and the bytes that arrived. The result is the host that took the
 * file, an empty text when just this file was not sent, or "-1" when the connection, the login or
 * the remote folder failed. SetUp resets the settings and writes the picture; a test then names
 * its server in the settings and queues an answer for each box it expects before calling.
 */
#include "platform/ui/Ui.h"
#include "state/Setup.h"
#include "support/LocalFtpServer.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUiScope.h"
#include "transfer/FtpUpload.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace talvero;
using transfer::fTrasferimentoFTP;

namespace {

const QString kPassword = QStringLiteral("negozio@x.it");
// The length is given because the data holds a zero byte, where a plain C string would end. That
// byte, the line ends and FF would also reveal a transfer that treats the picture as text.
const QByteArray kPicture("\x89PNG\r\n\x1a\n\x00\xff tasto", 16);

// A picture in the program folder's IMG (Immagini_Destinazione "C:\IMG\") and local FTP servers
// started as a test needs them.
class FtpUploadTest : public test::ScriptedUiTest {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so the tests do not fail where
        // the Python module is absent.
        if (!test::LocalFtpServer::Available())
            GTEST_SKIP() << "python3-pyftpdlib non installato: manca il server FTP locale dei test";
        auto& s = settings::setup();
        s = settings::Setup{};
        // The drive path stands for the program folder: the picture written below as
        // IMG/tasto1.png is the one the upload finds as C:\IMG\tasto1.png.
        s.Immagini_Destinazione = QStringLiteral("C:\\IMG\\");
        s.FTP_Percorso = QStringLiteral("\\");
        s.FTP_Password = kPassword;
        QDir(folder.path()).mkpath(QStringLiteral("IMG"));
        QFile picture(folder.file(QStringLiteral("IMG/tasto1.png")));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write(kPicture);
    }
    QString startServer(bool refuse = false)
    {
        // All servers of a test serve the same root folder, so the returned host, not the place of
        // the file, tells which one took it.
        servers.push_back(std::make_unique<test::LocalFtpServer>(root.path(), kPassword, refuse));
        // An EXPECT is needed here, as the ASSERT macros only work in functions that return void.
        EXPECT_FALSE(servers.back()->host().isEmpty());
        return servers.back()->host();
    }
    QByteArray uploaded(const QString& path) const
    {
        QFile file(root.filePath(path));
        // A file that never arrived reads as empty and so differs from kPicture.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Gives an empty text when there are fewer boxes than expected, so a check fails instead of
    // reading past the end.
    QString boxText(std::size_t i) { return i < ui->boxes().size() ? ui->boxes()[i].text : QString(); }

    test::ProgramFolder folder;
    QTemporaryDir root;
    // Declared after root, so the servers are destroyed before the folder they serve.
    std::vector<std::unique_ptr<test::LocalFtpServer>> servers;
};

TEST_F(FtpUploadTest, UploadCreatesTheRemoteFolderAndGivesTheHost)
{
    const QString host = startServer();
    settings::setup().FTP_Server = host;
    // The first folder is there, the second is made: the change into the first does not move it.
    QDir(root.path()).mkpath(QStringLiteral("IMMAGINI"));
    settings::setup().FTP_Percorso = QStringLiteral("\\IMMAGINI\\TASTI\\");
    EXPECT_EQ(fTrasferimentoFTP(QStringLiteral("tasto1.png")), host);
    EXPECT_EQ(uploaded(QStringLiteral("IMMAGINI/TASTI/tasto1.png")), kPicture);
    // Once there, the folder is used as it is; a local folder without its final "\" is the same.
    settings::setup().Immagini_Destinazione = QStringLiteral("C:\\IMG");
    // Without this removal the copy from the first upload would satisfy the second check.
    QFile::remove(root.filePath(QStringLiteral("IMMAGINI/TASTI/tasto1.png")));
    EXPECT_EQ(fTrasferimentoFTP(QStringLiteral("tasto1.png")), host);
    EXPECT_EQ(uploaded(QStringLiteral("IMMAGINI/TASTI/tasto1.png")), kPicture);
}

TEST_F(FtpUploadTest, AServerThatRefusesTheLoginLeavesTheFileToTheBackup)
{
    settings::setup().FTP_Server = startServer(true);
    const QString backup = startServer();
    settings::setup().FTP_Server_Backup = backup;
    // The host of the backup is returned, not the one set as FTP_Server.
    EXPECT_EQ(fTrasferimentoFTP(QStringLiteral("tasto1.png")), backup);
    EXPECT_EQ(uploaded(QStringLiteral("tasto1.png")), kPicture);
}

TEST_F(FtpUploadTest, ARefusedLoginIsReportedWithTheServersReplyAndStopsThePictures)
{
    const QString host = startServer(true);
    settings::setup().FTP_Server = host;
    // A backup name of blanks alone counts as no backup.
    settings::setup().FTP_Server_Backup = QStringLiteral("  ");
    // A refused login takes two boxes: the connection message, then the server's own reply, which
    // starts with the FTP code 530.
    ui->answer(ui::mb::OK).answer(ui::mb::OK);
    EXPECT_EQ(fTrasferimentoFTP(QStringLiteral("tasto1.png")), QStringLiteral("-1"));
    ASSERT_EQ(ui->boxes().size(), 2u);
    EXPECT_TRUE(boxText(0).startsWith(QStringLiteral("Impossibile connettersi a FTP server ") + host
                                      + QStringLiteral("\r\n\r\nerror code: 67 Message: ")))
        << boxText(0).toStdString();
    EXPECT_EQ(ui->boxes()[0].title, QStringLiteral("Messaggio di Servizio"));
    EXPECT_EQ(ui->boxes()[0].icon, ui::mb::Information);
    EXPECT_TRUE(boxText(1).startsWith(QStringLiteral("530"))) << boxText(1).toStdString();
    for (const auto& box : ui->boxes())
        EXPECT_FALSE(box.text.contains(kPassword));
}

TEST_F(FtpUploadTest, TheLoginSendsFtpPassword)
{
    settings::setup().FTP_Server = startServer();
    // The server was started with kPassword, so a refusal shows that the login really sends the
    // setting.
    settings::setup().FTP_Password = QStringLiteral("altro@x.it");
    ui->answer(ui::mb::OK).answer(ui::mb::OK);
    EXPECT_EQ(fTrasferimentoFTP(QStringLiteral("tasto1.png")), QStringLiteral("-1"));
}

TEST_F(FtpUploadTest, AnUnreachableServerWithoutBackupIsOneBox)
{
    // Nothing is expected to listen on port 1. With no server there is no reply to show, hence one
    // box instead of two.
    settings::setup().FTP_Server = QStringLiteral("127.0.0.1:1");
    ui->answer(ui::mb::OK);
    EXPECT_EQ(fTrasferimentoFTP(QStringLiteral("tasto1.png")), QStringLiteral("-1"));
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_TRUE(boxText(0).startsWith(QStringLiteral("Impossibile connettersi a FTP server 127.0.0.1:1\r\n")));
}

TEST_F(FtpUploadTest, AReadOnlyFolderRefusesThePutAndTheNewFolder)
{
    settings::setup().FTP_Server = startServer();
    // Entering this folder works and only the put is refused, so the result is the empty text for
    // one lost file.
    settings::setup().FTP_Percorso = QStringLiteral("\\sola-lettura\\");
    ui->answer(ui::mb::OK).answer(ui::mb::OK);
    EXPECT_EQ(fTrasferimentoFTP(QStringLiteral("tasto1.png")), QString());
    EXPECT_TRUE(boxText(0).startsWith(QStringLiteral("Impossibile trasferire C:\\IMG\\tasto1.png su FTP server")));

    // This folder does not exist and cannot be made inside the read-only one. That concerns the
    // pictures as a whole, so the result is "-1".
    settings::setup().FTP_Percorso = QStringLiteral("\\sola-lettura\\nuova\\");
    ui->answer(ui::mb::OK).answer(ui::mb::OK);
    EXPECT_EQ(fTrasferimentoFTP(QStringLiteral("tasto1.png")), QStringLiteral("-1"));
    // The boxes of both calls are counted together: 0 and 1 belong to the put, 2 is the first of
    // the second call.
    EXPECT_TRUE(boxText(2).startsWith(QStringLiteral("FtpCreateDirectory\r\n"))) << boxText(2).toStdString();
}

TEST_F(FtpUploadTest, AMissingLocalFileIsLeftOutNamingItsPath)
{
    settings::setup().FTP_Server = startServer();
    ui->answer(ui::mb::OK);
    EXPECT_EQ(fTrasferimentoFTP(QStringLiteral("manca.png")), QString());
    ASSERT_EQ(ui->boxes().size(), 1u);
    // The box gives the path in the form of the setting, not the real place in the test's folder.
    EXPECT_TRUE(boxText(0).startsWith(QStringLiteral("Impossibile trasferire C:\\IMG\\manca.png su FTP server")));
}

TEST_F(FtpUploadTest, ANameThatLeavesThePicturesFolderIsRefusedWithoutConnecting)
{
    // The unreachable address is the proof: an attempt to connect would end in "-1" and the
    // connection message.
    settings::setup().FTP_Server = QStringLiteral("127.0.0.1:1");
    // The names cover a step up with a backslash, a forward slash inside the name, and the parent
    // folder by itself.
    for (const QString& name : {QStringLiteral("..\\TALVERO.INI"), QStringLiteral("a/b.png"), QStringLiteral("..")}) {
        ui->answer(ui::mb::OK);
        EXPECT_EQ(fTrasferimentoFTP(name), QString()) << name.toStdString();
        EXPECT_TRUE(ui->boxes().back().text.startsWith(QStringLiteral("Nome di immagine non valido")));
    }
}

}  // namespace
