/*
 * Checks how a store id is put into the review address.
 */
#include <gmock/gmock.h>

#include "screens/StoreReviewManager.h"

namespace game {
namespace {

TEST(StoreReview, TheStoreIdStaysOnePartOfTheAddress) {
    EXPECT_EQ(StoreReviewManager::ReviewAddress("https://store.example/app/", "u-42_x.y~"),
              "https://store.example/app/u-42_x.y~/review");
    // Slash, space, question mark and hash are escaped, so none starts a new part.
    EXPECT_EQ(StoreReviewManager::ReviewAddress("https://store.example/app/", "../a b?c#d"),
              "https://store.example/app/..%2Fa%20b%3Fc%23d/review");
}

}  // namespace
}  // namespace game
