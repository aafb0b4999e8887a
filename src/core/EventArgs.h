// The payload of an event or a timer. Read an item with std::any_cast<T>(args.at(i)), which throws, and so
// ends only that handler, when the item is missing or of another type.
#pragma once

#include <any>
#include <vector>

namespace game {

using EventArgs = std::vector<std::any>;

}  // namespace game
