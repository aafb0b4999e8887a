// Any bytes as the head of an HTTP reply, handed over line by line as the client receives it, then the
// server's date read from it as the game's clock does.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/HttpResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view head(reinterpret_cast<const char*>(data), size);
    platform::HttpResponse reply;
    while (!head.empty()) {
        const std::size_t end = head.find('\n');
        const std::size_t length = end == head.npos ? head.size() : end + 1;
        reply.ReadHeaderLine(head.substr(0, length));
        head.remove_prefix(length);
    }
    if (const auto date = reply.Header("Date")) platform::ParseHttpDate(*date);
    reply.Header("Content-Type");
    return 0;
}
