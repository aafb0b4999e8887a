// What a script line points at: a scene-bound field ("SettingUI.chooseButtons[8]"), an object path
// ("Canvas/Bag/Panel"), either followed by "/N" for child number N, or a control's caption in quotes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {
class Object;
}

namespace playtest {

// The tag of the avatar, which walks where the world is tapped.
inline constexpr std::string_view AVATAR_TAG = "Player";

// Null while there is no such thing. Throws on a field that its component does not have.
engine::Object* FindTarget(std::string_view target);

// The shown object tagged AVATAR_TAG that has a collider, or null.
engine::Object* FindAvatar();

// As a player reads it: its own text, or else the shown texts below it, parted by spaces.
std::string TextOf(engine::Object& object);

// Moves every scroll view above the object so that it is in view.
void ScrollIntoView(engine::Object& object);
// A point of the screen where a press reaches the object, unless it is covered.
std::optional<engine::Vec2> ReachablePoint(engine::Object& object);

}  // namespace playtest
