#pragma once

#include "engine/net/HttpLimits.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

// Downloads over HTTPS (plain HTTP only to this machine's loopback address, for tests), each on
// a thread of its own, so a slow or hanging server never holds up a frame. Every download is
// bounded in time and size, follows no redirect and sends nothing about the device or the user:
// no cookies, a fixed user agent.
class HttpClient {
public:
    using Limits = HttpLimits;

    struct Answer {
        bool ok = false;   // a 2xx answer whose whole body arrived within the limits
        long status = 0;   // the HTTP status, 0 when none came
        std::string body;  // what arrived (empty unless ok)
        std::string error; // one line saying what went wrong, empty when ok
    };

    // One download. Destroying it stops the download and waits for its thread.
    class Request {
    public:
        ~Request();
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;

        bool Done() const { return _done.load(std::memory_order_acquire); }
        // Valid once Done.
        Answer& Result() { return _answer; }
        const std::string& Url() const { return _url; }

    private:
        friend class HttpClient;
        Request(std::string url, Limits limits, std::string userAgent);
        void Run(std::stop_token stop);

        std::string _url;
        Limits _limits;
        std::string _userAgent;
        Answer _answer;
        std::atomic<bool> _done{false};
        std::jthread _thread; // last: it starts once every other member is made
    };

    explicit HttpClient(std::string userAgent = "sorting-game");
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a download. Null, with the reason in `why`, for an address that may not be fetched.
    std::unique_ptr<Request> Get(const std::string& url, Limits limits, std::string* why = nullptr) const;

    // Why the address may not be fetched (not https, plain http to another machine, not an
    // address at all), or nothing when it may.
    static std::optional<std::string> AddressFault(std::string_view url);

private:
    std::string _userAgent;
};

} // namespace engine
