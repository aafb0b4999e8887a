/*
 * Keeps the one ad service that the game shares, making a LocalAds on the first request if none is
 * set.
 */
#include "platform/AdSdk.h"

#include "platform/LocalAds.h"

namespace platform {

namespace {
std::unique_ptr<AdSdk> shared;
}

AdSdk& AdSdk::Shared() {
    if (!shared) shared = std::make_unique<LocalAds>();
    return *shared;
}

// The service held before is destroyed here, so references from Shared must not be kept across
// this call.
void AdSdk::Use(std::unique_ptr<AdSdk> sdk) {
    shared = std::move(sdk);
}

std::map<std::string, std::string> AdSdk::CallbackInfo::ToDictionary() const {
    return {{"placementId", placementId}, {"adSource", adSource}, {"showId", showId}};
}

}  // namespace platform
