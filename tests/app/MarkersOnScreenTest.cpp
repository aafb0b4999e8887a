// The map's markers on the screen of the real menu scene: an avatar standing on a marker leaves the marker's
// pin and name in sight, and once the avatar stops, the camera leaves no marker under the blessing's badge or
// the map button.
#include <string>
#include <vector>

#include "GameTest.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/MapManager.h"
#include "world/MonsterPos.h"
#include "world/PetPos.h"
#include "world/PlayerMoveController.h"
#include "world/TransmitManager.h"

namespace game {
namespace {

class MarkersOnScreen : public test::GameTest {
protected:
    MarkersOnScreen() { Play("include steps/enter.play\nwait 1"); }

    // Where a map object is drawn on the canvas, y up.
    static engine::Rect OnScreen(Object& object) {
        const engine::Rect world = object.transform.WorldRect();
        const engine::Camera& camera = *engine::Camera::Main();
        return {camera.WorldToScreen(Vec3(world.min, 0)), camera.WorldToScreen(Vec3(world.max, 0))};
    }
    // An object and everything shown within it.
    static engine::Rect Drawn(Object& object, bool map) {
        engine::Rect drawn = map ? OnScreen(object) : object.transform.WorldRect();
        for (Object* child : object.Children()) {
            if (!child->IsShown()) continue;
            const engine::Rect inner = Drawn(*child, map);
            drawn = {glm::min(drawn.min, inner.min), glm::max(drawn.max, inner.max)};
        }
        return drawn;
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) { return !a.Intersect(b).IsEmpty(); }

    // Every marker shown on the current map.
    static std::vector<Object*> Markers() {
        std::vector<Object*> markers;
        Object& map = *MapManager::Find()->CurMap;
        for (MonsterPos* marker : map.GetComponentsInChildren<MonsterPos>())
            markers.push_back(&marker->GetObject());
        for (PetPos* marker : map.GetComponentsInChildren<PetPos>()) markers.push_back(&marker->GetObject());
        std::erase_if(markers, [](Object* marker) { return !marker->IsShown(); });
        return markers;
    }

