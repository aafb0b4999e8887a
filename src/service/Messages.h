// A request and its reply, as far as the service cares about them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace service {

// It only points into what was received, and is good until it has been answered.
struct Request {
    std::string_view method;
    std::string_view path;
    // As on the wire: the query if there is one, and otherwise the body.
    std::string_view parameters;
    // The part "file" of a multipart body.
    std::string_view file;
};

struct Reply {
    static constexpr int OK = 200;
    static constexpr int NOT_FOUND = 404;
    static constexpr int LENGTH_REQUIRED = 411;
    static constexpr int UNAVAILABLE = 503;

    int status = OK;
    std::string contentType = "text/plain";
    std::string body;
};

// Thrown for a request that is not granted. The reason is logged and sent, so it quotes no value.
class Refusal : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace service
