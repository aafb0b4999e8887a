/*
 * Text is converted between UTF-8 and code points.
 */
#include <gtest/gtest.h>

#include "engine/base/Strings.h"

namespace engine {
namespace {

TEST(Strings, Utf8GoesBothWaysAndMalformedBytesCostNoNeighbour) {
    EXPECT_EQ(DecodeUtf8("aé闲😀"), U"aé闲😀");
    EXPECT_EQ(EncodeUtf8(U"aé闲😀"), "aé闲😀");
    // The unfinished pair E9 97 becomes one replacement character, and the y after it survives.
    EXPECT_EQ(DecodeUtf8("\x80x\xE9\x97y\xFFz\xE9"), U"\uFFFDx\uFFFDy\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace engine
