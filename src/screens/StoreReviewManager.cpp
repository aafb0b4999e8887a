#include "screens/StoreReviewManager.h"

#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include <cctype>

#include "config/GlobalConfig.h"
#include "engine/desktop/Desktop.h"
#include "platform/Settings.h"

namespace game {

bool StoreReviewManager::BrowserToReview() const {
    const std::string prefix = platform::Settings::Text(REVIEW_URL_SETTING);
    if (prefix.empty()) {
        spdlog::info("There is no review page to open");
        return false;
    }
    return engine::Desktop::OpenUrl(ReviewAddress(prefix, GlobalConfig::TAP_ID));
}

std::string StoreReviewManager::ReviewAddress(std::string_view prefix, std::string_view openId) {
    std::string address(prefix);
    for (const char c : openId) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            address += c;
        } else {
            address += fmt::format("%{:02X}", byte);
        }
    }
    return address + "/review";
}

}  // namespace game
