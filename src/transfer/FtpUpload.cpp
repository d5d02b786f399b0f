/*
 * Sends one picture to an FTP server and hands the outcome back as text. The name is checked
 * first; then the connection, the remote folder and the put follow in that order, and the first
 * step that fails ends the upload with a message box. The result string belongs to the outer
 * function and is passed down by reference, so it still tells how far the upload came when an
 * exception cuts it short.
 */
#include "transfer/FtpUpload.h"

#include "common/ErrorBox.h"
#include "platform/basic/BasicError.h"
#include "platform/files/NativePath.h"
#include "platform/ftp/FtpClient.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"

#include <exception>

namespace talvero::transfer {

namespace {
const QString kTitle = QStringLiteral("Messaggio di Servizio");
const QString kCrLf = QStringLiteral("\r\n");

// Takes the error from the client's own state, so it is called right after the failed step. The
// server's reply goes along only when the server refused; otherwise it is empty and FtpErrorBox
// shows no second box.
void stepFailed(const ftp::FtpClient& client, const QString& context)
{
    FtpErrorBox(client.lastError(), context, client.lastErrorText(),
                client.serverRefused() ? client.lastResponse() : QString());
}

// A name that could leave the pictures' folder, on either side, is not a picture name.
bool safeName(const QString& name)
{
    // The colon keeps out drive forms such as "C:a.jpg". The test for ".." is a plain search, so
    // "a..b.jpg" is refused as well.
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QStringLiteral("..")) && !name.contains(QLatin1Char(':'));
}

bool hasControl(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 32)
            return true;
    return false;
}

QString upload(ftp::FtpClient& client, const QString& name, QString& result)
{
    const auto& s = settings::setup();
    QString host = s.FTP_Server;
    bool connected = client.connect(host, QStringLiteral("anonymous"), s.FTP_Password);
    // The host variable moves with the second attempt, so the error text and the result name the
    // server tried last.
    if (!connected && !s.FTP_Server_Backup.trimmed().isEmpty()) {
        host = s.FTP_Server_Backup;
        connected = client.connect(host, QStringLiteral("anonymous"), s.FTP_Password);
    }
    if (!connected) {
        stepFailed(client, QStringLiteral("Impossibile connettersi a FTP server ") + host + kCrLf);
        return result;
    }
    // A folder setting holding line breaks could add FTP commands of its own.
    if (hasControl(s.FTP_Percorso)) {
        FtpErrorBox(0, QStringLiteral("FtpSetCurrentDirectory"), QStringLiteral("Cartella remota non valida"), {});
        return result;
    }
    // The folder is created only when it cannot be entered, and creating it does not enter it,
    // hence the second change of directory.
    if (!client.setCurrentDirectory(s.FTP_Percorso)) {
        if (!client.createDirectory(s.FTP_Percorso)) {
            stepFailed(client, QStringLiteral("FtpCreateDirectory"));
            return result;
        }
        if (!client.setCurrentDirectory(s.FTP_Percorso)) {
            stepFailed(client, QStringLiteral("FtpSetCurrentDirectory"));
            return result;
        }
    }
    QString folder = s.Immagini_Destinazione;
    if (!folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('\\');
    // From here on a failure concerns this picture alone: "-1" gives way to "" before the put, so
    // an exception thrown during the put also yields "".
    result.clear();
    if (client.putFile(files::NativePath(folder + name), name))
        result = host;
    else
        stepFailed(client,
                   QStringLiteral("Impossibile trasferire ") + folder + name + QStringLiteral(" su FTP server"));
    return result;
}

// "<number> - <description>" under the procedure's name.
common::ErrorBoxForm uploadFailure()
{
    return common::ErrorBoxForm::Dashed().titled(QStringLiteral("fTrasferimentoFTP()"));
}
}  // namespace

void FtpErrorBox(int32_t code, const QString& context, const QString& text, const QString& serverReply)
{
    const common::ErrorBoxForm form = common::ErrorBoxForm::Plain()
                                          .joinedBy(kCrLf + QStringLiteral("error code: "), QStringLiteral(" Message: "))
                                          .withButtons(ui::mb::OKOnly | ui::mb::Information)
                                          .titled(kTitle);
    common::Show(form, context, code, text);
    if (!serverReply.isEmpty())
        ui::MsgBox(serverReply, ui::mb::OKOnly | ui::mb::Information, kTitle);
}

QString fTrasferimentoFTP(const QString& name)
{
    if (!safeName(name)) {
        ui::MsgBox(QStringLiteral("Nome di immagine non valido: \"") + name
                       + QStringLiteral("\".\r\nL'immagine non viene trasferita."),
                   ui::mb::OKOnly | ui::mb::Information, kTitle);
        return {};
    }
    QString result = QStringLiteral("-1");
    try {
        ftp::FtpClient client;
        return upload(client, name, result);
    } catch (const basic::BasicError& e) {
        common::Show(uploadFailure(), {}, e);
    } catch (const std::exception& e) {
        common::Show(uploadFailure(), {}, 0, QString::fromLocal8Bit(e.what()));
    }
    return result;
}

}  // namespace talvero::transfer
