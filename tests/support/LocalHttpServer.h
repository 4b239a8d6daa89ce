#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

// A small HTTP server on 127.0.0.1 for tests of real downloads: each path answers with a
// status and a body, or hangs until the server stops (a server that never answers).
class LocalHttpServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        bool hang = false;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void Serve(const std::string& path, Route route);
    int Port() const { return _port; }
    std::string Url(const std::string& path = "") const;
    // The paths asked for, in order.
    std::vector<std::string> Requests() const;

private:
    void Run();
    void Answer(int client);

    int _listener = -1;
    int _port = 0;
    int _wake[2] = {-1, -1}; // written on stop, so a hanging answer and the accept loop end
    mutable std::mutex _mutex;
    std::map<std::string, Route> _routes;
    std::vector<std::string> _requests;
    std::vector<std::thread> _clients;
    std::atomic<bool> _stopping{false};
    std::thread _thread;
};

} // namespace test
