/*
 * Collects header lines in the order they arrive, looks them up by name and converts HTTP dates to
 * clock time.
 */
#include "platform/HttpResponse.h"

#include <curl/curl.h>

namespace platform {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    // For "  a b \r\n" the first kept position is 2 and the last is 4, which gives the 3
    // characters "a b".
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The lengths are compared first, because curl_strnequal looks at no more than the given
        // count and would take "Content-Type" for "Content".
        if (key.size() == name.size() && curl_strnequal(key.data(), name.data(), name.size())) return value;
    }
    return std::nullopt;
}

void HttpResponse::ReadHeaderLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        headers.clear();
    } else if (const auto colon = line.find(':'); colon != line.npos) {
        // Splits at the first colon only, so the colons in a date's time stay in the value.
        headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
}

std::optional<std::chrono::system_clock::time_point> ParseHttpDate(std::string_view text) {
    using Clock = std::chrono::system_clock;
    const std::time_t seconds = curl_getdate(std::string(text).c_str(), nullptr);
    // curl_getdate returns -1 for text it cannot read, so dates before 1970 are refused along with
    // it. The upper bound keeps from_time_t from overflowing.
    if (seconds < 0 || seconds > Clock::to_time_t(Clock::time_point::max())) return std::nullopt;
    return Clock::from_time_t(seconds);
}

}  // namespace platform
