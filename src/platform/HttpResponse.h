// How an HTTP transfer ended, and what the server answered after any redirects.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/HttpRequest.h"

namespace platform {

enum class RequestResult {
    InProgress,
    // A whole reply with a status below 400.
    Success,
    // No whole reply: no connection, a name or TLS failure, the time-out, a limit or an abort.
    ConnectionError,
    // A whole reply with a status of 400 or more.
    ProtocolError,
    // For callers that cannot decode a reply. The client itself never reports it.
    DataProcessingError,
};

struct HttpResponse {
    RequestResult outcome = RequestResult::InProgress;
    // These three are empty unless a whole reply arrived.
    int status = 0;
    HttpHeaders headers;
    std::string body;
    // Empty on success. Safe to log: it holds nothing of the address or the reply's text.
    std::string error;

    // The first header of that name, in any letter case.
    std::optional<std::string> Header(std::string_view name) const;
    // Takes one line of the head as it came, line break included. A status line begins a new reply: what came
    // before it was a redirect or a proxy's answer. A line without a colon is passed over.
    void ReadHeaderLine(std::string_view line);
};

// Reads a date such as "Sun, 06 Nov 1994 08:49:37 GMT". Empty also for one the clock cannot hold.
std::optional<std::chrono::system_clock::time_point> ParseHttpDate(std::string_view text);

}  // namespace platform
