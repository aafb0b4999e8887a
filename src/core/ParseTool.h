// The short form of large amounts, and the order of bag slots. The rest of the namespace is in
// ParseToolBytes.h (records and values as bytes), ParseToolText.h (values as text) and
// ParseToolLists.h (nested lists as text).
#pragma once

#include <span>
#include <string>

namespace game {
struct BagItemAttr;
}

namespace game::ParseTool {

// 9999, 1.23万, 21.00亿, 2.100000E+009
std::string FormatNumber(int amount);

// By rising item id, with the empty slots last. Slots of one item keep their order.
void InsertionSortObjects(std::span<BagItemAttr> slots);
// The warehouse's name for the same order.
inline void SortObject(std::span<BagItemAttr> slots) {
    InsertionSortObjects(slots);
}

}  // namespace game::ParseTool
