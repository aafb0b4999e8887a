// The engine's names that game code uses all the time. Headers get by with these declarations; a .cpp
// file includes the classes that it calls.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class InputField;
class ScrollView;
class Slider;
class Text;
class Toggle;
struct Sprite;
}  // namespace engine

namespace game {

using engine::Button;
using engine::Color;
using engine::Component;
using engine::Dropdown;
using engine::Fields;
using engine::Image;
using engine::InputField;
using engine::NextFrame;
using engine::Object;
using engine::Owner;
using engine::Ref;
using engine::Routine;
using engine::RoutineHandle;
using engine::ScrollView;
using engine::Slider;
using engine::Sprite;
using engine::Text;
using engine::Toggle;
using engine::Vec2;
using engine::Vec3;
using engine::WaitSeconds;

}  // namespace game
