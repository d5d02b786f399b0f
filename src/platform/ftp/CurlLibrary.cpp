#include "platform/ftp/CurlLibrary.h"

#include <QLibrary>

namespace talvero::ftp {

namespace {

struct Loaded {
    CurlLibrary functions;
    bool complete = false;
    QString error;
};

// The named function into `function`; the first one missing is named in `missing`.
template <typename Function>
void resolve(QLibrary& library, const char* name, Function& function, QString& missing)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    if (!function && missing.isEmpty())
        missing = QString::fromLatin1(name);
}

Loaded load()
{
    Loaded out;
    // The library's ABI has kept its number 4 since 2006; the file name comes from the platform.
    static QLibrary library(QStringLiteral("curl"), 4);
    if (!library.load()) {
        out.error = QStringLiteral("Libreria libcurl non disponibile, trasferimento FTP impossibile: ")
            + library.errorString();
        return out;
    }
    CurlLibrary& f = out.functions;
    CURLcode (*globalInit)(long) = nullptr;
    QString missing;
    resolve(library, "curl_global_init", globalInit, missing);
    resolve(library, "curl_easy_init", f.easyInit, missing);
    resolve(library, "curl_easy_cleanup", f.easyCleanup, missing);
    resolve(library, "curl_easy_reset", f.easyReset, missing);
    resolve(library, "curl_easy_setopt", f.easySetopt, missing);
    resolve(library, "curl_easy_perform", f.easyPerform, missing);
    resolve(library, "curl_easy_getinfo", f.easyGetinfo, missing);
    resolve(library, "curl_easy_strerror", f.easyStrerror, missing);
    resolve(library, "curl_slist_append", f.slistAppend, missing);
    resolve(library, "curl_slist_free_all", f.slistFreeAll, missing);
    if (!missing.isEmpty()) {
        out.error = QStringLiteral("Libreria libcurl non utilizzabile (manca la funzione ") + missing
            + QStringLiteral("), trasferimento FTP impossibile");
        return out;
    }
    if (const CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        out.error = QStringLiteral("Libreria libcurl non inizializzata, trasferimento FTP impossibile: ")
            + QString::fromLatin1(f.easyStrerror(code));
        return out;
    }
    out.complete = true;
    return out;
}

}  // namespace

const CurlLibrary* LoadCurl(QString& error)
{
    static const Loaded loaded = load();  // once, whichever thread asks first
    error = loaded.error;
    return loaded.complete ? &loaded.functions : nullptr;
}

}  // namespace talvero::ftp
