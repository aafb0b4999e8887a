/*
 * Turns taps into walk targets and places the avatar when the scene starts. Start registers the
 * controller in `current` and in PlayerManager, takes the icon and name from the save and restores
 * the saved position. Update then moves the target, not the avatar, which is left to its
 * PathWalker. Where the avatar is placed directly, the target goes to the same point and the
 * walker is halted, so that no walk to an older target follows.
 */
#include "world/PlayerMoveController.h"

#include <fmt/core.h>

#include "character/SaveDataManager.h"
#include "core/ResourceManager.h"
#include "core/UtilityExt.h"
#include "engine/desktop/Desktop.h"
#include "engine/input/Input.h"
#include "engine/motion/Particles.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/PathWalker.h"
#include "world/PlayerManager.h"

namespace game {

PlayerMoveController* PlayerMoveController::Find() {
    return current.Get();
}

void PlayerMoveController::Declare(Fields& fields) {
    fields("player", player);
    fields("mTarget", mTarget);
    fields.Optional("mClickEffect", mClickEffect);
    fields.Optional("playerMoveIcon", playerMoveIcon);
    fields.Optional("playerName", playerName);
}

void PlayerMoveController::Start() {
    current = this;
    PlayerManager::Instance().playerMoveController = this;
    mPlayerDestinationSetter = player->GetComponent<PathWalker>();
    // The game is left open to idle: the screen must not go dark under it.
    engine::Desktop::KeepScreenAwake(true);
    if (!playerMoveIcon) playerMoveIcon = player->GetComponent<Image>();
    const SaveData& save = *SaveDataManager::Instance().saveData;
    if (playerMoveIcon) {
        ResourceManager::Instance().LoadInto(*playerMoveIcon,
                                             fmt::format("Icon/PlayerHeadIcon/{}", save.playerData.Sex));
    }
    if (playerName) playerName->SetText(save.playerData.Name);
    const Vec3 saved = save.playerData.playerPosition.Vector_3();
    // A squared length under 1e-10, which is within 0.00001 units of the origin, counts as no
    // saved position; the avatar then keeps its place from the scene.
    if (glm::dot(saved, saved) < 1e-10f) return;
    player->SetActive(false);
    player->transform.SetPosition(saved);
    player->SetActive(true);
    mTarget->transform.SetPosition(saved);
    if (mPlayerDestinationSetter) mPlayerDestinationSetter->Halt();
}

void PlayerMoveController::OnDestroy() {
    // Another controller may have registered since; its entry must survive the end of this one.
    if (current.Get() == this) current = nullptr;
}

void PlayerMoveController::Update() {
    const auto& input = engine::Input::Get();
    if (!input.PointerWentDown()) return;
    const Vec2 screen = input.PointerPosition();
    if (UtilityExt::IsPointerOverUIObject(screen)) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const Vec3 point = camera->ScreenToWorld(screen);
    mTarget->transform.SetPosition(point);
    if (mClickEffect) {
        mClickEffect->transform.SetPosition(point);
        if (auto* effect = mClickEffect->GetComponent<engine::Particles>()) effect->Play();
    }
}

void PlayerMoveController::StandAt(Vec3 point) {
    if (player) player->transform.SetPosition(point);
    if (mTarget) mTarget->transform.SetPosition(point);
    if (mPlayerDestinationSetter) mPlayerDestinationSetter->Halt();
}

Vec3 PlayerMoveController::GetPlayerPos() const {
    // Reads the first child, not `player`, and answers the origin when there are no children.
    const Object& self = GetObject();
    return self.ChildCount() > 0 ? self.Child(0).transform.Position() : Vec3(0);
}

}  // namespace game
