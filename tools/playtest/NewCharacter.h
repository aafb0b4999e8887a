// Script lines that take a first start to a new character on the map, the tutorial declined: the way in
// for the programs that play the game from code.
#pragma once

#include <string_view>

namespace playtest {

inline constexpr std::string_view NEW_CHARACTER = R"(scene LoginScene
tap LoadGameUI.launchGame
tap LoadGameUI.StartGameButton
tap LoadGameUI.createStartButton
scene MenuScene
tap "跳过"
wait 1
)";

}  // namespace playtest
