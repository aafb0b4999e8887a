// One item of the pet screen's lists: the pet's picture in its quality frame, its level, its name in its
// quality's colour, the "new" mark and the selection highlight. Items come from the pool; each use binds its
// click anew.
#pragma once

#include <functional>
#include <memory>

#include "core/EngineTypes.h"

namespace game {

struct PetAttri;

class PetSelect : public Component {
public:
    void Declare(Fields& fields) override;

    // Shows the pet. `clickable` gives the item's button its one action, which raises OnBtnClick.
    void Init(const std::shared_ptr<PetAttri>& attri, bool clickable);
    void RemoveFlag(PetAttri& attri);
    void SetHighLight(bool active);

    Ref<Image> Icon;
    Ref<Image> Frame;
    Ref<Text> levelText;
    // The pet's name, in its quality's colour.
    Ref<Text> nameText;
    Ref<Object> HighLight;
    Ref<Object> newFlalg;
    // Shown on the battle pet's item.
    Ref<Object> battleMark;
    std::function<void(const std::shared_ptr<PetAttri>&)> OnBtnClick;
    std::shared_ptr<PetAttri> petSelectAttri;
};

}  // namespace game
