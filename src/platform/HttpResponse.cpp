#include "platform/HttpResponse.h"

#include <curl/curl.h>

namespace platform {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && curl_strnequal(key.data(), name.data(), name.size())) return value;
    }
    return std::nullopt;
}

std::optional<std::chrono::system_clock::time_point> ParseHttpDate(std::string_view text) {
    using Clock = std::chrono::system_clock;
    const std::time_t seconds = curl_getdate(std::string(text).c_str(), nullptr);
    if (seconds < 0 || seconds > Clock::to_time_t(Clock::time_point::max())) return std::nullopt;
    return Clock::from_time_t(seconds);
}

}  // namespace platform
