#pragma once
#include <QString>
#include <curl/curl.h>

namespace talvero::ftp {

// The system's libcurl, loaded the first time an upload needs it, so that a start does not load
// it and its dependencies: the functions the FTP session calls, looked up once, and the library
// initialised once.
struct CurlLibrary {
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    void (*easyReset)(CURL*) = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
};

// The loaded library; none when it cannot be loaded or lacks a function, and then the Italian
// text that says so (the same on every call).
const CurlLibrary* LoadCurl(QString& error);

}  // namespace talvero::ftp
