// Tap to walk: a tap on the map, not on the interface, moves the walk target there and plays the tap
// marker; the avatar's PathWalker then walks it round the obstacles. At start the avatar stands where the
// save last found it.
#pragma once

#include "core/EngineTypes.h"
#include "world/MapType.h"

namespace engine {
class Particles;
}

namespace game {

class PathWalker;

class PlayerMoveController : public Component {
public:
    // The one in the scene, or null.
    static PlayerMoveController* Find();

    void Declare(Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The avatar and its walk target at that point, standing still.
    void StandAt(Vec3 point);
    // World position of the first child of this object (the avatar).
    Vec3 GetPlayerPos() const;

    PlayerStatus playerStatus = PlayerStatus::Normal;
    Ref<PathWalker> mPlayerDestinationSetter;
    Ref<Object> mTarget;
    Ref<Image> playerMoveIcon;
    Ref<Object> player;
    Ref<Object> mClickEffect;
    Ref<Text> playerName;  // the pill under the avatar, which shows the character's name
    // Whether touching a marker may open a fight.
    bool allowCollisoin = true;

private:
    static inline Ref<PlayerMoveController> current;
};

}  // namespace game
