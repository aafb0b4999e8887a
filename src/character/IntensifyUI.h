// The strengthening page, as IntensifyManager has it drawn: a socket for each kind of choice, the list of
// candidates for the current one, and the rate.
#pragma once

#include <optional>
#include <vector>

#include "core/EngineTypes.h"

namespace game {

class ItemTile;

class IntensifyUI : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

    // Empties the sockets, and marks the weapon's.
    void Init();
    void HideAllIcon() { HideIconsFrom(0); }
    void InitNeckLace();
    void UpdateIcon(int selectType, int bagIndex);
    void MarkKind(int selectType);

    // Heads the list for that kind, and scrolls to its top.
    void BeginList(int selectType, bool empty);
    void PlaceRow(Object& row);

    void ShowRate(std::optional<int> rate);
    Button& CheckButton() const { return *intensifyCheck; }

private:
    void HideIconsFrom(int selectType);

    Ref<ScrollView> chooseList;
    Ref<Object> chooseContent;
    // One of each for the weapons, the ores and the necklaces.
    std::vector<Ref<Object>> headings;
    std::vector<Ref<Object>> emptyHints;
    // One of each for every kind of choice.
    std::vector<Ref<ItemTile>> icons;
    std::vector<Ref<Object>> iconShow;
    std::vector<Ref<Button>> chooseButtons;
    std::vector<Ref<Object>> kindMarks;
    Ref<Button> intensifyCheck;
    Ref<Text> SuccessRate;
    // Stands in for the rate while there is none.
    Ref<Object> rateHint;
};

}  // namespace game
