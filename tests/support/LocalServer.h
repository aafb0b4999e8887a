// An HTTP or HTTPS server on a free port of 127.0.0.1, answering from threads of its own.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace test {

class LocalServer {
public:
    // The server's routes must be set already, and it must outlive this.
    explicit LocalServer(httplib::Server& server)
        : server(server),
          port(server.bind_to_any_port("127.0.0.1")),
          thread([&server] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    ~LocalServer() { server.stop(); }

    std::string Url(const std::string& path, const std::string& origin = "http://127.0.0.1") const {
        return origin + ":" + std::to_string(port) + path;
    }

private:
    httplib::Server& server;
    int port;
    std::jthread thread;
};

}  // namespace test
