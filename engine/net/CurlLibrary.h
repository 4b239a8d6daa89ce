#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

// libcurl, loaded when the first address is checked or fetched rather than with the game:
// it pulls in about two dozen libraries (TLS, LDAP, Kerberos, SSH) that cost the start-up
// 10 ms and keep 5 MB resident, and a child's session mostly never goes online.
struct CurlLibrary {
    CURLcode (*global_init)(long flags) = nullptr;
    void (*global_cleanup)() = nullptr;
    CURLU* (*url)() = nullptr;
    void (*url_cleanup)(CURLU* url) = nullptr;
    CURLUcode (*url_get)(const CURLU* url, CURLUPart part, char** text, unsigned int flags) = nullptr;
    CURLUcode (*url_set)(CURLU* url, CURLUPart part, const char* text, unsigned int flags) = nullptr;
    void (*free)(void* text) = nullptr;
    CURL* (*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL* curl) = nullptr;
    CURLcode (*easy_setopt)(CURL* curl, CURLoption option, ...) = nullptr;
    CURLcode (*easy_perform)(CURL* curl) = nullptr;
    CURLcode (*easy_getinfo)(CURL* curl, CURLINFO info, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode code) = nullptr;

    // Loaded once and kept for the rest of the run (as a linked library would be); null, with
    // the reason in why, when it cannot be loaded.
    static const CurlLibrary* Get(std::string* why = nullptr);
};

} // namespace engine
