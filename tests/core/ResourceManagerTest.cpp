/*
 * Sprites are requested through LoadAsync and LoadInto, and the order of arrival is compared
 * before and after a Step. Cached sprites come inside the call, the others with the Step.
 */
#include "core/ResourceManager.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class ResourceManagerTest : public test::EngineTest {
protected:
    void Ask(const Owner& owner, const char* path) {
        resources.LoadAsync<const Sprite>(
            owner, path, [this](const Sprite* sprite) { arrived += sprite ? sprite->path + " " : "null "; });
    }

    ResourceManager& resources = ResourceManager::Instance();
    std::string arrived;
};

TEST_F(ResourceManagerTest, WhatIsCachedArrivesAtOnceAndTheRestInOrder) {
    const Owner owner;
    Owner leaving;
    resources.LoadSync<const Sprite>("Ui/pin");
    Ask(owner, "Ui/slot");
    Ask(owner, "Ui/none");
    Ask(leaving, "Ui/glow");
    Ask(owner, "Ui/disc");
    Ask(owner, "Ui/pin");
    leaving.EndUse();
    EXPECT_EQ(arrived, "Ui/pin ");
    Step();
    // Ui/glow is missing because its owner ended its use, while the failed Ui/none still delivers
    // null in its turn.
    EXPECT_EQ(std::exchange(arrived, ""), "Ui/pin Ui/slot null Ui/disc ");
    EXPECT_EQ(log.Count("[error] Failed to load asset: Ui/none"), 1);

    Ask(owner, "Ui/none");
    Ask(owner, "Ui/slot");
    Step();
    // Ui/slot is cached by now and overtakes Ui/none, whose failure was not kept as a result.
    EXPECT_EQ(arrived, "Ui/slot null ");
}

TEST_F(ResourceManagerTest, AnImageEndsUpWithTheSpriteAskedForLast) {
    auto& image = Object::Create("Icon").AddComponent<Image>();
    const Sprite* cached = resources.LoadSync<const Sprite>("Ui/pin");
    resources.LoadInto(image, "Ui/slot");
    resources.LoadInto(image, "Ui/pin");
    Step();
    // Ui/pin is set at once while Ui/slot is still loading; the late arrival must not replace it.
    EXPECT_EQ(image.sprite, cached);
}

}  // namespace
}  // namespace game
