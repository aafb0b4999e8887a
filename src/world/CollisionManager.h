// The avatar's contacts with the map's markers: touching an open marker snaps the avatar onto it, hides it
// and opens the fight-entry dialog. One engagement runs at a time: the contact counts up, the end that hiding
// the avatar brings counts down, and after the fight the avatar must leave the marker before it engages
// again.
//
// An avatar shown again where no marker is (the marker went with a map, a teleport took it away, or the
// boss became a box) would wait for a leaving that never comes, so it is re-armed once a contact step has
// found it touching no marker.
#pragma once

#include <vector>

#include "core/EngineTypes.h"

namespace game {
class PlayerMoveController;
}

namespace game::Move {

class CollisionManager : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;
    void FixedUpdate() override;
    void OnContactBegin(Object& other) override;
    void OnContactEnd(Object& other) override;

    // The engagement with an open marker.
    void HandleTriggerEnter2D(Object& target);
    // From the next contact step on, re-arms unless a marker is touched.
    void AwaitLeaving();
    // The marker engaged last, if it is still there, shows its cooldown.
    void ShowTargetCountdown();

    // Whether touching the marker may engage it now: no countdown of its boss or species runs.
    static bool IsOpen(const Object& marker);
    // Whether the avatar is in contact with a marker now.
    bool TouchesMarker() const;

    Ref<PlayerMoveController> playerMoveController;
    int CurFightTargetCount = 0;  // contacts counted since the last engagement
    Ref<Object> CurFightTarget;   // the marker engaged last; empty once the avatar has left it

private:
    static void SetFloat(Object& marker, float amplitude);
    void Rearm();

    std::vector<Ref<Object>> touching;  // the markers in contact now
    int leavingSteps = -1;              // contact steps seen while waiting to leave; -1 when not waiting
};

}  // namespace game::Move
