// HTTP on a free port of 127.0.0.1. Every reply has a "Date" header from the device clock and closes its
// connection, so between requests all threads sleep. One thread gathers each request whole before a worker
// answers it, so that slow clients keep nobody waiting; a connection that stays silent for two seconds, or
// whose request has not arrived whole after five, is cut off.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "service/Messages.h"

namespace service {

class LoopbackServer {
public:
    using Handler = std::function<Reply(const Request&)>;

    // A longer body never reaches the handler. This is what bounds a cloud file.
    static constexpr std::size_t MAX_BODY_BYTES = 2 << 20;

    // Takes the port, or throws. Connections queue up until Serve is called.
    LoopbackServer();
    ~LoopbackServer();

    std::string BaseUrl() const;

    // Returns when a stop is asked for, cutting off clients that are still connected. The handler is
    // called on other threads, for one request at a time.
    void Serve(const std::stop_token& stop, const Handler& handler);

private:
    class Listener;

    std::unique_ptr<Listener> listener;
    int port;
};

}  // namespace service
