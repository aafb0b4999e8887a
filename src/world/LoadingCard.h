// The card that covers the world while a map loads and while the avatar is being placed: it shows the
// picture of the map that the road leads to. `pictures` holds one child for each map, in map order; the one
// of the map now loading is shown and the others hidden. The map manager sets the map before it shows the
// card, and on the scene's first load only a frame later, so the card follows it every frame while shown.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class LoadingCard : public Component {
public:
    void Declare(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

    Ref<Object> pictures;

private:
    void ShowPicture();

    int shown = -1;  // the child of `pictures` on show, -1 before the first
};

}  // namespace game
