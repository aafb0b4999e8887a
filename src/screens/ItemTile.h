// An item's picture on the ground and within the rim of its tier, as Widgets/ItemTile draws it wherever an
// item appears. The tiers' colours are in the palette.
#pragma once

#include "core/EngineTypes.h"

namespace game {

struct EquipConfig;

class ItemTile : public Component {
public:
    // From 1 to 5: by the level that the item asks for, or else by its price. Special rings are all 5.
    static int TierOf(const EquipConfig& row);

    void Declare(Fields& fields) override;
    // A picture that was never shown before arrives in the next frame.
    void Show(const EquipConfig& row);

private:
    Ref<Image> ground;
    Ref<Image> rim;
    Ref<Image> picture;
    int shownId = 0;
};

}  // namespace game
