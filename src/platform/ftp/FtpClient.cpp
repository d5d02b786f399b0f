#include "platform/ftp/FtpClient.h"

#include "platform/files/NativePath.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QUrl>
#include <cstdio>
#include <curl/curl.h>
#include <mutex>

namespace talvero::ftp {

namespace {
// Our own code for a local file that cannot be read (libcurl's codes are below 100).
constexpr int kLocalFileError = 1001;

void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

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
    CURL* curl = nullptr;
    ~Handle()
    {
        if (curl)
            curl_easy_cleanup(curl);
    }
};

FtpClient::FtpClient() : handle_(std::make_unique<Handle>()) { globalInit(); }
FtpClient::~FtpClient() = default;

QString FtpClient::lastErrorText() const
{
    if (lastError_ == kLocalFileError)
        return QStringLiteral("File locale non leggibile");
    return QString::fromLatin1(curl_easy_strerror(static_cast<CURLcode>(lastError_)));
}

QString FtpClient::url(const QString& path) const { return QStringLiteral("ftp://") + host_ + QLatin1Char('/') + path; }

// One libcurl transfer on the session's handle (the control connection stays open between them).
bool FtpClient::perform(const QString& path, bool upload, const QString& quote, const QString& localPath)
{
    CURL* curl = handle_->curl;
    curl_easy_reset(curl);
    const QByteArray address = url(path).toUtf8();
    const QByteArray user = user_.toLatin1();
    const QByteArray password = password_.toLatin1();
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");  // active transfers
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);  // binary
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &keepReply);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &lastResponse_);
    curl_slist* commands = nullptr;
    if (!quote.isEmpty()) {
        const QByteArray command = quote.toLatin1();
        commands = curl_slist_append(commands, command.constData());
        curl_easy_setopt(curl, CURLOPT_QUOTE, commands);
    }
    std::FILE* file = nullptr;
    if (upload) {
        file = std::fopen(QFile::encodeName(localPath).constData(), "rb");
        if (!file) {
            lastError_ = kLocalFileError;
            serverRefused_ = false;
            return false;
        }
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, &readFile);
        curl_easy_setopt(curl, CURLOPT_READDATA, file);
    } else {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    }
    const CURLcode code = curl_easy_perform(curl);
    if (file)
        std::fclose(file);
    curl_slist_free_all(commands);
    long reply = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    lastError_ = code;
    serverRefused_ = code != CURLE_OK && reply >= 400;
    return code == CURLE_OK;
}

bool FtpClient::connect(const QString& host, const QString& user, const QString& password)
{
    if (!handle_->curl)
        handle_->curl = curl_easy_init();
    host_ = host.trimmed();
    user_ = user;
    password_ = password;
    current_.clear();
    entryPath_.clear();
    if (!handle_->curl || !perform({}, false, {}, {}))
        return false;
    char* entry = nullptr;
    if (curl_easy_getinfo(handle_->curl, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry)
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
