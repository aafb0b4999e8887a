/*
 * Taps at and beside a solid panel are tested against the UI, first with the panel shown, then
 * hidden.
 */
#include "core/UtilityExt.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using UtilityExtTest = test::EngineTest;

TEST_F(UtilityExtTest, OnlyAShownPanelKeepsATapFromTheMap) {
    engine::Object& panel =
        BuildOnCanvas(R"(<Object name="Panel" size="200 200"><Image solid="true"/></Object>)").Child(0);
    const engine::Vec2 middle = engine::SCREEN_SIZE / 2.0f;
    EXPECT_TRUE(UtilityExt::IsPointerOverUIObject(middle));
    // The panel reaches 100 from the middle, so 150 is outside it.
    EXPECT_FALSE(UtilityExt::IsPointerOverUIObject(middle + 150.0f));
    panel.SetActive(false);
    EXPECT_FALSE(UtilityExt::IsPointerOverUIObject(middle));
}

}  // namespace
}  // namespace game
