/*
 * Runs transfers on one curl multi handle, driven by Poll. Send starts an exchange and keeps only
 * a weak reference to it, so the caller's handle decides how long it lives. An exchange may end
 * earlier, but its holder sees that only once Poll or Close marks it as reported.
 */
#include "platform/HttpClient.h"

#include <stdexcept>

#include "platform/HttpExchange.h"

namespace platform {

class HttpClient::Connections {
public:
    Connections() {
        // A static local, so the library is set up once per process, however many clients there
        // are, and a failure is remembered.
        static const CURLcode STARTED = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (STARTED == CURLE_OK) multi.reset(curl_multi_init());
        if (!multi) throw std::runtime_error("the HTTP library cannot start");
    }

    void Begin(HttpExchange& exchange) { exchange.Begin(multi.get()); }
    void Drive() { HttpExchange::Drive(multi.get()); }

    void CarryOut(HttpExchange& exchange) {
        constexpr int LONGEST_WAIT_MS = 100;
        Begin(exchange);
        // Drives before the first wait, since an exchange that failed in Begin has already ended.
        // The wait ends early when there is network activity.
        for (Drive(); !exchange.HasEnded(); Drive()) {
            curl_multi_poll(multi.get(), nullptr, 0, LONGEST_WAIT_MS, nullptr);
        }
    }

private:
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
};

HttpClient& HttpClient::Shared() {
    static HttpClient shared;
    return shared;
}

HttpClient::HttpClient() = default;

// Transfers may outlive the client, so they have to leave the multi handle before it is freed.
HttpClient::~HttpClient() {
    Close();
}

HttpTransfer HttpClient::Send(HttpRequest request) {
    auto exchange = std::make_shared<HttpExchange>(std::move(request));
    open.push_back(exchange);
    if (fixedLatency > 0) {
        exchange->pollsLeft = fixedLatency;
    } else {
        Connect().Begin(*exchange);
    }
    return HttpTransfer(std::move(exchange));
}

void HttpClient::Poll() {
    if (open.empty()) return;
    Connect().Drive();
    for (const auto& entry : open) {
        const auto exchange = entry.lock();
        if (!exchange) continue;
        // With a latency of 2, the first Poll counts down to 1 and the second reaches 0 and blocks
        // here until the transfer has ended.
        if (exchange->pollsLeft && --*exchange->pollsLeft == 0) Connect().CarryOut(*exchange);
        exchange->reported = exchange->HasEnded();
    }
    // Drops exchanges whose handle is gone and those whose end has now been shown.
    std::erase_if(open, [](const auto& entry) { return entry.expired() || entry.lock()->reported; });
}

// Ignores the fixed latency. Other open transfers on the same multi handle move on meanwhile, but
// are reported only by the next Poll.
HttpResponse HttpClient::Fetch(HttpRequest request) {
    HttpExchange exchange(std::move(request));
    Connect().CarryOut(exchange);
    return exchange.Response();
}

void HttpClient::Close() {
    for (const auto& entry : std::exchange(open, {})) {
        const auto exchange = entry.lock();
        if (!exchange) continue;
        exchange->Fail("The request was aborted");
        exchange->reported = true;
    }
    // Comes after the loop, because Fail takes each exchange out of the multi handle, which must
    // still exist then.
    connections.reset();
}

HttpClient::Connections& HttpClient::Connect() {
    if (!connections) connections = std::make_unique<Connections>();
    return *connections;
}

}  // namespace platform
