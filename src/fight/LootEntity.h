// A pooled drop record. Nothing in the game takes one yet; drops travel as bag entries.
#pragma once

#include <string>

#include "character/ItemData.h"
#include "core/IReference.h"

namespace game {

class LootEntity : public IReference {
public:
    void use() override {}
    void free() override {
        ID = 0;
        onlyKey.clear();
        itemCount = 0;
        itemData = {};
    }

    int ID = 0;
    std::string onlyKey;
    int itemCount = 0;
    ItemData itemData;
};

}  // namespace game
