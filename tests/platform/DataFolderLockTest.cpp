/*
 * Locks one data folder twice in the same process: the second attempt throws while the first lock
 * lives, and leaving the inner block frees the folder for a third.
 */
#include <gmock/gmock.h>

#include "platform/DataFolderLock.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

TEST(DataFolderLock, KeepsASecondCopyOutUntilTheFirstHasGone) {
    const test::TempFolder home;
    const auto data = home.Path() / "share" / "idlewild";
    {
        const DataFolderLock first(data);
        EXPECT_THAT(
            [&] { DataFolderLock second(data); },
            testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another copy of the game")));
    }
    EXPECT_NO_THROW(DataFolderLock{data});
}

}  // namespace
}  // namespace platform