    // With the avatar standing on the marker, its disc and its name pill against the marker's.
    void ExpectBothInSight(const std::string& marker, const std::string& when) {
        PlayerMoveController& walker = *PlayerMoveController::Find();
        Object& head = walker.playerMoveIcon->GetObject();
        Object& avatarDisc = *head.Parent()->Child("Rim");
        Object& avatarName = *head.Parent()->Child("Name");
        auto& pos = Object::Find(marker)->Require<MonsterPos>();
        Object& markerFace = *pos.mCurSpriteRenderer->GetObject().Parent();
        Object& markerName = *pos.mNameText->GetObject().Parent();
        ASSERT_TRUE(avatarDisc.IsShown()) << when;
        for (Object* mine : {&avatarDisc, &avatarName}) {
            for (Object* theirs : {&markerFace, &markerName}) {
                const engine::Rect a = OnScreen(*mine);
                const engine::Rect b = OnScreen(*theirs);
                const Vec2 covered = glm::max(a.Intersect(b).Size(), Vec2(0));
                EXPECT_FALSE(Overlap(a, b))
                    << when << ": the avatar's " << mine->name << " covers " << covered.x << " x "
                    << covered.y << " of the marker's " << theirs->name;
            }
        }
    }
};

TEST_F(MarkersOnScreen, AnAvatarOnAMarkerLeavesItsPinAndNameInSight) {
    for (const std::string marker : {"2", "105"}) {
        Play("walk " + marker + "\ntap DialogUI.tofightCloseBGBtn\nhidden DialogUI.fightDialog\nwait 1");
        ExpectBothInSight(marker, "walked onto " + marker);
    }
    Play("walk 2\ntap \"挑战\"\nwait 2\ntap \"撤离\"\nhidden Canvas/Fight\nwait 1");
    ExpectBothInSight("2", "after a fight");
    // Walking off, the avatar takes its own place again.
    Play("walk 1\ntap DialogUI.tofightCloseBGBtn\nhidden DialogUI.fightDialog\nwait 1");
    ExpectBothInSight("1", "walked on to 1");
    // The widest pills together: the longest name a character may have on the desert's longest boss name.
    PlayerMoveController::Find()->playerName->SetText("七个字的名字啊");
    TransmitManager::Instance().TransmitToBossPos(2035);
    Play("wait 4\ntap DialogUI.tofightCloseBGBtn\nhidden DialogUI.fightDialog\nwait 1");
    ExpectBothInSight("MonsterPosCollection/109", "sent to 109 with a long name");
}

// Every name on the map at its full size, with its margins, on its pill: the longest monster and pet names of
// both maps, and the longest name a character may have.
TEST_F(MarkersOnScreen, EveryNameSitsWholeOnItsPill) {
    const auto expectWhole = [](engine::Text& text, const std::string& what) {
        Object* pill = text.GetObject().Parent();
        while (pill->name != "Name") pill = pill->Parent();
        const float needed = text.PreferredSize(1e6f).x;
        const engine::Rect room = text.GetObject().transform.WorldRect();
        const engine::Rect outer = pill->transform.WorldRect();
        EXPECT_GE(room.Size().x + 1e-3f, needed) << what << " \"" << text.GetText() << "\"";
        EXPECT_TRUE(outer.Intersect(room).Size() == room.Size()) << what << " \"" << text.GetText() << "\"";
    };
    PlayerMoveController& walker = *PlayerMoveController::Find();
    walker.playerName->SetText("七个字的名字啊");
    expectWhole(*walker.playerName, "the avatar's name");
    // Boss 2037 stands in the desert.
    for (const int boss : {0, 2037}) {
        if (boss != 0) {
            TransmitManager::Instance().TransmitToBossPos(boss);
            driver.Wait(4);
        }
        const std::string map = MapManager::Find()->CurMap->name;
        int names = 0;
        for (Object* marker : Markers()) {
            if (auto* pos = marker->GetComponent<MonsterPos>())
                expectWhole(*pos->mNameText, map + "/" + marker->name);
            if (auto* pos = marker->GetComponent<PetPos>())
                expectWhole(*pos->pNameText, map + "/" + marker->name);
            ++names;
        }
        EXPECT_GT(names, 20) << map;
    }
}

TEST_F(MarkersOnScreen, OnceTheAvatarStopsNoMarkerIsLeftUnderABadge) {
    Object* badges[] = {Object::Find("Canvas/BlessIcon/Icon"), Object::Find("Canvas/MiniMap/MapButton")};
    ASSERT_NE(badges[0], nullptr);
    ASSERT_NE(badges[1], nullptr);
    const Vec2 middle = engine::SCREEN_SIZE / 2.0f;
    PlayerMoveController& walker = *PlayerMoveController::Find();
    const float perUnit = engine::Camera::Main()->pixelsPerUnit;
    // Standing so that the camera, following, would bring the marker right under the badge; a wild pet's
    // marker (3003) floats as a whole, so it is watched over a whole float, up and down again.
    for (const char* marker : {"2", "4", "101", "3003"}) {
        for (Object* badge : badges) {
            const Vec2 fromMiddle = (badge->transform.WorldRect().Center() - middle) / perUnit;
            const Vec3 at = Object::Find(marker)->transform.Position();
            walker.StandAt(at - Vec3(fromMiddle, 0));
            driver.Wait(3);
            Vec2 worst{0};
            std::string what;
            for (int look = 0; look < 20; ++look) {
                driver.Wait(0.2);
                for (Object* shown : Markers()) {
                    for (Object* each : badges) {
                        const Vec2 covered = Drawn(*shown, true).Intersect(Drawn(*each, false)).Size();
                        if (covered.x <= 0 || covered.y <= 0 || covered.x * covered.y <= worst.x * worst.y)
                            continue;
                        worst = covered;
                        what = shown->name + " under " + each->name;
                    }
                }
            }
            EXPECT_TRUE(worst == Vec2(0)) << "standing for " << marker << " under " << badge->name << ": "
                                          << what << ", " << worst.x << " x " << worst.y << " points";
        }
    }
}

}  // namespace
}  // namespace game
