// The app store's page where players review the game. Nothing in play opens it yet.
#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace game {

class StoreReviewManager : public Singleton<StoreReviewManager> {
public:
    // The setting that holds the start of the page's address, up to the player's id.
    static constexpr auto REVIEW_URL_SETTING = "ReviewBaseUrl";

    // Opens the page for the player's store account in the browser. False when there is no such setting,
    // or nothing could open it.
    bool BrowserToReview() const;
    // A review inside the game needs the store's own dialog, which the desktop does not have.
    void InterToReview() const {}

    // The prefix, the id percent-encoded so that it stays one part of the path, and "/review".
    static std::string ReviewAddress(std::string_view prefix, std::string_view openId);
};

}  // namespace game
