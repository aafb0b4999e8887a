// The bag's tab and panel, and the carry weight wherever it is shown. When it starts it gives a new character
// the starting kit, so the carry limit must be known by then.
#pragma once

#include <vector>

#include "core/EngineTypes.h"

namespace game {

class BagUI : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

    void BackpackButtonClick();
    bool IsExpanded() const;
    void UpdateWeight(int curWeight, int maxWeight);
    void ShowDot();
    void HideDot();

private:
    void InitBagUISlots();
    static void CheckStartEquip();

    Ref<Object> bagContent;
    Ref<Button> backPackButton;
    Ref<Object> backPackSelect;
    Ref<Object> backPackUnSelect;
    Ref<Object> backPackExpand;
    Ref<Object> backPackDot;
    Ref<Button> sortAllButton;
    Ref<Button> sellAllButton;
    std::vector<Ref<Text>> curWeights;
    std::vector<Ref<Text>> maxWeights;
    std::vector<Ref<Image>> weightBars;
    // The bars take the second when the bag is nearly too heavy for more.
    Color lightColor;
    Color heavyColor;
};

}  // namespace game
