/*
 * Fetches web addresses through libcurl, each on a thread of its own. Get checks the address and
 * creates a Request, whose thread enters Run; libcurl calls Write and Progress from inside the
 * transfer, and they report back through a shared Transfer. Run turns the outcome into an Answer
 * and then sets _done. Another thread must see _done true, with acquire ordering, before it reads
 * _answer.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/CurlLibrary.h"

#include <memory>
#include <string>
#include <utility>

namespace engine {

namespace {

// The deleters carry the function table, because libcurl is reached only through its pointers.
struct CurlUrlFree {
    const CurlLibrary* curl;
    void operator()(CURLU* url) const { curl->url_cleanup(url); }
};
struct CurlEasyFree {
    const CurlLibrary* curl;
    void operator()(CURL* easy) const { curl->easy_cleanup(easy); }
};
struct CurlTextFree {
    const CurlLibrary* curl;
    void operator()(char* text) const { curl->free(text); }
};

// Gives an empty string when the part is absent. The text belongs to libcurl's allocator, so it is
// copied into the result and released with libcurl's own free.
std::string Part(const CurlLibrary& curl, CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl.url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    const std::unique_ptr<char, CurlTextFree> owned(text, {&curl});
    return text;
}

bool IsLoopback(const std::string& host) {
    return host == "localhost" || host == "[::1]" || host == "::1" || host.starts_with("127.");
}

// What the write and progress callbacks share with the download.
struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::stop_token stop;
};

// Taking fewer bytes than offered makes libcurl abort. The check comes before the append, so body
// never exceeds maxBytes: with a limit of 100 and 90 held, a block of 20 is refused whole.
std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0; // stops the download
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// libcurl also calls this while no data arrives, so a stop request gets through on a stalled
// connection. A nonzero result aborts the transfer. total is 0 while the size is unknown; Write
// then enforces the limit alone.
int Progress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    if (transfer.stop.stop_requested()) return 1;
    // A server that announces more than the limit is not waited for.
    if (total > 0 && static_cast<std::size_t>(total) > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 1;
    }
    return 0;
}

} // namespace

HttpClient::HttpClient(std::string userAgent) : _userAgent(std::move(userAgent)) {
    // Counted and thread-safe in the libcurl we build on.
    if (const CurlLibrary* curl = CurlLibrary::Get()) curl->global_init(CURL_GLOBAL_DEFAULT);
}

// Balances the constructor's global_init. Requests keep no link to the client, so the owner must
// end them before it goes.
HttpClient::~HttpClient() {
    if (const CurlLibrary* curl = CurlLibrary::Get()) curl->global_cleanup();
}

// Gives nullopt for an address that may be fetched, otherwise the reason for refusing it. Https
// passes for a named server, while plain http passes only for a loopback host.
std::optional<std::string> HttpClient::AddressFault(std::string_view address) {
    std::string missing;
    const CurlLibrary* curl = CurlLibrary::Get(&missing);
    if (!curl) return missing;
    const std::unique_ptr<CURLU, CurlUrlFree> url(curl->url(), {curl});
    if (!url) return "out of memory";
    // A string_view need not end in a null character, which libcurl's text argument needs.
    const std::string text(address);
    if (text.empty()) return "the address is empty";
    // Without flags libcurl does not guess a scheme, so a bare host name fails here.
    if (curl->url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return "it is not a web address";
    const std::string scheme = Part(*curl, url.get(), CURLUPART_SCHEME);
    const std::string host = Part(*curl, url.get(), CURLUPART_HOST);
    if (host.empty()) return "it names no server";
    if (scheme == "https") return std::nullopt;
    if (scheme == "http") {
        if (IsLoopback(host)) return std::nullopt;
        return "plain http is only used for this machine's own address; use https";
    }
    return "only https addresses are fetched";
}

std::unique_ptr<HttpClient::Request> HttpClient::Get(const std::string& url, Limits limits, std::string* why) const {
    if (auto fault = AddressFault(url)) {
        if (why) *why = *fault;
        return nullptr;
    }
    return std::unique_ptr<Request>(new Request(url, limits, _userAgent));
}

// The thread starts during construction and uses the other members, so _thread must be declared
// after them all: members are initialised in declaration order, whatever this list says.
HttpClient::Request::Request(std::string url, Limits limits, std::string userAgent)
    : _url(std::move(url)), _limits(limits), _userAgent(std::move(userAgent)),
      _thread([this](std::stop_token stop) { Run(std::move(stop)); }) {}

HttpClient::Request::~Request() {
    // Makes Progress abort the transfer at its next call. The join then waits for Run, which still
    // uses this object, so destruction can block for a moment.
    _thread.request_stop();
    if (_thread.joinable()) _thread.join();
}

void HttpClient::Request::Run(std::stop_token stop) {
    Answer answer;
    Transfer transfer;
    transfer.maxBytes = _limits.maxBytes;
    transfer.stop = stop;
    // Loaded already: Get checked the address with it.
    const CurlLibrary* library = CurlLibrary::Get(&answer.error);
    // If the library is missing, Get has already filled in the error, curl stays null and its
    // deleter is not called.
    const std::unique_ptr<CURL, CurlEasyFree> curl(library ? library->easy_init() : nullptr, {library});
    if (library && !curl) {
        answer.error = "cannot start a download";
    } else if (library) {
        // Starts empty, so that empty text after a failure means libcurl gave no detail and the
        // general text for the code is used.
        char message[CURL_ERROR_SIZE] = {};
        CURL* c = curl.get();
        // The options are variadic, so numbers must be passed as long. Redirects stay off: only
        // the checked address is fetched, and a 301 ends as an error. NOSIGNAL keeps libcurl's
        // timeouts off process signals, which do not suit threads. NOPROGRESS must be 0 for
        // Progress to be called.
        const auto set = library->easy_setopt;
        set(c, CURLOPT_URL, _url.c_str());
        set(c, CURLOPT_PROTOCOLS_STR, "http,https");
        set(c, CURLOPT_FOLLOWLOCATION, 0L);
        set(c, CURLOPT_NOSIGNAL, 1L);
        set(c, CURLOPT_TIMEOUT_MS, static_cast<long>(_limits.timeout.count()));
        set(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_limits.timeout.count()));
        set(c, CURLOPT_USERAGENT, _userAgent.c_str());
        set(c, CURLOPT_ERRORBUFFER, message);
        set(c, CURLOPT_WRITEFUNCTION, &Write);
        set(c, CURLOPT_WRITEDATA, &transfer);
        set(c, CURLOPT_NOPROGRESS, 0L);
        set(c, CURLOPT_XFERINFOFUNCTION, &Progress);
        set(c, CURLOPT_XFERINFODATA, &transfer);
        const CURLcode code = library->easy_perform(c);
        library->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.status);
        // The order matters: aborts by Write or Progress also come back as libcurl errors, so the
        // specific causes are tested before the general code. A stop requested just as a transfer
        // succeeds still counts as stopped.
        if (transfer.tooLarge) {
            answer.error = "the answer is larger than " + std::to_string(_limits.maxBytes) + " bytes";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            answer.error = "no answer within " + std::to_string(_limits.timeout.count()) + " ms";
        } else if (stop.stop_requested()) {
            answer.error = "stopped";
        } else if (code != CURLE_OK) {
            answer.error = message[0] ? message : library->easy_strerror(code);
        } else if (answer.status < 200 || answer.status > 299) {
            answer.error = "the server answered " + std::to_string(answer.status);
        } else {
            // Only a 2xx answer hands over its body; the text of an error page is dropped.
            answer.ok = true;
            answer.body = std::move(transfer.body);
        }
    }
    // The answer must be complete before the flag is set: the release store makes it visible to a
    // thread that loads _done with acquire.
    _answer = std::move(answer);
    _done.store(true, std::memory_order_release);
}

} // namespace engine
