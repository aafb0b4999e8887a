// What an on-screen fighter stands for.
#pragma once

namespace game {

enum class ControllerType { MainPlayer, Monster, Pet };

}  // namespace game
