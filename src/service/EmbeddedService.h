// The operator's platform and the game server in one, inside the game's process, for play without a
// network. It listens on a free port of 127.0.0.1 and keeps its key, salt and database in the folder
// "Service" of the data folder. It logs from threads of its own, so the log must outlive it.
#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include "service/LoopbackServer.h"

namespace service {

// What a client signs its requests with.
struct Credentials {
    // An "RSAKeyValue" element.
    std::string publicKey;
    std::string salt;
};

class EmbeddedService {
public:
    // Only takes the port, and throws if there is none. The rest is done on another thread, and
    // requests wait for it.
    explicit EmbeddedService(const std::filesystem::path& dataFolder);

    // Ends in "/".
    std::string BaseUrl() const { return server.BaseUrl(); }
    // Blocks until the service is ready: up to a second on the first run, when the key is made. Throws
    // if it could not start, and every request is then answered with status 503.
    Credentials GetCredentials() const { return credentials.get(); }

private:
    void Run(const std::stop_token& stop, const std::filesystem::path& folder);

    LoopbackServer server;
    std::promise<Credentials> started;
    std::shared_future<Credentials> credentials = started.get_future();
    // Last, so that it is stopped before what it uses goes.
    std::jthread thread;
};

}  // namespace service
