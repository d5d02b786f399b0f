#pragma once
#include <QString>
#include <memory>

namespace talvero::ftp {

// One FTP session over libcurl, in the steps the picture upload takes: log in, change or create
// the remote folder, put a file in binary, with active transfers. Each step returns false on
// failure and leaves its code and the server's last reply to read. The password is only handed
// to libcurl: never logged, never part of a message.
class FtpClient final {
public:
    FtpClient();
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    // Logs in on `host` ("name" or "name:port"; the FTP port when none is given).
    bool connect(const QString& host, const QString& user, const QString& password);
    // Remote folders are written the Windows way ("\IMMAGINI\"); "\" is the login folder.
    bool setCurrentDirectory(const QString& folder);
    bool createDirectory(const QString& folder);
    // Puts the local file under `remoteName` into the current folder.
    bool putFile(const QString& localPath, const QString& remoteName);

    int lastError() const { return lastError_; }
    // libcurl's text of the last code.
    QString lastErrorText() const;
    // The server's last reply line, and whether the last failure was the server's refusal.
    const QString& lastResponse() const { return lastResponse_; }
    bool serverRefused() const { return serverRefused_; }

private:
    struct Handle;
    bool perform(const QString& path, bool upload, const QString& quote, const QString& localPath);
    QString url(const QString& path) const;

    std::unique_ptr<Handle> handle_;
    QString host_;
    QString user_;
    QString password_;
    QString current_;
    QString entryPath_;  // the login folder, as the server named it
    int lastError_ = 0;
    QString lastResponse_;
    bool serverRefused_ = false;
};

}  // namespace talvero::ftp
