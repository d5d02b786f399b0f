#pragma once
#include <QString>
#include <cstdint>

namespace talvero::transfer {

// Uploads one picture of the picture keys (the same name locally, in Immagini_Destinazione, and
// remotely, in FTP_Percorso) over an anonymous login with FTP_Password, to FTP_Server or, when
// that cannot be had, to FTP_Server_Backup. The result: the host that took the file; "" when the
// put failed (the picture is left out); "-1" when no connection or remote folder was had (no
// further picture of the batch is uploaded). A name holding a path separator or ".." is refused
// with "", before any connection.
QString fTrasferimentoFTP(const QString& name);

// The FTP error box: the context, the code and its text; when the server refused, a second box
// with the server's last reply.
void FtpErrorBox(int32_t code, const QString& context, const QString& text, const QString& serverReply);

}  // namespace talvero::transfer
