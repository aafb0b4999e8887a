// The handle to a request under way. Its holder asks it each frame whether the reply is there;
// dropping it aborts the transfer. It may outlive its client.
#pragma once

#include <memory>

#include "platform/HttpResponse.h"

namespace platform {

class HttpExchange;

class HttpTransfer {
public:
    // A handle to nothing, like one that was moved from, is never done.
    HttpTransfer() = default;
    HttpTransfer(HttpTransfer&&) = default;
    HttpTransfer& operator=(HttpTransfer&&) = default;

    bool IsDone() const { return Response().outcome != RequestResult::InProgress; }
    // Lives as long as this handle.
    const HttpResponse& Response() const;

private:
    friend class HttpClient;
    explicit HttpTransfer(std::shared_ptr<HttpExchange> exchange) : exchange(std::move(exchange)) {}

    std::shared_ptr<HttpExchange> exchange;
};

}  // namespace platform
