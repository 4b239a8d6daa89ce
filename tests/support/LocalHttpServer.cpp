/*
 * Answers HTTP requests on the loopback interface from a table of routes. One thread accepts
 * connections and starts a further thread for each, which reads the request, records its path and
 * sends the route's answer. The mutex guards the routes and the recorded paths, and a pipe wakes
 * all the waiting threads on shutdown.
 */
#include "tests/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace test {

LocalHttpServer::LocalHttpServer() {
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    if (_listener < 0) throw std::runtime_error("no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname reads the choice back after the bind.
    address.sin_port = 0;
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(_listener, 16) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    socklen_t length = sizeof address;
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    if (pipe(_wake) != 0) throw std::runtime_error("no pipe");
    // Started last, because Run needs the listener and the pipe.
    _thread = std::thread([this] { Run(); });
}

LocalHttpServer::~LocalHttpServer() {
    _stopping = true;
    const char byte = 0;
    // Nobody reads this byte, so the pipe stays readable and wakes every poll, not just one.
    [[maybe_unused]] const auto written = write(_wake[1], &byte, 1);
    // Joined before the clients, since this thread is the one that adds to `_clients`.
    _thread.join();
    for (std::thread& client : _clients) client.join();
    close(_listener);
    close(_wake[0]);
    close(_wake[1]);
}

void LocalHttpServer::Serve(const std::string& path, Route route) {
    std::lock_guard lock(_mutex);
    _routes[path] = std::move(route);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<std::string> LocalHttpServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

void LocalHttpServer::Run() {
    while (!_stopping) {
        pollfd waits[2] = {{_listener, POLLIN, 0}, {_wake[0], POLLIN, 0}};
        if (poll(waits, 2, -1) <= 0) continue;
        if (waits[1].revents) break;
        const int client = accept(_listener, nullptr, nullptr);
        if (client < 0) continue;
        _clients.emplace_back([this, client] { Answer(client); });
    }
}

void LocalHttpServer::Answer(int client) {
    std::string request;
    char buffer[4096];
    // Reads up to the blank line that ends the headers. A silence of 5 s, a closed connection or a
    // shutdown ends the wait early, and what has arrived is used.
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd waits[2] = {{client, POLLIN, 0}, {_wake[0], POLLIN, 0}};
        if (poll(waits, 2, 5000) <= 0 || waits[1].revents) break;
        const ssize_t got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4,
    // "/a". Without two spaces it is empty.
    const std::size_t start = request.find(' ');
    const std::size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    const std::string path = end == std::string::npos ? std::string() : request.substr(start + 1, end - start - 1);
    Route route{404, "not found", false};
    {
        std::lock_guard lock(_mutex);
        _requests.push_back(path);
        // Copied, so the lock is not held while hanging or sending.
        if (auto it = _routes.find(path); it != _routes.end()) route = it->second;
    }
    if (route.hang) {
        pollfd wait{_wake[0], POLLIN, 0};
        poll(&wait, 1, -1);
    } else {
        std::string answer = "HTTP/1.1 " + std::to_string(route.status) + " X\r\nContent-Length: " +
                             std::to_string(route.body.size()) + "\r\nConnection: close\r\n\r\n" + route.body;
        std::size_t sent = 0;
        while (sent < answer.size()) {
            // May send only a part, hence the loop; the flag turns a vanished client into an error
            // instead of a SIGPIPE.
            const ssize_t n = send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
    }
    close(client);
}

} // namespace test
