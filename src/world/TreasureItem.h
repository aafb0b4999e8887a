// A treasure box standing on the map, where its boss's marker was: a pooled copy of
// Prefabs/PrefabBoxTreasure under the map's "CheastCollection". It knows only its boss; the record stays in
// the save, so that a box taken back to the pool, or destroyed with its map, loses nothing.
//
// Touching it with the avatar opens the treasure panel on it.
#pragma once

#include <cstdint>

#include "core/EngineTypes.h"

namespace game {

struct TreasureAttri;

class TreasureItem : public Component {
public:
    void Declare(Fields& fields) override;
    void OnContactBegin(Object& other) override;

    // The picture of the box's kind, at half its size.
    void Init(int boss, const TreasureAttri& record);
    // Its record, or null once the reward has been taken.
    TreasureAttri* Record() const;
    // The dig's end; a dig without a start is taken to start now.
    std::int64_t GetEndTimestamp() const;
    // Seconds until the dig ends, 0 once it has.
    int GetRemainSeconds() const;
    // Shows the reward on the panel and binds its take button.
    bool CollectBoxTreasure() const;
    // The take button.
    void GetCollectBoxTreasureTOBag() const;
    // Back to the pool.
    void RemoveTreasure();

    // The same for a record, whether or not its box stands on the map now.
    static std::int64_t EndOf(TreasureAttri& record);
    static int RemainOf(TreasureAttri& record);

    int bossId = 0;
    Ref<Image> BoxIcon;
};

}  // namespace game
