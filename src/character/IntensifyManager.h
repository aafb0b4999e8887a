// Strengthening: the five things chosen from the bag, the list to choose them from, and the attempt.
// The ore and the necklaces are used up whatever comes of it. A stack of necklaces serves as many of the
// three choices as it has pieces, and each uses one up.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "character/RememberedSlot.h"
#include "core/BaseSingleton.h"

namespace game {

class IntensifyItem;
class IntensifyUI;

class IntensifyManager : public BaseSingleton<IntensifyManager> {
public:
    // The kinds of choice. NECKLACE is the first of three.
    static constexpr int WEAPON = 0, ORE = 1, NECKLACE = 2, KINDS = 5;

    void OpenPage() { ResetPage(); }
    void ResetPage();
    // Turns to another choice. Coming to the necklaces from the weapon or the ore forgets all three.
    void UpdateContent(int type);
    // Makes one of the listed candidates the current choice. A necklace whose pieces all serve other
    // choices is refused.
    void ItemChoose(int bagIndex);
    void CheckAndIntensify();

    // Nothing until the weapon and all three necklaces are chosen, and while a stack has fewer pieces
    // than the necklaces chosen from it.
    std::optional<int> Rate() const;

    Ref<IntensifyUI> intensifyUI;

private:
    using Candidates = std::optional<std::vector<RememberedSlot>>;

    // The candidates of the current kind, as the bag had them when they were first needed.
    const std::vector<RememberedSlot>& IntiItem();
    void InitContent();
    void PushIntensifyObj();
    void GetIntensifyObj(const RememberedSlot& candidate);
    bool IsChosen(int bagIndex) const;
    // How many necklaces are chosen from that slot, the current kind's choice left out if it is one.
    int NecklacesFrom(int bagIndex, int besides = -1) const;
    void UpdateSuccessRate();
    void ReportShortage();

    int selectType = WEAPON;
    std::array<RememberedSlot, KINDS> choices;
    Candidates items;
    Candidates ores;
    Candidates necklaces;
    std::vector<Ref<IntensifyItem>> tempIntensifyList;
    // Owns the requests for rows, so that a new list drops those that the old one still waits for.
    Owner rowRequests;
};

}  // namespace game
