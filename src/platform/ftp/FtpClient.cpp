#include "platform/ftp/FtpClient.h"

#include "platform/files/NativePath.h"
#include "platform/ftp/CurlLibrary.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QUrl>
#include <cstdio>

namespace talvero::ftp {

namespace {
// Our own codes for a local file that cannot be read and for a libcurl that cannot be loaded
// (libcurl's codes are below 100).
constexpr int kLocalFileError = 1001;
constexpr int kLibraryError = 1002;

// "\A\B\" -> "A/B": the folder as a path below the login folder, each part escaped.
QString remotePath(const QString& folder)
{
    QStringList parts;
    for (const QString& p :
         QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parts << QString::fromLatin1(QUrl::toPercentEncoding(p));
    return parts.join(QLatin1Char('/'));
}

size_t keepReply(char* data, size_t size, size_t count, void* target)
{
    QByteArray line(data, static_cast<qsizetype>(size * count));
    if (!line.trimmed().isEmpty())
        *static_cast<QString*>(target) = QString::fromLatin1(line.trimmed());
    return size * count;
}

size_t readFile(char* buffer, size_t size, size_t count, void* file)
{
    return std::fread(buffer, size, count, static_cast<std::FILE*>(file));
}
}  // namespace

struct FtpClient::Handle {
    const CurlLibrary* api = nullptr;  // loaded by the first connect
    QString loadError;
    CURL* curl = nullptr;
    ~Handle()
    {
        if (curl)
            api->easyCleanup(curl);
    }
};

FtpClient::FtpClient() : handle_(std::make_unique<Handle>()) {}
FtpClient::~FtpClient() = default;

QString FtpClient::lastErrorText() const
{
    if (lastError_ == kLocalFileError)
        return QStringLiteral("File locale non leggibile");
    if (lastError_ == kLibraryError)
        return handle_->loadError;
    return QString::fromLatin1(handle_->api->easyStrerror(static_cast<CURLcode>(lastError_)));
}

QString FtpClient::url(const QString& path) const { return QStringLiteral("ftp://") + host_ + QLatin1Char('/') + path; }

// One libcurl transfer on the session's handle (the control connection stays open between them).
bool FtpClient::perform(const QString& path, bool upload, const QString& quote, const QString& localPath)
{
    const CurlLibrary& api = *handle_->api;
    CURL* curl = handle_->curl;
    api.easyReset(curl);
    const QByteArray address = url(path).toUtf8();
    const QByteArray user = user_.toLatin1();
    const QByteArray password = password_.toLatin1();
    api.easySetopt(curl, CURLOPT_URL, address.constData());
    api.easySetopt(curl, CURLOPT_USERNAME, user.constData());
    api.easySetopt(curl, CURLOPT_PASSWORD, password.constData());
    api.easySetopt(curl, CURLOPT_FTPPORT, "-");  // active transfers
    api.easySetopt(curl, CURLOPT_TRANSFERTEXT, 0L);  // binary
    api.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    api.easySetopt(curl, CURLOPT_HEADERFUNCTION, &keepReply);
    api.easySetopt(curl, CURLOPT_HEADERDATA, &lastResponse_);
    curl_slist* commands = nullptr;
    if (!quote.isEmpty()) {
        const QByteArray command = quote.toLatin1();
        commands = api.slistAppend(commands, command.constData());
        api.easySetopt(curl, CURLOPT_QUOTE, commands);
    }
    std::FILE* file = nullptr;
    if (upload) {
        file = std::fopen(QFile::encodeName(localPath).constData(), "rb");
        if (!file) {
            lastError_ = kLocalFileError;
            serverRefused_ = false;
            return false;
        }
        api.easySetopt(curl, CURLOPT_UPLOAD, 1L);
        api.easySetopt(curl, CURLOPT_READFUNCTION, &readFile);
        api.easySetopt(curl, CURLOPT_READDATA, file);
    } else {
        api.easySetopt(curl, CURLOPT_NOBODY, 1L);
    }
    const CURLcode code = api.easyPerform(curl);
    if (file)
        std::fclose(file);
    api.slistFreeAll(commands);
    long reply = 0;
    api.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    lastError_ = code;
    serverRefused_ = code != CURLE_OK && reply >= 400;
    return code == CURLE_OK;
}

bool FtpClient::connect(const QString& host, const QString& user, const QString& password)
{
    if (!handle_->api && !(handle_->api = LoadCurl(handle_->loadError))) {
        lastError_ = kLibraryError;
        serverRefused_ = false;
        return false;
    }
    if (!handle_->curl)
        handle_->curl = handle_->api->easyInit();
    host_ = host.trimmed();
    user_ = user;
    password_ = password;
    current_.clear();
    entryPath_.clear();
    if (!handle_->curl || !perform({}, false, {}, {}))
        return false;
    char* entry = nullptr;
    if (handle_->api->easyGetinfo(handle_->curl, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry)
        entryPath_ = QString::fromLatin1(entry);
    return true;
}

bool FtpClient::setCurrentDirectory(const QString& folder)
{
    const QString path = remotePath(folder);
    if (!perform(path.isEmpty() ? path : path + QLatin1Char('/'), false, {}, {}))
        return false;
    current_ = path;
    return true;
}

bool FtpClient::createDirectory(const QString& folder)
{
    // The command runs wherever the session stands: the folder is named from the login folder.
    QString entry = entryPath_;
    if (!entry.endsWith(QLatin1Char('/')))
        entry += QLatin1Char('/');
    return perform({}, false, QStringLiteral("MKD ") + entry + QUrl::fromPercentEncoding(remotePath(folder).toLatin1()),
                   {});
}

bool FtpClient::putFile(const QString& localPath, const QString& remoteName)
{
    const QString name = QString::fromLatin1(QUrl::toPercentEncoding(remoteName));
    return perform(current_.isEmpty() ? name : current_ + QLatin1Char('/') + name, true, {},
                   files::NativePath(localPath));
}

}  // namespace talvero::ftp
