// The pooled label that a cooling marker shows above itself, the text being on its first child.
#pragma once

#include <cstdint>
#include <functional>

#include "core/EngineTypes.h"

namespace game::CountdownLabel {

// Puts a label above the marker, clear of its pin and of the avatar on it, and hands over its text, unless
// `owner` has ended by then.
void Take(const Owner& owner, Object& marker, std::function<void(Text&)> arrived);
// Sends the label back to its pool, if there is one, and forgets it.
void Give(Ref<Text>& text);
// Writes the time left until `endStamp` (game-clock seconds) on the label, if there is one; false once it has
// run out. A marker's countdown routine calls it once a second.
bool Show(const Ref<Text>& text, std::int64_t endStamp);

}  // namespace game::CountdownLabel
