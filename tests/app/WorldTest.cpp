// The world of the menu scene, played by pointer: the gate between the two maps, the teleport to a boss
// and the mini map.
#include "GameTest.h"
#include "character/SaveDataManager.h"
#include "core/EventDefine.h"
#include "core/GlobalEvent.h"
#include "platform/Preferences.h"
#include "world/MapManager.h"
#include "world/PlayerMoveController.h"
#include "world/TransmitManager.h"

namespace game {
namespace {

class World : public test::GameTest {
protected:
    // Until the saved map has arrived.
    void Enter() { Play("include steps/enter.play\nwait 1"); }

    static MapManager& Maps() { return *MapManager::Find(); }
    static std::string Shown() { return Maps().CurMap ? Maps().CurMap->name : ""; }
    // Hidden while it stands on a marker that it engaged.
    static Vec2 Avatar() { return Vec2(PlayerMoveController::Find()->player->transform.Position()); }
    static Vec2 At(std::string_view name) { return Vec2(Object::Find(name)->transform.Position()); }
    // Markers float up and down by up to 0.6 units, so only x stands still.
    static void ExpectOnMarker(std::string_view name) {
        EXPECT_NEAR(Avatar().x, At(name).x, 0.01f);
        EXPECT_NEAR(Avatar().y, At(name).y, 0.61f);
    }
};

TEST_F(World, TheGateOpensPastTheGatekeeperAndLeadsThereAndBack) {
    Enter();
    EXPECT_EQ(Shown(), "Map_0");
    EXPECT_EQ(Object::Find("Gate"), nullptr) << "shown before the gatekeeper was beaten";
    platform::Preferences::SetInt("BossId", 2034);
    GlobalEvent::DispatchEvent(EventDefine::SHOWTRANSMIT, {true});
    Play("walk Gate\nwait 4");
    EXPECT_EQ(Shown(), "Map_1");
    EXPECT_EQ(SaveDataManager::Instance().saveData->curMapId, 1);
    // The walk target came along, so the avatar stays at the arrival point.
    EXPECT_LT(glm::distance(Avatar(), At("TransMitPos")), 0.01f);

    // The desert's gate is the way home, whatever a kill says.
    GlobalEvent::DispatchEvent(EventDefine::SHOWTRANSMIT, {false});
    ASSERT_NE(Object::Find("Gate"), nullptr);
    Play("walk Gate\nwait 4");
    EXPECT_EQ(Shown(), "Map_0");
    EXPECT_EQ(SaveDataManager::Instance().saveData->curMapId, 0);
    EXPECT_LT(glm::distance(Avatar(), At("TransMitPos")), 0.01f);
    // A marker of the new map still answers.
    Play("walk 14");
}

TEST_F(World, ATeleportPutsTheAvatarOnTheBossMarkerOfEitherMap) {
    Enter();
    // Boss 2030 stands on the first map at point 104, boss 2037 in the desert at point 111.
    TransmitManager::Instance().TransmitToBossPos(2030);
    Play("wait 4");
    EXPECT_EQ(Shown(), "Map_0");
    ExpectOnMarker("MonsterPosCollection/104");
    TransmitManager::Instance().TransmitToBossPos(2037);
    Play("wait 4");
    EXPECT_EQ(Shown(), "Map_1");
    ExpectOnMarker("MonsterPosCollection/111");
    // Unknown bosses change nothing.
    TransmitManager::Instance().TransmitToBossPos(1);
    Play("wait 1");
    EXPECT_EQ(Shown(), "Map_1");
}

TEST_F(World, TheMiniMapSendsTheAvatarWhereItIsTapped) {
    Enter();
    Play("tap MiniMapUI.MiniMapBtn\nexpect MiniMapUI.MiniMapDialog");
    EXPECT_EQ(PlayerMoveController::Find()->playerStatus, PlayerStatus::FindLoad);
    Object& picture = *Object::Find("Canvas/MiniMap/Dialog/Window/View/Content/Img");
    const engine::Rect area = picture.transform.WorldRect();
    // A tenth of the way across and half the way up: x 8.4, y 21 of the map.
    driver.TapAt(area.min + (area.max - area.min) * Vec2(0.1f, 0.5f));
    const Vec2 target = At("Player/Target");
    EXPECT_NEAR(target.x, 8.4f - 42, 0.2f);
    EXPECT_NEAR(target.y, 0, 0.2f);
    // The wheel zooms the picture about the pointer, as far as a pinch may: the spot under it stays there.
    Object& content = *Object::Find("Canvas/MiniMap/Dialog/Window/View/Content");
    const Vec2 middle = picture.transform.WorldRect().Center();
    const auto fraction = [&picture](Vec2 point) {
        const engine::Rect now = picture.transform.WorldRect();
        return (point - now.min) / (now.max - now.min);
    };
    const Vec2 aside = area.min + (area.max - area.min) * Vec2(0.7f, 0.3f);
    driver.Send({.kind = engine::InputEvent::Kind::Wheel, .position = aside, .notches = 1});
    EXPECT_GT(content.transform.localScale.x, 1.1f);
    EXPECT_NEAR(fraction(aside).x, 0.7f, 0.001f);
    EXPECT_NEAR(fraction(aside).y, 0.3f, 0.001f);
    // Once zoomed and moved, too.
    const Vec2 spot = fraction(middle);
    driver.Send({.kind = engine::InputEvent::Kind::Wheel, .position = middle, .notches = 1});
    EXPECT_NEAR(fraction(middle).x, spot.x, 0.001f);
    EXPECT_NEAR(fraction(middle).y, spot.y, 0.001f);
    for (int i = 0; i < 20; ++i)
        driver.Send({.kind = engine::InputEvent::Kind::Wheel, .position = middle, .notches = 1});
    EXPECT_FLOAT_EQ(content.transform.localScale.x, 3);
    // Zoomed in, a drag shows another part of the picture, and lets go without sending the avatar.
    const Vec2 before = picture.transform.WorldRect().min;
    const Vec2 targetBefore = At("Player/Target");
    using Kind = engine::InputEvent::Kind;
    driver.Send({.kind = Kind::Down, .position = middle});
    for (int step = 1; step <= 8; ++step)
        driver.Send({.kind = Kind::Move, .position = middle + Vec2(-30 * step, 0)});
    driver.Send({.kind = Kind::Up, .position = middle + Vec2(-240, 0)});
    EXPECT_LT(picture.transform.WorldRect().min.x, before.x - 100);
    EXPECT_EQ(At("Player/Target"), targetBefore);
    for (int i = 0; i < 40; ++i)
        driver.Send({.kind = engine::InputEvent::Kind::Wheel, .position = middle, .notches = -1});
    EXPECT_FLOAT_EQ(content.transform.localScale.y, 0.5f);
    Play("tap MiniMapUI.closeBtn\nhidden MiniMapUI.MiniMapDialog\nwait 3");
    EXPECT_EQ(PlayerMoveController::Find()->playerStatus, PlayerStatus::Normal);
    EXPECT_LT(glm::distance(Avatar(), target), 0.5f);
}

}  // namespace
}  // namespace game
