// What to send over HTTP, and how long and how much to wait for.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post, Put };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One section of a multipart/form-data body. A plain field has no file name and no content type.
struct HttpPart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string content;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    // What an address cannot hold, such as a space, is percent-encoded; the rest travels as it is.
    std::string url;
    HttpHeaders headers;
    // A POST or PUT carries its parts if it has any, and otherwise the body, byte for byte.
    std::string body;
    std::vector<HttpPart> parts;
    // For the whole transfer, in real time. Zero means no limit.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    // A longer reply ends the transfer with a ConnectionError.
    std::size_t maxReplyBytes = 16 << 20;
};

}  // namespace platform
