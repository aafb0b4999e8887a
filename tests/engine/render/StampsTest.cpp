// Pictures stamped into the tiles of a large drawing, and what is kept of them for stamping again.
#include <gmock/gmock.h>

#include "engine/render/Stamps.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

TEST(StampsTest, KeptPicturesStayWithinTheirBudgetAndAPictureThatWentIsStampedAlike) {
    const test::TempFolder folder;
    const Sprite square{.id = 9001,
                        .path = "Square",
                        .file = folder.Write("Square.svg", R"(<svg width="10" height="10">
                            <rect width="10" height="10" fill="#C03020"/></svg>)"),
                        .size = {10, 10}};
    // Each size is another picture: together several times the budget, as a walk across a dressed map.
    const auto stamp = [&](int side) {
        Bitmap tile(side, side);
        DrawStamps(tile, {0, 0, side, side}, {{square, {0, 0, side, side}, 0xFFFFFFFF}});
        return tile.At(side / 2, side / 2);
    };
    const std::uint32_t first = stamp(120);
    std::size_t stamped = 0;
    for (int side = 121; stamped < 3 * STAMP_PICTURES_BYTES; ++side) {
        stamp(side);
        stamped += std::size_t{4} * side * side;
        EXPECT_LE(StampPicturesBytes(), STAMP_PICTURES_BYTES) << side << " pixels a side";
    }
    EXPECT_GT(StampPicturesBytes(), STAMP_PICTURES_BYTES / 2) << "what fits is kept";
    EXPECT_EQ(first & 0xFFFFFF, 0xC03020U);
    EXPECT_EQ(stamp(120), first);
}

}  // namespace
}  // namespace engine
