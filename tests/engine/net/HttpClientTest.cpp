/*
 * Checks which addresses the HTTP client accepts, how its requests end, and which picture headers
 * are accepted by size and format. The request tests talk to a test server on this machine: Get
 * starts a request under given limits, and Wait polls it until it is done before reading the
 * answer. The picture test needs no network, as it builds short headers in memory and passes them
 * to ReadSize.
 */
#include "engine/net/DownloadedPicture.h"
#include "engine/net/HttpClient.h"
#include "tests/support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using engine::HttpClient;

namespace {

// Has no time limit of its own, so it relies on the limits given to Get to end the request. The
// answer is returned by value and stays valid after the request is gone.
HttpClient::Answer Wait(HttpClient::Request& request) {
    while (!request.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return request.Result();
}

TEST(HttpClientTest, OnlyHttpsOrPlainHttpToThisMachineIsFetched) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://news.example.org/a/b/notification.json", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:9/x", true},
        {"http://news.example.org/notification.json", false}, // plain http elsewhere
        {"http://10.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"ftp://example.org/x", false},
        {"javascript:alert(1)", false},
        {"not an address", false},
        {"", false},
    };
    // AddressFault returns a reason for refusing, so an empty result means the address is allowed.
    for (const Case& c : cases) EXPECT_EQ(!HttpClient::AddressFault(c.url).has_value(), c.allowed) << c.url;

    HttpClient client;
    std::string why;
    // A refused address gives no request object at all, and the reason is written to why.
    EXPECT_EQ(client.Get("http://example.org/x", {}, &why), nullptr);
    EXPECT_NE(why.find("https"), std::string::npos) << why;
}

TEST(HttpClientTest, AnswersFromALocalServer) {
    test::LocalHttpServer server;
    server.Serve("/good", {200, "hello", false});
    // Ten times the 1024 * 1024 byte limit set below.
    server.Serve("/big", {200, std::string(10 * 1024 * 1024, 'x'), false});
    server.Serve("/gone", {404, "nope", false});
    server.Serve("/hang", {200, "", true});
    HttpClient client;
    const HttpClient::Limits limits{1024 * 1024, std::chrono::milliseconds(400)};

    struct Case {
        const char* path;
        bool ok;
        const char* body;
        const char* error; // a part of the error line
    };
    // "/missing" was never registered with the server. A failed answer must have an empty body,
    // even for "/gone", where the server did send text.
    const Case cases[] = {
        {"/good", true, "hello", ""},
        {"/gone", false, "", "answered 404"},
        {"/missing", false, "", "answered 404"},
        {"/big", false, "", "larger than 1048576 bytes"},
        {"/hang", false, "", "no answer within 400 ms"},
    };
    for (const Case& c : cases) {
        auto request = client.Get(server.Url(c.path), limits);
        ASSERT_NE(request, nullptr);
        const HttpClient::Answer answer = Wait(*request);
        EXPECT_EQ(answer.ok, c.ok) << c.path;
        EXPECT_EQ(answer.body, c.body) << c.path;
        // An empty expected text is found at position 0 in any string, so the successful case puts
        // no condition on the error line.
        EXPECT_NE(answer.error.find(c.error), std::string::npos) << c.path << ": " << answer.error;
    }
    // A request that is let go while the server hangs stops and takes its thread with it.
    auto hanging = client.Get(server.Url("/hang"), {1024, std::chrono::seconds(30)});
    ASSERT_NE(hanging, nullptr);
    // Lets the request get under way. Its 30 second limit is far off, so reset() has to end it
    // rather than the timeout.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(hanging->Done());
    hanging.reset();
}

TEST(DownloadedPictureTest, TakesOnlySmallPngAndJpegHeaders) {
    auto png = [](int w, int h) {
        std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
        // Width, then height, four bytes each with the high byte first: 640 is 0x280 and is pushed
        // as 0, 0, 2, 0x80.
        for (int v : {w, h})
            for (int shift : {24, 16, 8, 0}) b.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
        return b;
    };
    // Here the height comes before the width, in two bytes each: 800 is 0x320, stored as 3, 0x20.
    auto jpeg = [](int w, int h) {
        return std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8,
                                         static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h & 0xFF),
                                         static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w & 0xFF), 3};
    };
    const std::string svgText = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>";
    const std::vector<std::uint8_t> svg(svgText.begin(), svgText.end());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool taken;
        const char* why;
    };
    // 4096 itself is still accepted and 4097 is not. The cut PNG has a good signature but ends
    // before its size, so it counts as damaged and not as an unknown format.
    const Case cases[] = {
        {"png 640x480", png(640, 480), true, ""},
        {"png 4096x4096", png(4096, 4096), true, ""},
        {"png 4097 wide", png(4097, 10), false, "more than 4096"},
        {"png 0 high", png(10, 0), false, "0 pixels"},
        {"jpeg 800x600", jpeg(800, 600), true, ""},
        {"jpeg 30000x30000", jpeg(30000, 30000), false, "more than 4096"},
        {"png cut short", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0}, false, "damaged"},
        {"svg", svg, false, "not a PNG or JPEG"},
        {"text", {'h', 'i'}, false, "not a PNG or JPEG"},
    };
    for (const Case& c : cases) {
        std::string why;
        const auto size = engine::DownloadedPicture::ReadSize(c.bytes, &why);
        EXPECT_EQ(size.has_value(), c.taken) << c.name;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
    }
}

} // namespace
