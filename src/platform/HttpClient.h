// Sends HTTP and HTTPS requests without holding up the frame. Certificates are checked, no other
// protocol is spoken even when redirected, and the device's own addresses never go through a proxy.
// A failed transfer is a response, not an exception. A client and its transfers belong to one thread.
#pragma once

#include <memory>
#include <vector>

#include "platform/HttpRequest.h"
#include "platform/HttpResponse.h"
#include "platform/HttpTransfer.h"

namespace platform {

class HttpClient {
public:
    // The main thread's client.
    static HttpClient& Shared();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The transfer is done in a later Poll, never inside this call.
    [[nodiscard]] HttpTransfer Send(HttpRequest request);
    // Once a frame.
    void Poll();
    // Blocks until the reply is there or the request's time-out has passed.
    HttpResponse Fetch(HttpRequest request);

    // Makes scripted play repeatable. Each transfer sent from now on is carried out whole inside the
    // Poll that comes this many after it, so that a server sees the requests in the order of sending
    // and always in the same frame. Zero turns it off.
    void SetFixedLatency(int polls) { fixedLatency = polls; }

    // Ends every open transfer with a ConnectionError and closes the connections kept for reuse,
    // which a server would wait for when it shuts down. The client can still be used afterwards.
    void Close();

private:
    class Connections;

    // Made at the first request, because setting up curl and TLS would slow the game's start.
    Connections& Connect();

    std::unique_ptr<Connections> connections;
    std::vector<std::weak_ptr<HttpExchange>> open;
    int fixedLatency = 0;
};

}  // namespace platform
