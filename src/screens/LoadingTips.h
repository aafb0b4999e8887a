// Shows one hint, drawn afresh each time it appears.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class LoadingTips : public Component {
public:
    void Declare(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<Text> TextTips;
};

}  // namespace game
